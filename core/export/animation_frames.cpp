#include "export/animation_frames.h"

#include "characterinfo/character_info.h"
#include "strokes/stroke_animation.h"
#include "strokes/stroke_step.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr int SweepFrameDelay = 4; // hundredths of a second
constexpr int StepDelay = 80;      // the window's 0.8 s timer
constexpr int FinalHold = 150;
constexpr int CellMargin = 10;

QImage whitePicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    return picture;
}

QRect withMargin(QRect cell, QSize display)
{
    return cell.adjusted(-CellMargin, -CellMargin, CellMargin, CellMargin) & QRect(QPoint(0, 0), display);
}

// With the stroke names, every frame gets a strip under it naming the stroke
// being written ("第3笔 横"), as the window's line does; without, the frame
// is the part shown as it is.
class Captioner {
public:
    Captioner(const StrokeFontSet &fonts, const QString &ch, const StrokeChartSettings &settings, QRect shown)
        : m_fonts(fonts)
        , m_info(settings.strokeNames ? CharacterInfoTable::embedded().find(ch) : nullptr)
        , m_colour(settings.mainColour.toQColor())
        , m_height(std::max(18, shown.height() / 8))
    {
    }

    QImage frame(const QImage &picture, QRect shown, int stroke) const
    {
        if (!m_info)
            return picture.copy(shown);
        QImage framed(shown.width(), shown.height() + m_height, QImage::Format_ARGB32_Premultiplied);
        framed.fill(Qt::white);
        QPainter painter(&framed);
        painter.drawImage(QPoint(0, 0), picture, shown);
        if (stroke >= 0 && stroke < m_info->strokeNames.size()) {
            // The program's own fonts, so the picture is the same on every machine.
            const qreal size = m_height * 0.7;
            QPainterPath text = CharacterPath(m_fonts, StrokeFontName, QStringLiteral("第"), size, QPointF(0, 0));
            const auto append = [&](const QString &family, const QString &part, qreal gap) {
                text.addPath(
                    CharacterPath(m_fonts, family, part, size, QPointF(text.boundingRect().right() + gap * size, 0)));
            };
            append(ManuscriptFontName, QString::number(stroke + 1), 0.15);
            append(StrokeFontName, QStringLiteral("笔"), 0.15);
            append(StrokeFontName, m_info->strokeNames.at(stroke), 0.5);
            const QRectF box = text.boundingRect();
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.fillPath(text.translated((shown.width() - box.width()) / 2 - box.left(),
                                             shown.height() + (m_height - box.height()) / 2 - box.top()),
                             m_colour);
        }
        return framed;
    }

private:
    const StrokeFontSet &m_fonts;
    const CharacterInfo *m_info;
    const QColor m_colour;
    const int m_height;
};

// Keeps the time the window would have taken: a pause until the next tick on
// every third line, and a frame each time 40 ms have passed.
class FrameSampler : public SweepHost {
public:
    FrameSampler(const QImage &picture, QRect shown, double tickMilliseconds, const Captioner &captioner,
                 FrameSequence &frames)
        : m_picture(picture), m_shown(shown), m_tick(tickMilliseconds), m_captioner(captioner), m_frames(frames)
    {
    }
    void gridReady() override { add(); }
    void strokeStarted(int index) override { m_stroke = index; }
    void lineSwept(int coordinate) override
    {
        m_pending = true;
        if (coordinate % LinesPerPause != 0)
            return;
        m_elapsed += m_tick;
        if (m_elapsed >= m_nextFrame) {
            add();
            while (m_nextFrame <= m_elapsed)
                m_nextFrame += SweepFrameDelay * 10.0;
        }
    }
    void flush()
    {
        if (m_pending)
            add();
    }

private:
    void add()
    {
        m_frames.add(m_captioner.frame(m_picture, m_shown, m_stroke), SweepFrameDelay);
        m_pending = false;
    }

    const QImage &m_picture;
    const QRect m_shown;
    const double m_tick;
    const Captioner &m_captioner;
    FrameSequence &m_frames;
    int m_stroke = -1;
    double m_elapsed = 0;
    double m_nextFrame = SweepFrameDelay * 10.0;
    bool m_pending = false;
};

} // namespace

QRect SweepCellArea(QSize display)
{
    const AnimationGeometry g = AnimationLayout(display);
    return withMargin(QRect(g.left, g.top, g.cell(), g.cell()), display);
}

QRect StepCellArea(QSize display, const ScreenScale &scale)
{
    const StrokeStepGeometry g = StrokeStepLayout(display, scale);
    const QRectF cell(g.left * scale.PixelsPerPoint, g.top * scale.PixelsPerPoint, g.cell() * scale.PixelsPerPoint,
                      g.cell() * scale.PixelsPerPoint);
    return withMargin(cell.toAlignedRect(), display);
}

FrameSequence SweepFrames(const StrokeFontSet &fonts, const QString &ch, const QString &digits,
                          const StrokeChartSettings &settings, QSize display, QRect shown, SweepSpeed speed)
{
    FrameSequence frames;
    if (display.isEmpty() || shown.isEmpty())
        return frames;
    QImage picture = whitePicture(display);
    const Captioner captioner(fonts, ch, settings, shown);
    FrameSampler sampler(picture, shown, SweepTickMilliseconds(speed), captioner, frames);
    SweepStrokes(picture, fonts, ch, digits, settings, sampler);
    sampler.flush();
    frames.holdLast(FinalHold);
    return frames;
}

FrameSequence StepFrames(const StrokeFontSet &fonts, const QString &ch, const StrokeChartSettings &settings,
                         const ScreenScale &scale, QSize display, QRect shown)
{
    FrameSequence frames;
    if (display.isEmpty() || shown.isEmpty())
        return frames;
    QImage picture = whitePicture(display);
    const StrokeStepGeometry geometry = StrokeStepLayout(display, scale);
    int offsetX = 0;
    int offsetY = 0;
    const int n = CountStrokesAndCentre(fonts, ch, geometry.fsize, offsetX, offsetY);
    if (n < 1)
        return frames;
    const auto drawStep = [&](int step) {
        QPainter painter(&picture);
        painter.scale(scale.PixelsPerPoint, scale.PixelsPerPoint);
        DrawStrokeStepOn(painter, fonts, ch, step, geometry, settings);
    };
    // The window draws the grid and outline (step -1) once more on its timer's
    // first tick, which darkens their anti-aliased edges; so does the GIF, so
    // that it ends exactly as the window does.
    const Captioner captioner(fonts, ch, settings, shown);
    drawStep(-1);
    drawStep(-1);
    frames.add(captioner.frame(picture, shown, -1), StepDelay);
    for (int k = 0; k < n; ++k) {
        drawStep(k);
        frames.add(captioner.frame(picture, shown, k), StepDelay);
    }
    frames.holdLast(FinalHold);
    return frames;
}

#include "output/animation_frames.h"

#include "strokes/stroke_animation.h"
#include "strokes/stroke_step.h"

#include <QPainter>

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

// Keeps the time the window would have taken: a pause until the next tick on
// every third line, and a frame each time 40 ms have passed.
class FrameSampler : public SweepHost {
public:
    FrameSampler(const QImage &picture, QRect shown, double tickMilliseconds, FrameSequence &frames)
        : m_picture(picture), m_shown(shown), m_tick(tickMilliseconds), m_frames(frames) {}
    bool stopRequested() override { return false; }
    void gridReady() override { add(); }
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
        m_frames.add(m_picture.copy(m_shown), SweepFrameDelay);
        m_pending = false;
    }

    const QImage &m_picture;
    const QRect m_shown;
    const double m_tick;
    FrameSequence &m_frames;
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
    FrameSampler sampler(picture, shown, SweepTickMilliseconds(speed), frames);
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
    drawStep(-1);
    drawStep(-1);
    frames.add(picture.copy(shown), StepDelay);
    for (int k = 0; k < n; ++k) {
        drawStep(k);
        frames.add(picture.copy(shown), StepDelay);
    }
    frames.holdLast(FinalHold);
    return frames;
}

#include "output/animation_frames.h"

#include "strokes/stroke_animation.h"
#include "strokes/stroke_step.h"

#include <QPainter>

namespace {

constexpr int SweepFrameDelay = 4; // hundredths of a second
constexpr int SweepFrameCount = 90;
constexpr int StepDelay = 80;      // the window's 0.8 s timer
constexpr int FinalHold = 150;

QImage whitePicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    return picture;
}

// The sweep reveals a character one line at a time; how many lines depends on
// the character, so a first pass counts them.
class LineCounter : public SweepHost {
public:
    bool stopRequested() override { return false; }
    void gridReady() override {}
    void lineSwept(int) override { ++lines; }
    int lines = 0;
};

class FrameSampler : public SweepHost {
public:
    FrameSampler(const QImage &picture, int linesPerFrame, FrameSequence &frames)
        : m_picture(picture), m_linesPerFrame(linesPerFrame), m_frames(frames) {}
    bool stopRequested() override { return false; }
    void gridReady() override { m_frames.add(m_picture, SweepFrameDelay); }
    void lineSwept(int) override
    {
        if (++m_pending == m_linesPerFrame)
            flush();
    }
    void flush()
    {
        if (m_pending > 0)
            m_frames.add(m_picture, SweepFrameDelay);
        m_pending = 0;
    }

private:
    const QImage &m_picture;
    const int m_linesPerFrame;
    FrameSequence &m_frames;
    int m_pending = 0;
};

} // namespace

FrameSequence SweepFrames(const StrokeFontSet &fonts, const QString &ch, const QString &digits,
                          const StrokeChartSettings &settings, QSize size)
{
    if (size.isEmpty())
        return {};
    QImage counted = whitePicture(size);
    LineCounter counter;
    SweepStrokes(counted, fonts, ch, digits, settings, counter);

    FrameSequence frames;
    QImage picture = whitePicture(size);
    FrameSampler sampler(picture, std::max(1, (counter.lines + SweepFrameCount - 1) / SweepFrameCount), frames);
    SweepStrokes(picture, fonts, ch, digits, settings, sampler);
    sampler.flush();
    frames.holdLast(FinalHold);
    return frames;
}

FrameSequence StepFrames(const StrokeFontSet &fonts, const QString &ch, const StrokeChartSettings &settings,
                         const ScreenScale &scale, QSize size)
{
    FrameSequence frames;
    if (size.isEmpty())
        return frames;
    QImage picture = whitePicture(size);
    const StrokeStepGeometry geometry = StrokeStepLayout(size, scale);
    int zx = 0;
    int zy = 0;
    const int n = bhs(fonts, ch, geometry.fsize, zx, zy);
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
    frames.add(picture, StepDelay);
    for (int k = 0; k < n; ++k) {
        drawStep(k);
        frames.add(picture, StepDelay);
    }
    frames.holdLast(FinalHold);
    return frames;
}

#include "strokes/stroke_animation.h"

#include "strokes/stroke_sweep.h"

#include <algorithm>

double SweepTickMilliseconds(SweepSpeed speed)
{
    constexpr double SystemTick = 1000.0 / 64.0;
    switch (speed) {
    case SweepSpeed::Slow: return SystemTick * 2;
    case SweepSpeed::Normal: return SystemTick;
    case SweepSpeed::Fast: return SystemTick / 4;
    }
    return SystemTick;
}

qint64 NanosecondsToNextTick(qint64 sinceStart, SweepSpeed speed)
{
    const qint64 tick = qint64(SweepTickMilliseconds(speed) * 1e6);
    return (sinceStart / tick + 1) * tick - sinceStart;
}

AnimationGeometry AnimationLayout(QSize image)
{
    AnimationGeometry g;
    g.fsize = std::min(image.height(), image.width()) - 40;
    g.left = (image.width() - g.fsize) / 2;
    g.top = 10;
    return g;
}

QPointF AnimationOrigin(const StrokeFontSet &fonts, const QString &ch, const AnimationGeometry &geometry)
{
    int offsetX = 0;
    int offsetY = 0;
    CountStrokesAndCentre(fonts, ch, geometry.fsize, offsetX, offsetY);
    return QPointF(geometry.left + offsetX, geometry.top + offsetY);
}

namespace {

void runToEnd(StrokeSweep &sweep, SweepHost &host)
{
    for (;;) {
        switch (sweep.advance()) {
        case StrokeSweep::Event::StrokeStarted: host.strokeStarted(sweep.stroke()); break;
        case StrokeSweep::Event::LineSwept: host.lineSwept(sweep.line()); break;
        case StrokeSweep::Event::Finished: return;
        }
    }
}

} // namespace

void SweepStrokes(QImage &picture, const StrokeFontSet &fonts, const QString &ch, const QString &digits,
                  const StrokeChartSettings &settings, SweepHost &host)
{
    // A display squeezed to no height (a window manager may ignore the
    // window's minimum size) has nothing to sweep on.
    if (picture.isNull())
        return;
    StrokeSweep sweep = StrokeSweep::wholeCharacter(picture, fonts, ch, digits, settings);
    host.gridReady();
    runToEnd(sweep, host);
}

void SweepOneStroke(QImage &picture, const StrokeFontSet &fonts, const QString &ch, const QString &digits, int stroke,
                    QRgb colour, SweepHost &host)
{
    if (picture.isNull())
        return;
    StrokeSweep sweep = StrokeSweep::oneStroke(picture, fonts, ch, digits, stroke, colour);
    runToEnd(sweep, host);
}

#pragma once

#include "strokes/stroke_chart.h"

#include <QImage>

// The single large cell of the animation, in logical pixels of the display.
struct AnimationGeometry {
    int fsize = 0;
    int left = 0;
    int top = 10;
    int cell() const { return fsize + CellPadding; }
};

AnimationGeometry AnimationLayout(QSize image);
// Where ch's em square starts in that layout, the character centred in its cell.
QPointF AnimationOrigin(const StrokeFontSet &fonts, const QString &ch, const AnimationGeometry &geometry);

// "速度": how fast the animation writes.
enum class SweepSpeed { Slow, Normal, Fast };
inline constexpr Choice<SweepSpeed> SweepSpeeds[] = {
    {SweepSpeed::Slow, QT_TRANSLATE_NOOP("Choices", "慢"), "slow"},
    {SweepSpeed::Normal, QT_TRANSLATE_NOOP("Choices", "中"), "normal"},
    {SweepSpeed::Fast, QT_TRANSLATE_NOOP("Choices", "快"), "fast"},
};
constexpr SweepSpeed DefaultSweepSpeed = SweepSpeed::Normal;

// The pace of the animation: a pause on every third line that lasts until
// the next tick of a clock. At "中" the clock ticks 64 times a second, the
// system timer of the machines this program was first written for, where a
// pause of "1 ms" lasted one such tick; that is a pace a child can follow.
// "慢" ticks half as often, "快" four times as often.
constexpr int LinesPerPause = 3;
double SweepTickMilliseconds(SweepSpeed speed);
// How long after `sinceStart` nanoseconds of an animation the next tick of
// speed's clock comes. Ticks are counted from the animation's start, so the
// time the lines of a tick take is part of the tick.
qint64 NanosecondsToNextTick(qint64 sinceStart, SweepSpeed speed);

// What a caller running an animation to its end (SweepStrokes) hears between
// lines.
class SweepHost {
public:
    virtual ~SweepHost() = default;
    // The grid is drawn and nothing is revealed yet.
    virtual void gridReady() = 0;
    // One line has been revealed; coordinate is its x (columns) or y (rows)
    // in logical pixels. On a picture with a device pixel ratio above 1 the
    // line is the device lines whose centres lie on it: the lines and so the
    // pace are the same at every ratio.
    virtual void lineSwept(int coordinate) = 0;
    // Stroke `index` (from 0) begins: its first piece is about to be swept.
    virtual void strokeStarted(int index) { Q_UNUSED(index); }
};

// Writes ch as if by hand into picture, to the end (StrokeSweep::wholeCharacter
// run at once): the practice grid with a 2-pixel pen, then every piece of the
// animation font swept line by line in the direction its digit gives (1 left
// to right, 2 top to bottom, 3 right to left, 4 bottom to top). Pixels the piece's anti-aliased fill touches are set to
// the main colour without blending. The layout is that of the picture's logical size (LogicalPixelSize), the pixels set
// are its device pixels: a picture drawn at ratio 2 gets sharp edges and the same pace.
void SweepStrokes(QImage &picture, const StrokeFontSet &fonts, const QString &ch, const QString &digits,
                  const StrokeChartSettings &settings, SweepHost &host);

// Sweeps stroke `stroke` (from 0) of ch alone the same way, in colour, over
// what the picture shows already (no grid): a hint of how it is written.
void SweepOneStroke(QImage &picture, const StrokeFontSet &fonts, const QString &ch, const QString &digits, int stroke,
                    QRgb colour, SweepHost &host);

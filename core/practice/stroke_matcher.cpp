#include "practice/stroke_matcher.h"

#include <QLineF>
#include <QRectF>
#include <functional>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Points compared along either line.
constexpr int SamplePoints = 32;

// A drawn line shorter than this is a tap or a slip whatever the model.
constexpr double SlipLength = 16;

// The direction of travel is compared only where the model's ends lie at least
// this share of its length apart: in a hooked or folded stroke whose ends meet
// nearly, it says little.
constexpr double MinChordShare = 0.3;

// Thresholds per leniency (docs/practice.md gives the measurements behind them).
struct Tolerances {
    double endBase; // start and end distance allowed: endBase + endShare × model length
    double endShare;
    double meanBase; // mean distance allowed, likewise
    double meanShare;
    double shape;     // shape distance allowed, in shares of the length
    double minLength; // length ratio allowed
    double maxLength;
    double shortRatio; // below this length ratio a miss is called short
    double turn;       // degrees the direction of travel may differ
    double bend;       // mean degrees the way along the line may differ
    double tooShort;   // a fitting stroke (not a dot) under this length ratio is still too short,
    double tooLong;    // over this one too long; 0: not judged (宽松)
};

constexpr Tolerances TolerancesFor[] = {
    /* Loose */ {150, 0.35, 120, 0.25, 0.30, 0.40, 2.60, 0.30, 80, 45, 0, 0},
    /* Standard */ {120, 0.30, 95, 0.20, 0.22, 0.50, 2.00, 0.35, 65, 35, 0.73, 1.24},
    /* Strict */ {90, 0.22, 70, 0.15, 0.16, 0.65, 1.60, 0.45, 50, 28, 0.77, 1.20},
};

const Tolerances &tolerances(Leniency leniency)
{
    return TolerancesFor[int(leniency)];
}

// A hand's tremor and a digitiser's noise: points are averaged over this much
// of the line either side before anything is measured.
constexpr double TremorReach = 10;

// Points nearer than this to the last one kept are dropped first: a pen
// tablet's dense reports with their noise would otherwise lengthen the line
// (and change its measures) against a mouse's few.
constexpr double MinimumStep = 6;

// Shapes are compared at a common size, but a dot's no smaller than this, so
// that a hand's tremor does not count as a different form.
constexpr double ShapeScaleFloor = 150;

// The weight (squared units) of the belief that the writer's scale is 1:
// 64 points spread 200 units from their middle.
constexpr double ScalePrior = 64 * 200.0 * 200.0;

// The writer's scale as one stroke's length tells it, at most this far from 1.
constexpr double OneStrokeScale[2] = {0.88, 1.12};

QRectF lineBox(const StrokeLine &line)
{
    QRectF box;
    for (const QPointF &p : line)
        box |= QRectF(p, QSizeF(1e-3, 1e-3));
    return box;
}

StrokeLine centredUnitLength(const StrokeLine &line)
{
    QPointF centre;
    for (const QPointF &p : line)
        centre += p;
    centre /= line.size();
    const double length = std::max(StrokeLength(line), ShapeScaleFloor);
    StrokeLine result;
    result.reserve(line.size());
    for (const QPointF &p : line)
        result.append((p - centre) / length);
    return result;
}

double meanDistance(const StrokeLine &a, const StrokeLine &b)
{
    double sum = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        sum += QLineF(a[i], b[i]).length();
    return sum / a.size();
}

// The mean angle between the directions of travel of corresponding steps of
// two lines of as many points: a line that arches or zigzags between the
// model's ends travels another way nearly everywhere, though it stays near it.
double meanBend(const StrokeLine &a, const StrokeLine &b)
{
    double sum = 0;
    int steps = 0;
    for (qsizetype i = 1; i < a.size(); ++i) {
        const QLineF stepA(a[i - 1], a[i]), stepB(b[i - 1], b[i]);
        if (stepA.length() <= 0 || stepB.length() <= 0)
            continue;
        const double angle = std::fabs(stepA.angleTo(stepB));
        sum += std::min(angle, 360 - angle);
        ++steps;
    }
    return steps > 0 ? sum / steps : 0;
}

StrokeLine reversed(const StrokeLine &line)
{
    return StrokeLine(line.rbegin(), line.rend());
}

} // namespace

double StrokeLength(const StrokeLine &line)
{
    double length = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        length += QLineF(line[i - 1], line[i]).length();
    return length;
}

StrokeLine ResampleStroke(const StrokeLine &line, int n)
{
    StrokeLine result;
    result.reserve(n);
    if (line.isEmpty())
        return result;
    const double total = StrokeLength(line);
    if (line.size() == 1 || total <= 0) {
        result.fill(line.first(), n);
        return result;
    }
    qsizetype segment = 1;
    double walked = 0; // length up to line[segment - 1]
    for (int k = 0; k < n; ++k) {
        const double target = total * k / (n - 1);
        double piece = QLineF(line[segment - 1], line[segment]).length();
        while (segment < line.size() - 1 && walked + piece < target) {
            walked += piece;
            ++segment;
            piece = QLineF(line[segment - 1], line[segment]).length();
        }
        const double t = piece > 0 ? std::clamp((target - walked) / piece, 0.0, 1.0) : 0.0;
        result.append(line[segment - 1] + t * (line[segment] - line[segment - 1]));
    }
    result.last() = line.last();
    return result;
}

StrokeLine SmoothStroke(const StrokeLine &dense)
{
    StrokeLine line;
    line.reserve(dense.size());
    for (const QPointF &p : dense) {
        if (line.isEmpty() || QLineF(line.last(), p).length() >= MinimumStep)
            line.append(p);
    }
    if (!dense.isEmpty() && line.last() != dense.last()) {
        if (line.size() > 1 && QLineF(line.last(), dense.last()).length() < MinimumStep / 2)
            line.last() = dense.last();
        else
            line.append(dense.last());
    }
    QList<double> along{0};
    for (qsizetype i = 1; i < line.size(); ++i)
        along.append(along.last() + QLineF(line[i - 1], line[i]).length());
    StrokeLine result;
    result.reserve(line.size());
    qsizetype first = 0, last = 0;
    QPointF sum;
    for (qsizetype i = 0; i < line.size(); ++i) {
        while (last < line.size() && along[last] <= along[i] + TremorReach)
            sum += line[last++];
        while (along[first] < along[i] - TremorReach)
            sum -= line[first++];
        result.append(sum / double(last - first));
    }
    if (!line.isEmpty()) {
        result.first() = line.first();
        result.last() = line.last();
    }
    return result;
}

StrokeMeasures MeasureStroke(const StrokeLine &model, const StrokeLine &drawnAsIs)
{
    const StrokeLine drawn = SmoothStroke(drawnAsIs);
    const StrokeLine m = ResampleStroke(model, SamplePoints);
    const StrokeLine d = ResampleStroke(drawn, SamplePoints);
    StrokeMeasures measures;
    measures.modelLength = StrokeLength(model);
    measures.startDistance = QLineF(m.first(), d.first()).length();
    measures.endDistance = QLineF(m.last(), d.last()).length();
    measures.meanDistance = meanDistance(m, d);
    measures.shapeDistance = meanDistance(centredUnitLength(m), centredUnitLength(d));
    measures.lengthRatio = StrokeLength(drawn) / std::max(measures.modelLength, 1.0);
    measures.bend = meanBend(m, d);
    const QLineF modelChord(m.first(), m.last()), drawnChord(d.first(), d.last());
    if (modelChord.length() >= MinChordShare * measures.modelLength && drawnChord.length() > 0) {
        const double turn = std::fabs(modelChord.angleTo(drawnChord));
        measures.turn = std::min(turn, 360 - turn);
    }
    return measures;
}

WriterPlacement WriterPlacement::fit(const QList<StrokeLine> &models, const QList<StrokeLine> &drawn)
{
    WriterPlacement placement;
    QList<QPointF> m, d;
    for (qsizetype i = 0; i < std::min(models.size(), drawn.size()); ++i) {
        m += ResampleStroke(models[i], SamplePoints);
        d += ResampleStroke(drawn[i], SamplePoints);
    }
    if (m.isEmpty())
        return placement;
    QPointF meanM, meanD;
    for (qsizetype i = 0; i < m.size(); ++i) {
        meanM += m[i];
        meanD += d[i];
    }
    meanM /= m.size();
    meanD /= d.size();
    // A direction a stroke spans: its model's extent there is at least this
    // share of its length (a 横's slight rise says nothing of the height).
    constexpr double SpanShare = 0.3;
    const auto spans = [&](const QRectF &box, double length, bool across) {
        return (across ? box.width() : box.height()) >= SpanShare * length;
    };
    for (const StrokeLine &model : models) {
        const QRectF box = lineBox(model);
        const double length = StrokeLength(model);
        placement.widthKnown = placement.widthKnown || spans(box, length, true);
        placement.heightKnown = placement.heightKnown || spans(box, length, false);
    }
    if (models.size() == 1) {
        // One stroke's length says a little about the writer's size, taken
        // alike in both directions until a second stroke tells them apart.
        placement.scaleX = placement.scaleY =
            std::clamp(StrokeLength(SmoothStroke(drawn.first())) / std::max(StrokeLength(models.first()), 1.0),
                       OneStrokeScale[0], OneStrokeScale[1]);
    } else {
        // Drawn towards 1 as if by points spread this far more: the strokes
        // of a small part (口 in 足) tell the size of the whole only roughly,
        // and a wrong size stays until a stroke is accepted. Each direction's
        // scale is then drawn towards that common one likewise, so that a
        // direction the strokes hardly spread along takes the other's.
        double cross = ScalePrior, square = ScalePrior;
        double crossX = 0, squareX = 0, crossY = 0, squareY = 0;
        for (qsizetype i = 0; i < m.size(); ++i) {
            const QPointF a = m[i] - meanM, b = d[i] - meanD;
            crossX += a.x() * b.x();
            squareX += a.x() * a.x();
            crossY += a.y() * b.y();
            squareY += a.y() * a.y();
        }
        cross += crossX + crossY;
        square += squareX + squareY;
        const double common = std::clamp(cross / square, 0.75, 1.3);
        const double prior = ScalePrior / 2;
        placement.scaleX = std::clamp((crossX + prior * common) / (squareX + prior), 0.75, 1.3);
        placement.scaleY = std::clamp((crossY + prior * common) / (squareY + prior), 0.75, 1.3);
    }
    placement.shift = meanD - QPointF(placement.scaleX * meanM.x(), placement.scaleY * meanM.y());
    return placement;
}

StrokeLine WriterPlacement::toModel(const StrokeLine &drawn) const
{
    StrokeLine result;
    result.reserve(drawn.size());
    for (const QPointF &p : drawn)
        result.append(QPointF((p.x() - shift.x()) / scaleX, (p.y() - shift.y()) / scaleY));
    return result;
}

double FitScore(const StrokeMeasures &s, Leniency leniency)
{
    const Tolerances &t = tolerances(leniency);
    const double endLimit = t.endBase + t.endShare * s.modelLength;
    const double meanLimit = t.meanBase + t.meanShare * s.modelLength;
    const double length = s.lengthRatio < 1 ? t.minLength / std::max(s.lengthRatio, 1e-6) : s.lengthRatio / t.maxLength;
    return std::max({s.startDistance / endLimit, s.endDistance / endLimit, s.meanDistance / meanLimit,
                     s.shapeDistance / t.shape, length, s.turn / t.turn, s.bend / t.bend});
}

StrokeKind StrokeKind::fromName(const QString &name)
{
    // These turn once, at the very end: the piece after the turn is a hook
    // or a flick too short to be written as a stroke of its own.
    static const QStringList turnAtTheEnd{QStringLiteral("竖钩"), QStringLiteral("横钩"), QStringLiteral("弯钩"),
                                          QStringLiteral("斜钩"), QStringLiteral("卧钩"), QStringLiteral("竖提")};
    StrokeKind kind;
    kind.dot = name == QStringLiteral("点");
    kind.falling = name == QStringLiteral("撇");
    kind.hooked = name.endsWith(u'钩');
    kind.folded = name.size() >= 2 && !turnAtTheEnd.contains(name);
    return kind;
}

namespace {

// How far a character's box may reach out of the square when the first
// stroke tells where the child writes.
constexpr double BoxMargin = 40;
// The scales a child's character is taken to be written at before its
// second stroke shows it.
constexpr double SmallestWriting = 0.75, LargestWriting = 1.3;
// With the writer's size known, a stroke that fits the expected one is still
// out of order when a later stroke fits it this much better (its score under
// this share of the expected one's).
constexpr double OrderMargin = 0.7;
// A dot's place: its middle within this share of the start-and-end limit of
// a stroke of its length; its length within these ratios; its way at most
// this many degrees off the model's.
constexpr double DotLengths[2] = {0.3, 3.0};
constexpr double DotTurn = 90;
// At 严格 a dot slants: one within this many degrees of straight down, where
// the model's slants by more than DotSlant, is asked to slant.
constexpr double DotUpright = 12, DotSlant = 25;
// How much nearer (units) a drawing must begin to the expected stroke's start
// than to a later stroke's for a fault of form to be the expected stroke's.
constexpr double StartMargin = 30;
// Points along a line for judging its length (too long, too short), and
// the units a drawing may differ by whatever the stroke's length.
constexpr int LengthPoints = 12;
constexpr double LengthSlack = 10;
// How much larger than the model a first stroke may be written, its size unknown.
constexpr double FirstStrokeLarger = 1.05;
// Two strokes in one line are longer than the first of them by at least this.
constexpr double MergedLength = 1.25;
// A turn this sharp (degrees) marks a hook or a fold in the model.
constexpr double CornerTurn = 55;

QPointF middleOf(const StrokeLine &line)
{
    QPointF sum;
    for (const QPointF &p : line)
        sum += p;
    return line.isEmpty() ? sum : sum / line.size();
}

StrokeLine movedBy(const StrokeLine &line, QPointF by)
{
    StrokeLine result;
    result.reserve(line.size());
    for (const QPointF &p : line)
        result.append(p + by);
    return result;
}

double degreesBetween(QPointF a, QPointF b)
{
    const double angle = std::fabs(QLineF(QPointF(), a).angleTo(QLineF(QPointF(), b)));
    return std::min(angle, 360 - angle);
}

// The sharpest turn of a 64-point line between the shares from and to, as an
// index, or -1 when none reaches CornerTurn: the directions compared run
// `reach` points either side (a fold is rounded, a hook short).
int sharpestTurn(const StrokeLine &even, double from, double to, int reach)
{
    int best = -1;
    double bestTurn = CornerTurn;
    for (int i = std::max(reach, int(from * 63)); i <= std::min(63 - reach, int(to * 63)); ++i) {
        const QPointF before = even[i] - even[i - reach], after = even[i + reach] - even[i];
        if (QLineF(QPointF(), before).length() <= 0 || QLineF(QPointF(), after).length() <= 0)
            continue;
        if (const double turn = degreesBetween(before, after); turn > bestTurn) {
            bestTurn = turn;
            best = i;
        }
    }
    return best;
}

// Where a hooked stroke turns into its hook, and where a folded one folds.
int hookCorner(const StrokeLine &even)
{
    return sharpestTurn(even, 0.6, 1.0, 4);
}

int foldCorner(const StrokeLine &even, bool hooked)
{
    const int hook = hooked ? hookCorner(even) : -1;
    return sharpestTurn(even, 0.2, hook > 0 ? std::min(0.8, (hook - 8) / 63.0) : 0.8, 8);
}

// The drawing of the first stroke moved onto a line of the model, as
// far as the whole character then still fits in the square at some scale a
// child writes: its place among strokes not yet written says nothing, only
// a place no character written there could have.
StrokeLine alignedForFirstStroke(const QRectF &box, const StrokeLine &modelLine, const StrokeLine &drawn)
{
    const QPointF modelMiddle = middleOf(ResampleStroke(modelLine, SamplePoints));
    const QPointF drawnMiddle = middleOf(ResampleStroke(SmoothStroke(drawn), SamplePoints));
    // Per axis, the least the drawing must stay off from the model's place
    // for the character's box, scaled about the drawing, to fit.
    const auto leftOver = [](double drawnAt, double modelAt, double low, double high) {
        double best = std::numeric_limits<double>::max();
        for (double scale = SmallestWriting; scale <= LargestWriting + 1e-9; scale += 0.05) {
            const double from = drawnAt + scale * (low - modelAt), to = drawnAt + scale * (high - modelAt);
            const double over = std::max(0.0, to - (DesignSquare + BoxMargin)) - std::max(0.0, -BoxMargin - from);
            if (std::fabs(over) < std::fabs(best))
                best = over;
        }
        return best;
    };
    const QPointF rest(leftOver(drawnMiddle.x(), modelMiddle.x(), box.left(), box.right()),
                       leftOver(drawnMiddle.y(), modelMiddle.y(), box.top(), box.bottom()));
    return movedBy(drawn, modelMiddle - drawnMiddle + rest);
}

QRectF boxOf(const QList<StrokeLine> &strokes)
{
    QRectF box;
    for (const StrokeLine &line : strokes)
        box |= lineBox(line);
    return box;
}

// A dot is judged by its place and rough way, as a teacher reads a child's
// dot, whatever its length or slant within reason (严格 asks for the slant
// apart, saying so).
double dotScore(const StrokeLine &model, const StrokeLine &drawnAsIs, Leniency leniency)
{
    const Tolerances &t = tolerances(leniency);
    const StrokeLine drawn = SmoothStroke(drawnAsIs);
    const StrokeLine m = ResampleStroke(model, SamplePoints), d = ResampleStroke(drawn, SamplePoints);
    const double length = StrokeLength(model);
    const double ratio = StrokeLength(drawn) / std::max(length, 1.0);
    const double place = QLineF(middleOf(m), middleOf(d)).length() / (t.endBase + t.endShare * length);
    const double size = ratio < 1 ? DotLengths[0] / std::max(ratio, 1e-6) : ratio / DotLengths[1];
    const double way = degreesBetween(m.last() - m.first(), d.last() - d.first()) / DotTurn;
    return std::max({place, size, way});
}

double strokeScore(const StrokeLine &model, const StrokeKind &kind, const StrokeLine &drawn, Leniency leniency)
{
    if (kind.dot)
        return dotScore(model, drawn, leniency);
    return FitScore(MeasureStroke(model, drawn), leniency);
}

// A hooked model's hook is there in the drawing when, past the drawing's
// corner (where it reaches farthest into the stroke and away from the hook),
// it comes back some way along the hook's direction.
bool hookLeftOut(const StrokeLine &model, const StrokeLine &drawn)
{
    const StrokeLine m = ResampleStroke(model, 64);
    const int corner = hookCorner(m);
    if (corner < 8)
        return false;
    const QPointF hook = m.last() - m[corner];
    const QPointF into = m[corner] - m[corner - 8];
    const double hookLength = QLineF(QPointF(), hook).length(), intoLength = QLineF(QPointF(), into).length();
    if (hookLength < 20 || intoLength <= 0)
        return false;
    const StrokeLine d = ResampleStroke(SmoothStroke(drawn), 64);
    const QPointF away = into / intoLength - hook / hookLength;
    int farthest = 32;
    for (int i = 32; i < 64; ++i) {
        if (QPointF::dotProduct(d[i], away) > QPointF::dotProduct(d[farthest], away))
            farthest = i;
    }
    const QPointF back = d.last() - d[farthest];
    const double needed = std::max(15.0, 0.25 * hookLength * StrokeLength(d) / std::max(StrokeLength(m), 1.0));
    return QLineF(QPointF(), back).length() < needed || degreesBetween(back, hook) > 75;
}

// A 撇 falls to the left; one written straight down goes left less than a
// third of the way the model does.
bool fallsStraight(const StrokeLine &model, const StrokeLine &drawn)
{
    const QPointF chord = model.last() - model.first();
    const double left = -chord.x();
    if (left < 0.3 * QLineF(QPointF(), chord).length())
        return false;
    const StrokeLine d = SmoothStroke(drawn);
    const double scale = StrokeLength(d) / std::max(StrokeLength(model), 1.0);
    return d.first().x() - d.last().x() < 0.35 * left * scale;
}

bool dotUpright(const StrokeLine &model, const StrokeLine &drawn)
{
    const QPointF down(0, 1);
    const StrokeLine d = SmoothStroke(drawn);
    return degreesBetween(model.last() - model.first(), down) > DotSlant
           && degreesBetween(d.last() - d.first(), down) < DotUpright;
}

// At 标准 and 严格, what a teacher marks in a stroke that is otherwise in
// place: its length, a hook left out, a 撇 written as a 竖, a dot not slanting.
StrokeVerdict formFault(const StrokeLine &model, const StrokeKind &kind, const StrokeLine &drawn,
                        const StrokeMeasures &measures, Leniency leniency, bool sizeKnown)
{
    const Tolerances &t = tolerances(leniency);
    if (leniency == Leniency::Loose)
        return StrokeVerdict::Accepted;
    if (kind.dot)
        return leniency == Leniency::Strict && dotUpright(model, drawn) ? StrokeVerdict::Slant
                                                                        : StrokeVerdict::Accepted;
    // A hook or a fall to the left left out also shortens the line: named first.
    if (kind.hooked && hookLeftOut(model, drawn))
        return StrokeVerdict::Hook;
    if (kind.falling && fallsStraight(model, drawn))
        return StrokeVerdict::Straight;
    // Too long or too short only where the form is right: a zigzag is long
    // too, but its fault is its form.
    if (measures.shapeDistance > t.shape || measures.bend > t.bend)
        return StrokeVerdict::Accepted;
    // Measured over a few points along either line, so that a wobble does
    // not lengthen a short stroke.
    // A hand's tremor lengthens a line by some units whatever its length:
    // so much is allowed either way, which only a short stroke notices.
    // Until a stroke is placed the writer's size is unknown: a first stroke
    // may be this much longer before it is too long, or a child who writes
    // large and wide has a correct first 横 (乾) called too long every time.
    // Only a little: a stroke 1.5 times as long written small is as long.
    const double drawnLength = StrokeLength(ResampleStroke(SmoothStroke(drawn), LengthPoints));
    const double modelLength = std::max(StrokeLength(ResampleStroke(model, LengthPoints)), 1.0);
    const double largest = sizeKnown ? 1 : FirstStrokeLarger;
    if ((drawnLength - LengthSlack) / (largest * modelLength) > t.tooLong)
        return StrokeVerdict::Long;
    if ((drawnLength + LengthSlack) / modelLength < t.tooShort)
        return StrokeVerdict::Short;
    return StrokeVerdict::Accepted;
}

// The drawing as the matcher compares it with a line of the model (see MatchStroke).
using SeenAgainst = std::function<StrokeLine(const StrokeLine &)>;

// How well the drawing fits one piece of a folded stroke, either side of its
// fold (a hook at its end is no fold: without it the stroke is only hookless).
double pieceScore(const StrokeLine &model, const StrokeKind &kind, const SeenAgainst &drawn, Leniency leniency)
{
    const StrokeLine m = ResampleStroke(model, 64);
    const int fold = foldCorner(m, kind.hooked);
    if (fold < 0)
        return std::numeric_limits<double>::max();
    const StrokeLine first = m.mid(0, fold + 1), second = m.mid(fold);
    return std::min(FitScore(MeasureStroke(first, drawn(first)), leniency),
                    FitScore(MeasureStroke(second, drawn(second)), leniency));
}

// How well the drawing fits this stroke and the next in one line, the first
// drawn either way.
double inOneLineScore(const StrokeLine &first, const StrokeLine &second, const SeenAgainst &drawn, Leniency leniency)
{
    const StrokeLine forwards = first + second, backwards = reversed(first) + second;
    return std::min(FitScore(MeasureStroke(forwards, drawn(forwards)), leniency),
                    FitScore(MeasureStroke(backwards, drawn(backwards)), leniency));
}

} // namespace

StrokeMatch MatchStroke(const QList<StrokeLine> &strokes, int expected, const StrokeLine &drawn, Leniency leniency,
                        const MatchContext &context)
{
    if (drawn.size() < 2 || StrokeLength(drawn) < SlipLength)
        return {StrokeVerdict::Short};
    // Before any stroke is placed, the drawing is compared with each reading
    // wherever that reading would have the child write the character.
    const bool placed = context.placedStrokes > 0;
    const QRectF box = placed ? QRectF() : boxOf(strokes);
    const SeenAgainst seenAgainst = [&](const StrokeLine &line) {
        return placed ? drawn : alignedForFirstStroke(box, line, drawn);
    };
    const auto seenAs = [&](int stroke) { return seenAgainst(strokes.at(stroke)); };
    const auto kindOf = [&](int stroke) { return StrokeKind::fromName(context.names.value(stroke)); };
    const StrokeLine &model = strokes.at(expected);
    const StrokeKind kind = kindOf(expected);
    const StrokeLine seen = seenAs(expected);
    const StrokeMeasures measures = MeasureStroke(model, seen);
    const double score = strokeScore(model, kind, seen, leniency);

    int bestLater = -1;
    double bestLaterScore = 1;
    for (int later = expected + 1; later < strokes.size(); ++later) {
        const double laterScore = strokeScore(strokes.at(later), kindOf(later), seenAs(later), leniency);
        if (laterScore <= bestLaterScore && laterScore < score) {
            bestLater = later;
            bestLaterScore = laterScore;
        }
    }
    const double laterScore = bestLater >= 0 ? bestLaterScore : std::numeric_limits<double>::max();
    // One stroke in two pieces, or two in one line, at every leniency: each
    // fits its reading better than the stroke expected or a later one.
    if (kind.folded) {
        const double piece = pieceScore(model, kind, seenAgainst, leniency);
        if (piece <= 1 && piece < score && piece < laterScore)
            return {StrokeVerdict::Split};
    }
    if (expected + 1 < strokes.size() && measures.lengthRatio > MergedLength) {
        const double merged = inOneLineScore(model, strokes.at(expected + 1), seenAgainst, leniency);
        if (merged <= 1 && merged < score && merged < laterScore)
            return {StrokeVerdict::Merged};
    }
    // A fault of form in a drawing begun where the expected stroke begins
    // (clearly nearer to it than to where the later stroke that fits begins,
    // in the square as drawn: even before the placement is known, where the
    // child began says which stroke was meant)
    // is that stroke's fault; otherwise it may be that later stroke in its
    // right form, written out of order.
    // Its length is judged against the writer's scale in its own direction.
    const QRectF modelBox = lineBox(model);
    const bool lengthKnown =
        placed && (modelBox.width() >= modelBox.height() ? context.widthKnown : context.heightKnown);
    const StrokeVerdict fault = formFault(model, kind, seen, measures, leniency, lengthKnown);
    const Tolerances &t = tolerances(leniency);
    const double endLimit = t.endBase + t.endShare * measures.modelLength;
    const bool beganAsExpected = measures.startDistance <= endLimit
                                 && (bestLater < 0
                                     || QLineF(drawn.first(), model.first()).length() + StartMargin
                                            < QLineF(drawn.first(), strokes.at(bestLater).first()).length());
    if (score <= 1) {
        // Fitting the expected stroke is enough until the writer's size is
        // known (a small or low first 横 fits a later 横 better); then a
        // later stroke must fit far better to make it out of order.
        if (context.placedStrokes >= 2 && bestLater >= 0 && bestLaterScore < OrderMargin * score)
            return {StrokeVerdict::Order, bestLater};
        if (fault != StrokeVerdict::Accepted && !beganAsExpected)
            return {StrokeVerdict::Order, bestLater};
        return {fault};
    }
    // Whichever fits better names the fault: a reversed 撇 may resemble a
    // later stroke, and a later 横 read backwards may pass for a short 撇.
    const double reversedScore = strokeScore(model, kind, reversed(seen), leniency);
    if (reversedScore <= 1 && (bestLater < 0 || reversedScore <= bestLaterScore))
        return {StrokeVerdict::Direction};
    if (fault != StrokeVerdict::Accepted && beganAsExpected)
        return {fault};
    if (bestLater >= 0)
        return {StrokeVerdict::Order, bestLater};
    if (measures.lengthRatio < t.shortRatio)
        return {StrokeVerdict::Short};
    if (fault != StrokeVerdict::Accepted)
        return {fault};
    if (measures.startDistance > endLimit || measures.endDistance > endLimit
        || measures.meanDistance > t.meanBase + t.meanShare * measures.modelLength)
        return {StrokeVerdict::Position};
    return {StrokeVerdict::Shape};
}

const char *VerdictName(StrokeVerdict verdict)
{
    switch (verdict) {
    case StrokeVerdict::Accepted: return "accepted";
    case StrokeVerdict::Position: return "position";
    case StrokeVerdict::Direction: return "direction";
    case StrokeVerdict::Shape: return "shape";
    case StrokeVerdict::Order: return "order";
    case StrokeVerdict::Short: return "short";
    case StrokeVerdict::Long: return "long";
    case StrokeVerdict::Hook: return "hook";
    case StrokeVerdict::Straight: return "straight";
    case StrokeVerdict::Split: return "split";
    case StrokeVerdict::Merged: return "merged";
    case StrokeVerdict::Slant: return "slant";
    }
    return "";
}

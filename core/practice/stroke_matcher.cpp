#include "practice/stroke_matcher.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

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
    double endBase;       // start and end distance allowed: endBase + endShare × model length
    double endShare;
    double meanBase;      // mean distance allowed, likewise
    double meanShare;
    double shape;         // shape distance allowed, in shares of the length
    double minLength;     // length ratio allowed
    double maxLength;
    double shortRatio;    // below this length ratio a miss is called short
    double turn;          // degrees the direction of travel may differ
    double bend;          // mean degrees the way along the line may differ
};

constexpr Tolerances TolerancesFor[] = {
    /* Loose */    {150, 0.35, 120, 0.25, 0.30, 0.40, 2.60, 0.30, 80, 45},
    /* Standard */ {120, 0.30, 95, 0.20, 0.22, 0.50, 2.00, 0.35, 65, 35},
    /* Strict */   {90, 0.22, 70, 0.15, 0.16, 0.65, 1.60, 0.45, 50, 28},
};

const Tolerances &tolerances(Leniency leniency)
{
    return TolerancesFor[int(leniency)];
}

// A hand's tremor and a digitiser's noise: points are averaged over this much
// of the line either side before anything is measured.
constexpr double TremorReach = 10;

// Shapes are compared at a common size, but a dot's no smaller than this, so
// that a hand's tremor does not count as a different form.
constexpr double ShapeScaleFloor = 150;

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
    double walked = 0;  // length up to line[segment - 1]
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

StrokeLine SmoothStroke(const StrokeLine &line)
{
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
    if (models.size() >= 2) {
        double cross = 0, square = 0;
        for (qsizetype i = 0; i < m.size(); ++i) {
            const QPointF a = m[i] - meanM, b = d[i] - meanD;
            cross += a.x() * b.x() + a.y() * b.y();
            square += a.x() * a.x() + a.y() * a.y();
        }
        if (square > 0)
            placement.scale = std::clamp(cross / square, 0.75, 1.3);
    }
    placement.shift = meanD - placement.scale * meanM;
    return placement;
}

StrokeLine WriterPlacement::toModel(const StrokeLine &drawn) const
{
    StrokeLine result;
    result.reserve(drawn.size());
    for (const QPointF &p : drawn)
        result.append((p - shift) / scale);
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

bool MeasuresFit(const StrokeMeasures &measures, Leniency leniency)
{
    return FitScore(measures, leniency) <= 1;
}

StrokeMatch MatchStroke(const QList<StrokeLine> &strokes, int expected, const StrokeLine &drawn,
                        Leniency leniency)
{
    if (drawn.size() < 2 || StrokeLength(drawn) < SlipLength)
        return {StrokeVerdict::Short};
    const StrokeLine &model = strokes.at(expected);
    const StrokeMeasures measures = MeasureStroke(model, drawn);
    const double score = FitScore(measures, leniency);
    // A later stroke that the drawing fits better than the expected one was
    // written out of order, even where the two lie close enough for both to fit.
    int bestLater = -1;
    double bestLaterScore = 1;
    for (int later = expected + 1; later < strokes.size(); ++later) {
        const double laterScore = FitScore(MeasureStroke(strokes.at(later), drawn), leniency);
        if (laterScore <= bestLaterScore && laterScore < score) {
            bestLater = later;
            bestLaterScore = laterScore;
        }
    }
    if (bestLater < 0 && score <= 1)
        return {StrokeVerdict::Accepted};
    // Whichever fits better names the fault: a reversed 撇 may resemble a
    // later stroke, and a later 横 read backwards may pass for a short 撇.
    const double reversedScore = FitScore(MeasureStroke(model, reversed(drawn)), leniency);
    if (bestLater >= 0 && bestLaterScore < reversedScore)
        return {StrokeVerdict::Order, bestLater};
    if (reversedScore <= 1)
        return {StrokeVerdict::Direction};
    const Tolerances &t = tolerances(leniency);
    if (measures.lengthRatio < t.shortRatio)
        return {StrokeVerdict::Short};
    const double endLimit = t.endBase + t.endShare * measures.modelLength;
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

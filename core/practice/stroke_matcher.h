#pragma once

#include "base/choices.h"
#include "strokes/centre_lines.h"

#include <QList>
#include <QStringList>

// "要求": how closely a drawn stroke must follow the model.
enum class Leniency { Loose, Standard, Strict };
inline constexpr Choice<Leniency> Leniencies[] = {
    {Leniency::Loose, QT_TRANSLATE_NOOP("Choices", "宽松"), "loose"},
    {Leniency::Standard, QT_TRANSLATE_NOOP("Choices", "标准"), "standard"},
    {Leniency::Strict, QT_TRANSLATE_NOOP("Choices", "严格"), "strict"},
};
constexpr Leniency DefaultLeniency = Leniency::Standard;

enum class StrokeVerdict {
    Accepted,
    Position,  // starts or ends too far from the model stroke
    Direction, // the model stroke drawn backwards
    Shape,     // in place, but of another form
    Order,     // fits a later stroke instead of the expected one
    Short,     // far shorter than the model stroke, or a slip
    Long,      // far longer than the model stroke
    Hook,      // a hooked stroke written without its hook
    Straight,  // a 撇 written straight down, as a 竖
    Split,     // one piece of a folded stroke: one stroke written as two
    Merged,    // this stroke and the next in one line
    Slant,     // (严格) a dot written straight down instead of slanting
};

struct StrokeMatch {
    StrokeVerdict verdict = StrokeVerdict::Accepted;
    int laterStroke = -1; // with Order: the stroke it fits
};

// The measures of one drawn stroke against one model stroke, every distance
// in design units.
struct StrokeMeasures {
    double startDistance = 0;
    double endDistance = 0;
    double meanDistance = 0;  // between points at equal shares of either length
    double shapeDistance = 0; // the same after moving both to their centres and scaling to unit length
    double lengthRatio = 0;   // drawn length over model length
    double turn = 0; // degrees between the directions of travel (start to end), 0 when the model's ends lie close
    double bend = 0; // mean degrees between the directions of travel at equal shares of either length
    double modelLength = 0;
};

// Where and how large this writer writes the character: drawn ≈ scale × model
// + shift, the scale apart across and down (a child writes a character wider
// or taller than the model), fitted to the strokes accepted so far, so that a
// character written somewhat larger or off centre is judged by its strokes'
// places among each other rather than in the square.
struct WriterPlacement {
    double scaleX = 1;
    double scaleY = 1;
    QPointF shift;
    // Whether a stroke accepted so far spans that direction: until one does,
    // the scale there is the other direction's, a guess.
    bool widthKnown = false;
    bool heightKnown = false;

    // Least squares over points at equal shares of each pair's lengths: the
    // shift, and after one stroke the scale of each direction it spans from
    // its extent there; after two each direction's scale (within 0.75 to 1.3)
    // from the points' spread along it, drawn towards the common scale.
    static WriterPlacement fit(const QList<StrokeLine> &models, const QList<StrokeLine> &drawn);
    // A drawn line in the model's square.
    StrokeLine toModel(const StrokeLine &drawn) const;
};

// Measured on the drawn line smoothed (SmoothStroke).
StrokeMeasures MeasureStroke(const StrokeLine &model, const StrokeLine &drawn);

// How far these measures are from passing as the model stroke at this
// leniency: the largest share of its limit that any measure takes; they pass
// at 1 or below.
double FitScore(const StrokeMeasures &measures, Leniency leniency);

// What a stroke's name says the checker must look for.
struct StrokeKind {
    bool dot = false;     // 点: judged by its place, at 严格 by its slant too
    bool falling = false; // 撇: must fall to the left
    bool hooked = false;  // ends in a hook (竖钩, 弯钩, 斜钩, 卧钩, 横折钩 ...)
    bool folded = false;  // turns within itself (横折, 横撇, 竖弯 ...): a child may write it as two
    static StrokeKind fromName(const QString &name);
};

// What the matcher knows besides the strokes.
struct MatchContext {
    QStringList names; // the strokes' names in writing order; empty when unknown
    // Accepted strokes the writer's placement was fitted to (WriterPlacement):
    // with none, where and how large the child writes is unknown, and a stroke
    // is judged by what does not depend on it.
    int placedStrokes = 0;
    // Whether that placement's scale across and down comes from strokes
    // spanning that direction (WriterPlacement): a stroke's length is judged
    // as that of a first stroke while its own direction's scale is a guess.
    bool widthKnown = false;
    bool heightKnown = false;
};

// Decides whether drawn (mapped into the model's square by the writer's
// placement) is stroke `expected` of the character whose strokes are given,
// and the reason when it is not.
StrokeMatch MatchStroke(const QList<StrokeLine> &strokes, int expected, const StrokeLine &drawn, Leniency leniency,
                        const MatchContext &context = {});

double StrokeLength(const StrokeLine &line);

// The line thinned to points at least a few units apart (however densely a
// device reports them), then each point averaged with those near it along the
// line (its ends kept): the tremor of a hand or a pen's noise, taken out.
StrokeLine SmoothStroke(const StrokeLine &line);

// The line's points at n equal shares of its length (n >= 2), first and last kept.
StrokeLine ResampleStroke(const StrokeLine &line, int n);

const char *VerdictName(StrokeVerdict verdict); // "position", "direction", ...

#pragma once

#include "practice/stroke_matcher.h"

#include <QList>

// One character being practised stroke by stroke: which stroke comes next,
// the misses on each stroke, hints, skips and the score at the end.
class PracticeSession {
public:
    // Misses on one stroke after which its hint is due (and again after as many more).
    static constexpr int MissesBeforeHint = 3;

    PracticeSession() = default;
    PracticeSession(QList<StrokeLine> strokes, Leniency leniency, QStringList names = {});

    struct Attempt {
        int stroke = 0;          // the stroke that was expected
        StrokeMatch match;
        bool hintDue = false;    // this miss completed another three on the stroke
    };

    // Checks a drawn stroke against the next one: accepted moves on, a miss
    // counts a mistake and the same stroke is expected again. Not after finished().
    Attempt submit(const StrokeLine &drawn);
    // Gives the next stroke up: it counts as written by the program, not by the child.
    void skip();
    void restart();

    const QList<StrokeLine> &strokes() const { return m_strokes; }
    Leniency leniency() const { return m_leniency; }
    // Applies from the next attempt on.
    void setLeniency(Leniency leniency) { m_leniency = leniency; }
    int strokeCount() const { return int(m_strokes.size()); }
    int nextStroke() const { return m_next; }  // == strokeCount() when finished
    bool finished() const { return m_next >= strokeCount(); }
    int mistakesOn(int stroke) const { return m_mistakes.at(stroke); }
    int totalMistakes() const;
    int acceptedCount() const;
    bool wasSkipped(int stroke) const { return m_skipped.at(stroke); }
    // 0 to 100: a stroke written right at once is worth a full share, one
    // written after one or two misses two or one thirds, after a hint or
    // skipped nothing.
    int score() const;

private:
    QList<StrokeLine> m_strokes;
    Leniency m_leniency = Leniency::Standard;
    int m_next = 0;
    QList<int> m_mistakes;
    QList<bool> m_skipped;
    // The accepted strokes as drawn and their models, for the writer's placement.
    QList<StrokeLine> m_acceptedDrawn;
    QList<StrokeLine> m_acceptedModels;
    WriterPlacement m_placement;
};

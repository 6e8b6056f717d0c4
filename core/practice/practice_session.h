#pragma once

#include "practice/stroke_matcher.h"

#include <QList>
#include <QStringList>

// One character being practised stroke by stroke: which stroke comes next,
// every attempt on each stroke, hints, skips and the score at the end.
class PracticeSession {
public:
    // Misses on one stroke after which its hint is due (and again after as many more).
    static constexpr int MissesBeforeHint = 3;

    PracticeSession() = default;
    // names: the strokes' names in writing order (what the checker looks
    // for in each), or empty when unknown.
    PracticeSession(QList<StrokeLine> strokes, Leniency leniency, QStringList names = {});

    struct Attempt {
        int stroke = 0; // the stroke that was expected
        StrokeMatch match;
        bool hintDue = false; // this miss completed another three on the stroke
        StrokeLine drawn;     // as drawn, in the design square
    };

    // What the child did on one stroke.
    struct StrokeRecord {
        QList<Attempt> misses; // the rejected attempts, in order
        StrokeLine written;    // the accepted drawing, as drawn; empty when skipped
        bool hinted = false;   // its hint was shown (after misses or on "提示")
        bool skipped = false;
        // Worth showing the child again: it needed a retry, a hint or a skip.
        bool marked() const { return !misses.isEmpty() || hinted || skipped; }
    };

    // Checks a drawn stroke against the next one: accepted moves on, a miss
    // counts a mistake and the same stroke is expected again. Not after finished().
    Attempt submit(const StrokeLine &drawn);
    // The hint of the next stroke was shown.
    void noteHint();
    // Gives the next stroke up: it counts as written by the program, not by the child.
    void skip();
    void restart();

    const QList<StrokeLine> &strokes() const { return m_strokes; }
    const QStringList &names() const { return m_context.names; }
    Leniency leniency() const { return m_leniency; }
    // Applies from the next attempt on.
    void setLeniency(Leniency leniency) { m_leniency = leniency; }
    int strokeCount() const { return int(m_strokes.size()); }
    int nextStroke() const { return m_next; } // == strokeCount() when finished
    bool finished() const { return m_next >= strokeCount(); }
    const StrokeRecord &record(int stroke) const { return m_records.at(stroke); }
    int mistakesOn(int stroke) const { return int(m_records.at(stroke).misses.size()); }
    int totalMistakes() const;
    int acceptedCount() const;
    bool wasSkipped(int stroke) const { return m_records.at(stroke).skipped; }
    // 0 to 100: a stroke written right at once is worth a full share, one
    // written after one or two misses two or one thirds, after a hint or
    // skipped nothing.
    int score() const;

private:
    QList<StrokeLine> m_strokes;
    Leniency m_leniency = DefaultLeniency;
    MatchContext m_context;
    int m_next = 0;
    QList<StrokeRecord> m_records;
    // The accepted strokes as drawn and their models, for the writer's placement.
    QList<StrokeLine> m_acceptedDrawn;
    QList<StrokeLine> m_acceptedModels;
    WriterPlacement m_placement;
};

#include "practice/practice_session.h"

#include <algorithm>
#include <cmath>

PracticeSession::PracticeSession(QList<StrokeLine> strokes, Leniency leniency, QStringList names)
    : m_strokes(std::move(strokes)), m_leniency(leniency)
{
    if (names.size() == m_strokes.size())
        m_context.names = std::move(names);
    restart();
}

void PracticeSession::restart()
{
    m_next = 0;
    m_records = QList<StrokeRecord>(m_strokes.size());
    m_acceptedDrawn.clear();
    m_acceptedModels.clear();
    m_placement = WriterPlacement();
    m_context.placedStrokes = 0;
    m_context.widthKnown = m_context.heightKnown = false;
}

PracticeSession::Attempt PracticeSession::submit(const StrokeLine &drawn)
{
    Attempt attempt;
    attempt.stroke = m_next;
    attempt.drawn = drawn;
    attempt.match = MatchStroke(m_strokes, m_next, m_placement.toModel(drawn), m_leniency, m_context);
    StrokeRecord &record = m_records[m_next];
    if (attempt.match.verdict == StrokeVerdict::Accepted) {
        record.written = drawn;
        m_acceptedDrawn.append(drawn);
        m_acceptedModels.append(m_strokes[m_next]);
        m_placement = WriterPlacement::fit(m_acceptedModels, m_acceptedDrawn);
        m_context.placedStrokes = int(m_acceptedDrawn.size());
        m_context.widthKnown = m_placement.widthKnown;
        m_context.heightKnown = m_placement.heightKnown;
        ++m_next;
    } else {
        attempt.hintDue = (record.misses.size() + 1) % MissesBeforeHint == 0;
        record.hinted = record.hinted || attempt.hintDue;
        record.misses.append(attempt);
    }
    return attempt;
}

void PracticeSession::noteHint()
{
    if (!finished())
        m_records[m_next].hinted = true;
}

void PracticeSession::skip()
{
    if (finished())
        return;
    m_records[m_next].skipped = true;
    ++m_next;
}

int PracticeSession::totalMistakes() const
{
    int total = 0;
    for (const StrokeRecord &record : m_records)
        total += int(record.misses.size());
    return total;
}

int PracticeSession::acceptedCount() const
{
    return m_next - int(std::count_if(m_records.begin(), m_records.begin() + m_next, [](const StrokeRecord &record) {
               return record.skipped;
           }));
}

int PracticeSession::score() const
{
    if (m_strokes.isEmpty())
        return 0;
    double points = 0;
    for (int s = 0; s < m_next; ++s) {
        if (!m_records[s].skipped)
            points += std::max(0, MissesBeforeHint - mistakesOn(s)) / double(MissesBeforeHint);
    }
    return int(std::lround(100 * points / m_strokes.size()));
}

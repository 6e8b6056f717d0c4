#include "practice/practice_session.h"

#include <algorithm>
#include <cmath>
#include <numeric>

PracticeSession::PracticeSession(QList<StrokeLine> strokes, Leniency leniency, QStringList)
    : m_strokes(std::move(strokes)), m_leniency(leniency)
{
    restart();
}

void PracticeSession::restart()
{
    m_next = 0;
    m_mistakes.fill(0, m_strokes.size());
    m_skipped.fill(false, m_strokes.size());
    m_acceptedDrawn.clear();
    m_acceptedModels.clear();
    m_placement = WriterPlacement();
}

PracticeSession::Attempt PracticeSession::submit(const StrokeLine &drawn)
{
    Attempt attempt;
    attempt.stroke = m_next;
    attempt.match = MatchStroke(m_strokes, m_next, m_placement.toModel(drawn), m_leniency);
    if (attempt.match.verdict == StrokeVerdict::Accepted) {
        m_acceptedDrawn.append(drawn);
        m_acceptedModels.append(m_strokes[m_next]);
        m_placement = WriterPlacement::fit(m_acceptedModels, m_acceptedDrawn);
        ++m_next;
    } else {
        const int misses = ++m_mistakes[m_next];
        attempt.hintDue = misses % MissesBeforeHint == 0;
    }
    return attempt;
}

void PracticeSession::skip()
{
    if (finished())
        return;
    m_skipped[m_next] = true;
    ++m_next;
}

int PracticeSession::totalMistakes() const
{
    return std::accumulate(m_mistakes.begin(), m_mistakes.end(), 0);
}

int PracticeSession::acceptedCount() const
{
    return m_next - int(std::count(m_skipped.begin(), m_skipped.begin() + m_next, true));
}

int PracticeSession::score() const
{
    if (m_strokes.isEmpty())
        return 0;
    double points = 0;
    for (int s = 0; s < m_next; ++s) {
        if (!m_skipped[s])
            points += std::max(0, MissesBeforeHint - m_mistakes[s]) / double(MissesBeforeHint);
    }
    return int(std::lround(100 * points / m_strokes.size()));
}

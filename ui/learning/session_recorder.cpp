#include "learning/session_recorder.h"

#include "practice/practice_panel.h"

SessionRecorder::SessionRecorder(QObject *parent) : QObject(parent) {}

void SessionRecorder::setRecord(LearningRecord *record)
{
    m_record = record;
    m_open.clear();
    m_failed = false;
}

void SessionRecorder::setLearner(const QString &learner)
{
    if (learner != m_learner)
        m_open.clear();
    m_learner = learner;
    m_failed = false;
}

std::optional<qint64> SessionRecorder::sessionOf(const PracticePanel &panel)
{
    if (!m_record || m_record->readOnly() || m_learner.isEmpty() || m_failed)
        return std::nullopt;
    if (const auto open = m_open.constFind(&panel); open != m_open.cend())
        return *open;
    const std::optional<qint64> begun = m_record->beginSession(
        m_learner, panel.character(), panel.recordedMode(), panel.session().leniency(), QDateTime::currentDateTime());
    if (!begun) {
        fault();
        return std::nullopt;
    }
    m_open.insert(&panel, *begun);
    return begun;
}

void SessionRecorder::fault()
{
    m_failed = true;
    m_open.clear();
    if (m_sayFault)
        m_sayFault(tr("%1\n练习照常进行，但不再记录。").arg(m_record->lastError()));
}

void SessionRecorder::strokeTried(const PracticePanel &panel, int stroke, const StrokeMatch &match,
                                  const StrokeLine &ink)
{
    const std::optional<qint64> session = sessionOf(panel);
    if (!session)
        return;
    StrokeTry tried;
    tried.stroke = stroke;
    tried.verdict = match.verdict;
    tried.laterStroke = match.laterStroke;
    tried.at = QDateTime::currentDateTime();
    tried.ink = ink;
    if (!m_record->recordTry(*session, tried))
        fault();
}

void SessionRecorder::strokeHinted(const PracticePanel &panel, int stroke)
{
    const std::optional<qint64> session = sessionOf(panel);
    if (session && !m_record->recordHint(*session, stroke, QDateTime::currentDateTime()))
        fault();
}

void SessionRecorder::strokeSkipped(const PracticePanel &panel, int stroke)
{
    const std::optional<qint64> session = sessionOf(panel);
    if (session && !m_record->recordSkip(*session, stroke, QDateTime::currentDateTime()))
        fault();
}

void SessionRecorder::sessionFinished(const PracticePanel &panel)
{
    const std::optional<qint64> session = sessionOf(panel);
    if (!session)
        return;
    m_open.remove(&panel);
    const std::optional<SessionOutcome> outcome = m_record->finishSession(*session, QDateTime::currentDateTime());
    if (!outcome) {
        fault();
        return;
    }
    emit sessionRecorded(&panel, *outcome);
}

void SessionRecorder::sessionAbandoned(const PracticePanel &panel)
{
    // Left unfinished in the record: begun, tried, never graded.
    m_open.remove(&panel);
}

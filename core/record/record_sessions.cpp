// Recording practice sessions and grading them.
#include "record/learning_record.h"

#include "record/ink_codec.h"
#include "record/record_change.h"
#include "record/record_days.h"

namespace {

enum EventKind { TryEvent = 0, HintEvent = 1, SkipEvent = 2 };

} // namespace

std::optional<qint64> LearningRecord::beginSession(const QString &learner, const QString &character, PracticeMode mode,
                                                   Leniency leniency, const QDateTime &at)
{
    RecordChange change(*this, QStringLiteral("record the practice of %1").arg(character));
    const QVariant id =
        change.value(QStringLiteral("SELECT id FROM learners WHERE name = ? AND removed_at IS NULL"), {learner});
    if (!id.isValid()) {
        change.refuse(QStringLiteral("there is no learner named '%1'").arg(learner));
        return std::nullopt;
    }
    QSqlQuery inserted;
    change.run(
        QStringLiteral("INSERT INTO sessions(learner_id, character, mode, leniency, started_at) VALUES(?, ?, ?, ?, ?)"),
        {id, character, int(mode), int(leniency), at.toMSecsSinceEpoch()}, &inserted);
    const QVariant session = inserted.lastInsertId();
    if (!change.commit())
        return std::nullopt;
    return session.toLongLong();
}

namespace {

// Adds one event to an open session, numbered after the ones before it.
bool addEvent(RecordChange &change, qint64 session, EventKind kind, int stroke, const QVariant &verdict,
              const QVariant &later, const QDateTime &at, const QVariant &ink)
{
    const QVariant finished =
        change.value(QStringLiteral("SELECT finished_at IS NOT NULL FROM sessions WHERE id = ?"), {session});
    if (!finished.isValid())
        return change.refuse(QStringLiteral("there is no session %1").arg(session));
    if (finished.toBool())
        return change.refuse(QStringLiteral("session %1 is finished").arg(session));
    const QVariant seq =
        change.value(QStringLiteral("SELECT coalesce(max(seq) + 1, 0) FROM events WHERE session_id = ?"), {session});
    change.run(QStringLiteral("INSERT INTO events(session_id, seq, kind, stroke, verdict, later, at, ink) VALUES(?, ?, "
                              "?, ?, ?, ?, ?, ?)"),
               {session, seq, int(kind), stroke, verdict, later, at.toMSecsSinceEpoch(), ink});
    return change.commit();
}

} // namespace

bool LearningRecord::recordTry(qint64 session, const StrokeTry &stroke)
{
    RecordChange change(*this, QStringLiteral("record a stroke"));
    const QVariant inkSetting = change.value(QStringLiteral("SELECT value FROM meta WHERE key = 'ink'"));
    const bool keepInk = !inkSetting.isValid() || inkSetting.toString() != QLatin1String("off");
    return addEvent(change, session, TryEvent, stroke.stroke, int(stroke.verdict),
                    stroke.laterStroke >= 0 ? QVariant(stroke.laterStroke) : QVariant(), stroke.at,
                    keepInk ? QVariant(EncodeInk(stroke.ink)) : QVariant());
}

bool LearningRecord::recordHint(qint64 session, int stroke, const QDateTime &at)
{
    RecordChange change(*this, QStringLiteral("record a hint"));
    return addEvent(change, session, HintEvent, stroke, QVariant(), QVariant(), at, QVariant());
}

bool LearningRecord::recordSkip(qint64 session, int stroke, const QDateTime &at)
{
    RecordChange change(*this, QStringLiteral("record a skipped stroke"));
    return addEvent(change, session, SkipEvent, stroke, QVariant(), QVariant(), at, QVariant());
}

std::optional<SessionOutcome> LearningRecord::finishSession(qint64 session, const QDateTime &at)
{
    RecordChange change(*this, QStringLiteral("finish the session"));
    QSqlQuery row;
    change.run(
        QStringLiteral(
            "SELECT learner_id, character, mode, started_at, finished_at IS NOT NULL FROM sessions WHERE id = ?"),
        {session}, &row);
    if (!change.ok())
        return std::nullopt;
    if (!row.next()) {
        change.refuse(QStringLiteral("there is no session %1").arg(session));
        return std::nullopt;
    }
    const QVariant learner = row.value(0);
    const QString character = row.value(1).toString();
    const auto mode = PracticeMode(row.value(2).toInt());
    const qint64 startDay = RecordDayOfMs(row.value(3).toLongLong());
    if (row.value(4).toBool()) {
        change.refuse(QStringLiteral("session %1 is finished already").arg(session));
        return std::nullopt;
    }
    row.finish();

    SessionMistakes mistakes;
    change.run(
        QStringLiteral(
            "SELECT kind, count(*) FROM events WHERE session_id = ? AND (kind <> 0 OR verdict <> 0) GROUP BY kind"),
        {session}, &row);
    while (row.next()) {
        const int count = row.value(1).toInt();
        switch (row.value(0).toInt()) {
        case TryEvent: mistakes.misses = count; break;
        case HintEvent: mistakes.hints = count; break;
        case SkipEvent: mistakes.skips = count; break;
        }
    }
    SessionOutcome outcome;
    outcome.grade = GradeSession(mode, mistakes);
    const qint64 day = RecordDay(at);

    change.run(QStringLiteral("INSERT INTO memory(learner_id, character, first_met, due) VALUES(?, ?, ?, ?) "
                              "ON CONFLICT DO NOTHING"),
               {learner, character, startDay, startDay + 1});
    change.run(
        QStringLiteral("INSERT INTO stroke_misses(learner_id, character, stroke, misses) "
                       "SELECT ?, ?, stroke, count(*) FROM events WHERE session_id = ? AND kind = 0 AND verdict <> 0 "
                       "GROUP BY stroke ORDER BY stroke "
                       "ON CONFLICT DO UPDATE SET misses = misses + excluded.misses"),
        {learner, character, session});
    change.run(QStringLiteral("SELECT first_met, stability, difficulty, last_review, due, learned FROM memory "
                              "WHERE learner_id = ? AND character = ?"),
               {learner, character}, &row);
    if (!change.ok() || !row.next())
        return std::nullopt;
    const qint64 firstMet = row.value(0).toLongLong();
    const bool known = !row.value(1).isNull();
    const Fsrs::MemoryState before{row.value(1).toDouble(), row.value(2).toDouble()};
    const qint64 lastReview = row.value(3).toLongLong();
    qint64 due = row.value(4).toLongLong();
    const bool learnedBefore = !row.value(5).isNull();
    row.finish();

    // One review a day moves the schedule: the model's intervals are whole
    // days, and writing a character again at once says little of memory.
    if (outcome.grade && (!known || lastReview < day)) {
        const Fsrs::MemoryState after = known ? Fsrs::NextState(before, double(day - lastReview), *outcome.grade)
                                              : Fsrs::FirstState(*outcome.grade);
        due = day + Fsrs::ScheduledDays(after.stability);
        outcome.rescheduled = true;
        change.run(QStringLiteral("UPDATE memory SET stability = ?, difficulty = ?, last_review = ?, due = ?, "
                                  "reviews = reviews + 1, lapses = lapses + ? WHERE learner_id = ? AND character = ?"),
                   {after.stability, after.difficulty, day, due, *outcome.grade == Fsrs::Grade::Again ? 1 : 0, learner,
                    character});
    }
    if (outcome.grade == Fsrs::Grade::Good && !learnedBefore && day > firstMet)
        change.run(QStringLiteral("UPDATE memory SET learned = ? WHERE learner_id = ? AND character = ?"),
                   {day, learner, character});
    change.run(QStringLiteral("UPDATE memory SET misses = misses + ? WHERE learner_id = ? AND character = ?"),
               {mistakes.misses, learner, character});
    change.run(
        QStringLiteral("UPDATE sessions SET finished_at = ?, grade = ?, misses = ?, hints = ?, skips = ? WHERE id = ?"),
        {at.toMSecsSinceEpoch(), outcome.grade ? QVariant(int(*outcome.grade)) : QVariant(), mistakes.misses,
         mistakes.hints, mistakes.skips, session});
    if (!change.commit())
        return std::nullopt;
    outcome.due = QDate::fromJulianDay(due);
    return outcome;
}

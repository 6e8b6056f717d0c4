// Today's queue, a learner's report and a class overview.
#include "record/learning_record.h"

#include "characterinfo/character_info.h"
#include "record/record_change.h"
#include "record/record_days.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

constexpr qint64 MsPerDay = 24 * 60 * 60 * 1000;

// Characters first by the count, then by the character, for a stable order.
QList<QPair<QString, int>> mostFirst(const QHash<QString, int> &counts, int length)
{
    QList<QPair<QString, int>> list;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        list.append({it.key(), it.value()});
    std::sort(list.begin(), list.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    if (list.size() > length)
        list.resize(length);
    return list;
}

// The start of the local day `days` before today's, in milliseconds.
qint64 startOfDayBefore(const QDateTime &now, int days)
{
    return QDateTime(now.toLocalTime().date().addDays(-days), QTime(0, 0)).toMSecsSinceEpoch();
}

// Sessions from memory in the last 30 days and their share not graded again.
std::pair<int, std::optional<double>> retention(RecordChange &reading, const QVariant &learner, const QDateTime &now)
{
    QSqlQuery rows;
    reading.run(QStringLiteral("SELECT count(*), sum(grade > 1) FROM sessions WHERE learner_id = ? AND started_at >= ? "
                               "AND started_at <= ? AND grade IS NOT NULL"),
                {learner, startOfDayBefore(now, 29), now.toMSecsSinceEpoch()}, &rows);
    if (!rows.next() || rows.value(0).toInt() == 0)
        return {0, std::nullopt};
    return {rows.value(0).toInt(), rows.value(1).toDouble() / rows.value(0).toDouble()};
}

} // namespace

std::optional<QList<QueueEntry>> LearningRecord::todaysQueue(const QString &learner, const QDateTime &now) const
{
    RecordChange reading(*this, QStringLiteral("read today's queue of '%1'").arg(learner), RecordChange::Kind::Read);
    QSqlQuery rows;
    reading.run(QStringLiteral("SELECT id, new_per_day FROM learners WHERE name = ? AND removed_at IS NULL"), {learner},
                &rows);
    if (!reading.ok())
        return std::nullopt;
    if (!rows.next()) {
        reading.refuse(QStringLiteral("there is no learner named '%1'").arg(learner));
        return std::nullopt;
    }
    const QVariant id = rows.value(0);
    const int newPerDay = rows.value(1).toInt();
    const qint64 today = RecordDay(now);

    QList<QueueEntry> queue;
    reading.run(
        QStringLiteral("SELECT character, due FROM memory WHERE learner_id = ? AND due <= ? ORDER BY due, character"),
        {id, today}, &rows);
    while (rows.next())
        queue.append({rows.value(0).toString(), false, QDate::fromJulianDay(rows.value(1).toLongLong())});

    const int metToday =
        reading.value(QStringLiteral("SELECT count(*) FROM memory WHERE learner_id = ? AND first_met = ?"), {id, today})
            .toInt();
    int room = newPerDay - metToday;
    if (room > 0) {
        QSet<QString> met;
        reading.run(QStringLiteral("SELECT character FROM memory WHERE learner_id = ?"), {id}, &rows);
        while (rows.next())
            met.insert(rows.value(0).toString());
        reading.run(QStringLiteral("SELECT l.text FROM learner_lessons c JOIN lessons l ON l.id = c.lesson_id "
                                   "WHERE c.learner_id = ? ORDER BY c.position"),
                    {id}, &rows);
        while (room > 0 && rows.next()) {
            for (const QChar ch : LessonCharacters(rows.value(0).toString())) {
                if (room == 0)
                    break;
                if (met.contains(QString(ch)))
                    continue;
                met.insert(QString(ch));
                queue.append({QString(ch), true, QDate()});
                --room;
            }
        }
    }
    if (!reading.commit())
        return std::nullopt;
    return queue;
}

std::optional<LearnerReport> LearningRecord::report(const QString &learner, const QDateTime &now, int recentDays,
                                                    int listLength) const
{
    RecordChange reading(*this, QStringLiteral("read the report of '%1'").arg(learner), RecordChange::Kind::Read);
    const QVariant id = reading.value(QStringLiteral("SELECT id FROM learners WHERE name = ?"), {learner});
    if (!id.isValid()) {
        reading.refuse(QStringLiteral("there is no learner named '%1'").arg(learner));
        return std::nullopt;
    }
    const qint64 today = RecordDay(now);
    LearnerReport report;
    QSqlQuery rows;

    reading.run(
        QStringLiteral(
            "SELECT character, due, learned, misses FROM memory WHERE learner_id = ? ORDER BY learned, character"),
        {id}, &rows);
    QHash<QString, int> missedCharacters;
    while (rows.next()) {
        ++report.charactersMet;
        const qint64 due = rows.value(1).toLongLong();
        report.dueToday += due <= today;
        report.dueThisWeek += due <= today + 6;
        if (!rows.value(2).isNull() && rows.value(2).toLongLong() <= today)
            report.learned.append(rows.value(0).toString());
        if (rows.value(3).toInt() > 0)
            missedCharacters.insert(rows.value(0).toString(), rows.value(3).toInt());
    }
    report.mostMissedCharacters = mostFirst(missedCharacters, listLength);

    std::tie(report.reviews30, report.retention30) = retention(reading, id, now);

    // Practice time: from each session's start to its end, by the day it began.
    const qint64 firstDay = today - recentDays + 1;
    QList<int> seconds(recentDays, 0);
    reading.run(QStringLiteral("SELECT started_at, finished_at - started_at FROM sessions WHERE learner_id = ? "
                               "AND started_at >= ? AND started_at <= ? AND finished_at IS NOT NULL"),
                {id, startOfDayBefore(now, recentDays - 1), now.toMSecsSinceEpoch()}, &rows);
    while (rows.next()) {
        const qint64 day = RecordDayOfMs(rows.value(0).toLongLong());
        if (day >= firstDay && day <= today)
            seconds[day - firstDay] += int(std::clamp<qint64>(rows.value(1).toLongLong(), 0, MsPerDay) / 1000);
    }
    for (int i = 0; i < recentDays; ++i)
        report.secondsPerDay.append({QDate::fromJulianDay(firstDay + i), seconds[i]});

    // Strokes by name: the same stroke (横折钩) in different characters counts together.
    QHash<QString, int> missedStrokes;
    reading.run(QStringLiteral("SELECT character, stroke, misses FROM stroke_misses WHERE learner_id = ?"), {id},
                &rows);
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    while (rows.next()) {
        const CharacterInfo *info = table.find(rows.value(0).toString());
        const int stroke = rows.value(1).toInt();
        if (info && stroke < info->strokeNames.size())
            missedStrokes[info->strokeNames.at(stroke)] += rows.value(2).toInt();
    }
    report.mostMissedStrokes = mostFirst(missedStrokes, listLength);
    if (!reading.commit())
        return std::nullopt;
    return report;
}

std::optional<QList<ClassOverviewRow>> LearningRecord::classOverview(const QString &className,
                                                                     const QDateTime &now) const
{
    RecordChange reading(*this, QStringLiteral("read the class overview"), RecordChange::Kind::Read);
    const qint64 today = RecordDay(now);
    QSqlQuery learners;
    reading.run(
        className.isEmpty()
            ? QStringLiteral("SELECT id, name, class FROM learners WHERE removed_at IS NULL ORDER BY class, name")
            : QStringLiteral(
                "SELECT id, name, class FROM learners WHERE removed_at IS NULL AND class = ? ORDER BY name"),
        className.isEmpty() ? QVariantList() : QVariantList{className}, &learners);
    QList<ClassOverviewRow> overview;
    QSqlQuery rows;
    while (learners.next()) {
        const QVariant id = learners.value(0);
        ClassOverviewRow row;
        row.learner = learners.value(1).toString();
        row.className = learners.value(2).toString();
        reading.run(QStringLiteral("SELECT sum(learned <= ?), sum(due <= ?) FROM memory WHERE learner_id = ?"),
                    {today, today, id}, &rows);
        if (rows.next()) {
            row.learned = rows.value(0).toInt();
            row.dueToday = rows.value(1).toInt();
        }
        row.retention30 = retention(reading, id, now).second;
        reading.run(QStringLiteral("SELECT character FROM memory WHERE learner_id = ? AND misses > 0 "
                                   "ORDER BY misses DESC, character LIMIT 3"),
                    {id}, &rows);
        while (rows.next())
            row.mostMissed.append(rows.value(0).toString());
        overview.append(row);
    }
    if (!reading.commit())
        return std::nullopt;
    return overview;
}

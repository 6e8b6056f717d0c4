// Export and import of learners, exactly as recorded.
#include "record/learning_record.h"

#include "record/record_change.h"

#include <QJsonArray>
#include <array>

namespace {

const QString Format = QStringLiteral("qinghe-learning-record");
constexpr int FormatVersion = 1;

const std::array<const char *, 3> EventKindNames = {"try", "hint", "skip"};
constexpr int VerdictCount = int(StrokeVerdict::Short) + 1;

// A day number as a date, or null.
QJsonValue dayValue(const QVariant &day)
{
    return day.isNull() ? QJsonValue() : QJsonValue(QDate::fromJulianDay(day.toLongLong()).toString(Qt::ISODate));
}

QVariant dayFrom(const QJsonValue &value, bool *ok)
{
    if (value.isNull())
        return QVariant(QMetaType::fromType<qint64>());
    const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
    *ok = *ok && date.isValid();
    return date.toJulianDay();
}

QJsonValue numberValue(const QVariant &value)
{
    if (value.isNull())
        return QJsonValue();
    return value.typeId() == QMetaType::Double ? QJsonValue(value.toDouble()) : QJsonValue(value.toLongLong());
}

QVariant numberFrom(const QJsonValue &value, bool *ok)
{
    if (value.isNull())
        return QVariant(QMetaType::fromType<qint64>());
    *ok = *ok && value.isDouble();
    return value.toVariant();
}

template <std::size_t N>
QJsonValue nameOf(const std::array<const char *, N> &names, const QVariant &value)
{
    if (value.isNull())
        return QJsonValue();
    return QLatin1String(names.at(std::size_t(value.toInt())));
}

template <std::size_t N>
QVariant indexOf(const std::array<const char *, N> &names, const QJsonValue &value, bool *ok)
{
    if (value.isNull())
        return QVariant(QMetaType::fromType<int>());
    for (std::size_t i = 0; i < N; ++i) {
        if (value.toString() == QLatin1String(names[i]))
            return int(i);
    }
    *ok = false;
    return QVariant();
}

// The command line's words of a list of choices, by the value's number.
template <typename Value, std::size_t N>
std::array<const char *, N> wordsOf(const Choice<Value> (&choices)[N])
{
    std::array<const char *, N> words{};
    for (const Choice<Value> &choice : choices)
        words.at(std::size_t(choice.value)) = choice.word;
    return words;
}

// By the grade's number: 0 is none.
std::array<const char *, 5> gradeNames()
{
    return {"", GradeName(Fsrs::Grade::Again), GradeName(Fsrs::Grade::Hard), GradeName(Fsrs::Grade::Good),
            GradeName(Fsrs::Grade::Easy)};
}

std::array<const char *, VerdictCount> verdictNames()
{
    std::array<const char *, VerdictCount> names{};
    for (int v = 0; v < VerdictCount; ++v)
        names[v] = VerdictName(StrokeVerdict(v));
    return names;
}

} // namespace

std::optional<QJsonObject> LearningRecord::exportLearners(const QStringList &names) const
{
    RecordChange reading(*this, QStringLiteral("export the learners"), RecordChange::Kind::Read);
    QSqlQuery learners;
    reading.run(QStringLiteral("SELECT id, name, class, new_per_day, removed_at FROM learners ORDER BY name"), {},
                &learners);
    QJsonArray learnerList;
    QStringList lessonTitles;
    QStringList found;
    QSqlQuery rows;
    QSqlQuery events;
    while (learners.next()) {
        const QString name = learners.value(1).toString();
        if (!names.isEmpty() && !names.contains(name))
            continue;
        found.append(name);
        const QVariant id = learners.value(0);
        QJsonObject learner{{"name", name},
                            {"class", learners.value(2).toString()},
                            {"newPerDay", learners.value(3).toInt()},
                            {"removed", numberValue(learners.value(4))}};

        QJsonArray lessons;
        reading.run(QStringLiteral("SELECT l.title FROM learner_lessons c JOIN lessons l ON l.id = c.lesson_id "
                                   "WHERE c.learner_id = ? ORDER BY c.position"),
                    {id}, &rows);
        while (rows.next()) {
            lessons.append(rows.value(0).toString());
            if (!lessonTitles.contains(rows.value(0).toString()))
                lessonTitles.append(rows.value(0).toString());
        }
        learner.insert("lessons", lessons);

        QJsonArray memory;
        reading.run(
            QStringLiteral("SELECT character, first_met, stability, difficulty, last_review, due, reviews, lapses, "
                           "misses, learned FROM memory WHERE learner_id = ? ORDER BY character"),
            {id}, &rows);
        while (rows.next()) {
            memory.append(QJsonObject{{"char", rows.value(0).toString()},
                                      {"firstMet", dayValue(rows.value(1))},
                                      {"stability", numberValue(rows.value(2))},
                                      {"difficulty", numberValue(rows.value(3))},
                                      {"lastReview", dayValue(rows.value(4))},
                                      {"due", dayValue(rows.value(5))},
                                      {"reviews", rows.value(6).toInt()},
                                      {"lapses", rows.value(7).toInt()},
                                      {"misses", rows.value(8).toInt()},
                                      {"learned", dayValue(rows.value(9))}});
        }
        learner.insert("memory", memory);

        QJsonArray sessions;
        reading.run(
            QStringLiteral("SELECT id, character, mode, leniency, started_at, finished_at, grade, misses, hints, skips "
                           "FROM sessions WHERE learner_id = ? ORDER BY started_at, id"),
            {id}, &rows);
        while (rows.next()) {
            QJsonObject session{{"char", rows.value(1).toString()},
                                {"mode", nameOf(wordsOf(PracticeModes), rows.value(2))},
                                {"leniency", nameOf(wordsOf(Leniencies), rows.value(3))},
                                {"started", numberValue(rows.value(4))},
                                {"finished", numberValue(rows.value(5))},
                                {"grade", nameOf(gradeNames(), rows.value(6))},
                                {"misses", rows.value(7).toInt()},
                                {"hints", rows.value(8).toInt()},
                                {"skips", rows.value(9).toInt()}};
            QJsonArray eventList;
            reading.run(
                QStringLiteral(
                    "SELECT kind, stroke, verdict, later, at, ink FROM events WHERE session_id = ? ORDER BY seq"),
                {rows.value(0)}, &events);
            while (events.next()) {
                eventList.append(QJsonObject{
                    {"kind", nameOf(EventKindNames, events.value(0))},
                    {"stroke", events.value(1).toInt()},
                    {"verdict", nameOf(verdictNames(), events.value(2))},
                    {"later", numberValue(events.value(3))},
                    {"at", numberValue(events.value(4))},
                    {"ink", events.value(5).isNull()
                                ? QJsonValue()
                                : QJsonValue(QString::fromLatin1(events.value(5).toByteArray().toBase64()))}});
            }
            session.insert("events", eventList);
            sessions.append(session);
        }
        learner.insert("sessions", sessions);
        learnerList.append(learner);
    }
    for (const QString &name : names) {
        if (!found.contains(name)) {
            reading.refuse(QStringLiteral("there is no learner named '%1'").arg(name));
            return std::nullopt;
        }
    }

    QJsonArray lessonList;
    reading.run(QStringLiteral("SELECT title, text FROM lessons ORDER BY id"), {}, &rows);
    while (rows.next()) {
        if (names.isEmpty() || lessonTitles.contains(rows.value(0).toString()))
            lessonList.append(QJsonObject{{"title", rows.value(0).toString()}, {"text", rows.value(1).toString()}});
    }
    if (!reading.commit())
        return std::nullopt;
    return QJsonObject{
        {"format", Format}, {"version", FormatVersion}, {"lessons", lessonList}, {"learners", learnerList}};
}

bool LearningRecord::importLearners(const QJsonObject &exported)
{
    RecordChange change(*this, QStringLiteral("import the learners"));
    if (exported.value("format").toString() != Format)
        return change.refuse(QStringLiteral("the file is not an export of a learning record"));
    if (exported.value("version").toInt() > FormatVersion)
        return change.refuse(QStringLiteral("the export was made by a newer version of qinghe (format %1)")
                                 .arg(exported.value("version").toInt()));
    bool ok = true;
    for (const QJsonValue &value : exported.value("lessons").toArray()) {
        const QString title = value["title"].toString();
        const QString text = value["text"].toString();
        const QVariant existing = change.value(QStringLiteral("SELECT text FROM lessons WHERE title = ?"), {title});
        if (existing.isValid() && existing.toString() != text)
            return change.refuse(
                QStringLiteral("the lesson '%1' is in the record already with another text").arg(title));
        if (!existing.isValid())
            change.run(QStringLiteral("INSERT INTO lessons(title, text) VALUES(?, ?)"), {title, text});
    }
    QSqlQuery inserted;
    for (const QJsonValue &learnerValue : exported.value("learners").toArray()) {
        const QJsonObject learner = learnerValue.toObject();
        const QString name = learner["name"].toString();
        if (name.isEmpty())
            return change.refuse(QStringLiteral("a learner of the export has no name"));
        if (change.value(QStringLiteral("SELECT 1 FROM learners WHERE name = ?"), {name}).isValid())
            return change.refuse(QStringLiteral("there is a learner named '%1' in the record already").arg(name));
        change.run(
            QStringLiteral("INSERT INTO learners(name, class, new_per_day, removed_at) VALUES(?, ?, ?, ?)"),
            {name, learner["class"].toString(), learner["newPerDay"].toInt(10), numberFrom(learner["removed"], &ok)},
            &inserted);
        const QVariant id = inserted.lastInsertId();
        int position = 0;
        for (const QJsonValue &title : learner["lessons"].toArray()) {
            change.run(QStringLiteral("INSERT INTO learner_lessons(learner_id, position, lesson_id) "
                                      "SELECT ?, ?, id FROM lessons WHERE title = ?"),
                       {id, position++, title.toString()}, &inserted);
            ok = ok && inserted.numRowsAffected() == 1;
        }
        for (const QJsonValue &value : learner["memory"].toArray()) {
            const QJsonObject m = value.toObject();
            change.run(QStringLiteral(
                           "INSERT INTO memory(learner_id, character, first_met, stability, difficulty, last_review, "
                           "due, reviews, lapses, misses, learned) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {id, m["char"].toString(), dayFrom(m["firstMet"], &ok), numberFrom(m["stability"], &ok),
                        numberFrom(m["difficulty"], &ok), dayFrom(m["lastReview"], &ok), dayFrom(m["due"], &ok),
                        m["reviews"].toInt(), m["lapses"].toInt(), m["misses"].toInt(), dayFrom(m["learned"], &ok)});
        }
        for (const QJsonValue &value : learner["sessions"].toArray()) {
            const QJsonObject s = value.toObject();
            change.run(
                QStringLiteral("INSERT INTO sessions(learner_id, character, mode, leniency, started_at, finished_at, "
                               "grade, misses, hints, skips) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, s["char"].toString(), indexOf(wordsOf(PracticeModes), s["mode"], &ok),
                 indexOf(wordsOf(Leniencies), s["leniency"], &ok), numberFrom(s["started"], &ok),
                 numberFrom(s["finished"], &ok), indexOf(gradeNames(), s["grade"], &ok), s["misses"].toInt(),
                 s["hints"].toInt(), s["skips"].toInt()},
                &inserted);
            const QVariant session = inserted.lastInsertId();
            int seq = 0;
            for (const QJsonValue &eventValue : s["events"].toArray()) {
                const QJsonObject e = eventValue.toObject();
                const QVariant ink = e["ink"].isNull()
                                         ? QVariant(QMetaType::fromType<QByteArray>())
                                         : QVariant(QByteArray::fromBase64(e["ink"].toString().toLatin1()));
                change.run(QStringLiteral("INSERT INTO events(session_id, seq, kind, stroke, verdict, later, at, ink) "
                                          "VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
                           {session, seq++, indexOf(EventKindNames, e["kind"], &ok), e["stroke"].toInt(),
                            indexOf(verdictNames(), e["verdict"], &ok), numberFrom(e["later"], &ok),
                            numberFrom(e["at"], &ok), ink});
            }
        }
        // The misses by stroke are those of the finished sessions, as finishing counts them.
        change.run(
            QStringLiteral("INSERT INTO stroke_misses(learner_id, character, stroke, misses) "
                           "SELECT s.learner_id, s.character, e.stroke, count(*) FROM sessions s "
                           "JOIN events e ON e.session_id = s.id WHERE s.learner_id = ? AND s.finished_at IS NOT NULL "
                           "AND e.kind = 0 AND e.verdict <> 0 GROUP BY s.character, e.stroke"),
            {id});
        if (!ok)
            return change.refuse(
                QStringLiteral("the learner '%1' of the export has a value that cannot be read").arg(name));
    }
    return change.commit();
}

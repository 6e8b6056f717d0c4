// Learners and lessons in the learning record.
#include "record/learning_record.h"

#include "record/record_change.h"

#include <QDateTime>

QList<Learner> LearningRecord::learners(bool withRemoved) const
{
    RecordChange reading(*this, QStringLiteral("list the learners"), RecordChange::Kind::Read);
    QSqlQuery rows;
    QList<Learner> list;
    reading.run(
        QStringLiteral("SELECT id, name, class, new_per_day, removed_at IS NOT NULL FROM learners ORDER BY name"), {},
        &rows);
    QSqlQuery lessons;
    while (rows.next()) {
        if (!withRemoved && rows.value(4).toBool())
            continue;
        Learner learner{
            rows.value(1).toString(), rows.value(2).toString(), rows.value(3).toInt(), {}, rows.value(4).toBool()};
        reading.run(QStringLiteral("SELECT l.title FROM learner_lessons c JOIN lessons l ON l.id = c.lesson_id "
                                   "WHERE c.learner_id = ? ORDER BY c.position"),
                    {rows.value(0)}, &lessons);
        while (lessons.next())
            learner.lessons.append(lessons.value(0).toString());
        list.append(learner);
    }
    return list;
}

std::optional<Learner> LearningRecord::learner(const QString &name) const
{
    for (const Learner &learner : learners(true)) {
        if (learner.name == name)
            return learner;
    }
    fail(QStringLiteral("find the learner"), QStringLiteral("there is no learner named '%1'").arg(name));
    return std::nullopt;
}

bool LearningRecord::addLearner(const QString &name, const QString &className)
{
    RecordChange change(*this, QStringLiteral("add the learner '%1'").arg(name));
    if (name.trimmed().isEmpty())
        return change.refuse(QStringLiteral("a learner needs a name"));
    const QVariant removed = change.value(QStringLiteral("SELECT removed_at FROM learners WHERE name = ?"), {name});
    if (removed.isValid())
        return change.refuse(removed.isNull() ? QStringLiteral("there is a learner of that name already")
                                              : QStringLiteral("a removed learner has that name; restore them, or "
                                                               "delete them for good first"));
    change.run(QStringLiteral("INSERT INTO learners(name, class) VALUES(?, ?)"), {name, className});
    return change.commit();
}

bool LearningRecord::renameLearner(const QString &name, const QString &newName)
{
    RecordChange change(*this, QStringLiteral("rename the learner '%1'").arg(name));
    if (newName.trimmed().isEmpty())
        return change.refuse(QStringLiteral("a learner needs a name"));
    if (change.value(QStringLiteral("SELECT 1 FROM learners WHERE name = ?"), {newName}).isValid())
        return change.refuse(QStringLiteral("there is a learner named '%1' already").arg(newName));
    QSqlQuery done;
    change.run(QStringLiteral("UPDATE learners SET name = ? WHERE name = ? AND removed_at IS NULL"), {newName, name},
               &done);
    if (change.ok() && done.numRowsAffected() == 0)
        return change.refuse(QStringLiteral("there is no learner named '%1'").arg(name));
    return change.commit();
}

namespace {

// Runs an update of one learner's row, or refuses when there is no such learner.
bool updateLearner(RecordChange &change, const QString &sql, const QVariantList &values, const QString &name)
{
    QSqlQuery done;
    change.run(sql, values, &done);
    if (change.ok() && done.numRowsAffected() == 0)
        return change.refuse(QStringLiteral("there is no learner named '%1'").arg(name));
    return change.commit();
}

} // namespace

bool LearningRecord::setLearnerClass(const QString &name, const QString &className)
{
    RecordChange change(*this, QStringLiteral("set the class of '%1'").arg(name));
    return updateLearner(change, QStringLiteral("UPDATE learners SET class = ? WHERE name = ? AND removed_at IS NULL"),
                         {className, name}, name);
}

bool LearningRecord::setNewPerDay(const QString &name, int count)
{
    RecordChange change(*this, QStringLiteral("set the new characters a day of '%1'").arg(name));
    if (count < 0 || count > 1000)
        return change.refuse(QStringLiteral("new characters a day must be 0 to 1000"));
    return updateLearner(change,
                         QStringLiteral("UPDATE learners SET new_per_day = ? WHERE name = ? AND removed_at IS NULL"),
                         {count, name}, name);
}

bool LearningRecord::setLearnerLessons(const QString &name, const QStringList &titles)
{
    RecordChange change(*this, QStringLiteral("choose the lessons of '%1'").arg(name));
    const QVariant id =
        change.value(QStringLiteral("SELECT id FROM learners WHERE name = ? AND removed_at IS NULL"), {name});
    if (!id.isValid())
        return change.refuse(QStringLiteral("there is no learner named '%1'").arg(name));
    change.run(QStringLiteral("DELETE FROM learner_lessons WHERE learner_id = ?"), {id});
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const QVariant lesson = change.value(QStringLiteral("SELECT id FROM lessons WHERE title = ?"), {titles[i]});
        if (!lesson.isValid())
            return change.refuse(QStringLiteral("there is no lesson titled '%1'").arg(titles[i]));
        change.run(QStringLiteral("INSERT INTO learner_lessons(learner_id, position, lesson_id) VALUES(?, ?, ?)"),
                   {id, i, lesson});
    }
    return change.commit();
}

bool LearningRecord::removeLearner(const QString &name)
{
    RecordChange change(*this, QStringLiteral("remove the learner '%1'").arg(name));
    return updateLearner(change,
                         QStringLiteral("UPDATE learners SET removed_at = ? WHERE name = ? AND removed_at IS NULL"),
                         {QDateTime::currentMSecsSinceEpoch(), name}, name);
}

bool LearningRecord::restoreLearner(const QString &name)
{
    RecordChange change(*this, QStringLiteral("restore the learner '%1'").arg(name));
    QSqlQuery done;
    change.run(QStringLiteral("UPDATE learners SET removed_at = NULL WHERE name = ? AND removed_at IS NOT NULL"),
               {name}, &done);
    if (change.ok() && done.numRowsAffected() == 0)
        return change.refuse(QStringLiteral("there is no removed learner named '%1'").arg(name));
    return change.commit();
}

bool LearningRecord::deleteLearner(const QString &name)
{
    RecordChange change(*this, QStringLiteral("delete the learner '%1'").arg(name));
    QSqlQuery done;
    change.run(QStringLiteral("DELETE FROM learners WHERE name = ? AND removed_at IS NOT NULL"), {name}, &done);
    if (change.ok() && done.numRowsAffected() == 0)
        return change.refuse(
            QStringLiteral("there is no removed learner named '%1' (a learner is removed first)").arg(name));
    return change.commit();
}

QList<Lesson> LearningRecord::lessons() const
{
    RecordChange reading(*this, QStringLiteral("list the lessons"), RecordChange::Kind::Read);
    QSqlQuery rows;
    QList<Lesson> list;
    reading.run(QStringLiteral("SELECT title, text FROM lessons ORDER BY id"), {}, &rows);
    while (rows.next())
        list.append({rows.value(0).toString(), rows.value(1).toString()});
    return list;
}

std::optional<Lesson> LearningRecord::lesson(const QString &title) const
{
    for (const Lesson &lesson : lessons()) {
        if (lesson.title == title)
            return lesson;
    }
    fail(QStringLiteral("find the lesson"), QStringLiteral("there is no lesson titled '%1'").arg(title));
    return std::nullopt;
}

bool LearningRecord::saveLessons(const QList<Lesson> &lessons)
{
    RecordChange change(*this, QStringLiteral("save the lessons"));
    for (const Lesson &lesson : lessons) {
        if (lesson.title.trimmed().isEmpty())
            return change.refuse(QStringLiteral("a lesson needs a title"));
        change.run(QStringLiteral("INSERT INTO lessons(title, text) VALUES(?, ?) "
                                  "ON CONFLICT(title) DO UPDATE SET text = excluded.text"),
                   {lesson.title, lesson.text});
    }
    return change.commit();
}

bool LearningRecord::removeLesson(const QString &title)
{
    RecordChange change(*this, QStringLiteral("remove the lesson '%1'").arg(title));
    QSqlQuery done;
    change.run(QStringLiteral("DELETE FROM lessons WHERE title = ?"), {title}, &done);
    if (change.ok() && done.numRowsAffected() == 0)
        return change.refuse(QStringLiteral("there is no lesson titled '%1'").arg(title));
    return change.commit();
}

#pragma once

#include "record/learning_record.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

// One transaction on the record: every statement of a change runs in it, and
// it is rolled back unless commit() succeeds, so a failed change leaves the
// file as it was. A reading takes a consistent view of the file the same way.
// After the first failure nothing more runs, and the record's lastError()
// says what was being done, in which file and why.
class RecordChange {
public:
    enum class Kind { Write, Read };

    RecordChange(const LearningRecord &record, QString doing, Kind kind = Kind::Write);
    ~RecordChange();
    RecordChange(const RecordChange &) = delete;
    RecordChange &operator=(const RecordChange &) = delete;

    bool ok() const { return m_ok; }
    // Runs one statement with its values bound in order; the query holds its
    // rows. False once anything has failed.
    bool run(const QString &sql, const QVariantList &values = {}, QSqlQuery *rows = nullptr);
    // The first column of the first row, or an invalid value when there is no row.
    QVariant value(const QString &sql, const QVariantList &values = {});
    // Ends the change with a reason of the program's own ("the name is taken").
    bool refuse(const QString &reason);
    bool commit();

private:
    const LearningRecord &m_record;
    QString m_doing;
    QSqlDatabase m_database;
    bool m_ok = true;
    bool m_open = false;
    bool m_nested = false; // a savepoint of a batch
};

// The reason SQLite gave, in words a user can act on.
QString RecordErrorReason(const QSqlError &error);

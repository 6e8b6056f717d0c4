#include "record/record_change.h"

#include <QSqlError>

QString RecordErrorReason(const QSqlError &error)
{
    // SQLite's primary result codes, as the driver reports them.
    const int code = error.nativeErrorCode().toInt();
    switch (code & 0xff) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return QStringLiteral("another copy of the program kept the record busy; try again");
    case 8: // SQLITE_READONLY
        return QStringLiteral("the file or its folder may not be written");
    case 10: // SQLITE_IOERR
        return QStringLiteral("the file could not be written or read (the disk may be full or failing): %1")
            .arg(error.databaseText());
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return QStringLiteral("the file is damaged");
    case 13: // SQLITE_FULL
        return QStringLiteral("the disk is full");
    case 14: // SQLITE_CANTOPEN
        return QStringLiteral("the file cannot be opened");
    default: return error.databaseText().isEmpty() ? error.text() : error.databaseText();
    }
}

RecordChange::RecordChange(const LearningRecord &record, QString doing, Kind kind)
    : m_record(record), m_doing(std::move(doing)), m_database(QSqlDatabase::database(record.m_connection, false))
{
    if (kind == Kind::Write && record.readOnly()) {
        m_ok = record.fail(m_doing, QStringLiteral("the record is open read-only"));
        return;
    }
    // A write takes the lock at once, so that two copies never both read and
    // then find they cannot write. Inside a batch, a change is a savepoint of it.
    m_nested = record.m_batchDepth > 0;
    if (m_nested)
        m_open = run(QStringLiteral("SAVEPOINT record_change"));
    else
        m_open = run(kind == Kind::Write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

RecordChange::~RecordChange()
{
    if (!m_open)
        return;
    QSqlQuery rollback(m_database);
    if (m_nested) {
        rollback.exec(QStringLiteral("ROLLBACK TO record_change"));
        rollback.exec(QStringLiteral("RELEASE record_change"));
    } else {
        rollback.exec(QStringLiteral("ROLLBACK"));
    }
}

bool RecordChange::run(const QString &sql, const QVariantList &values, QSqlQuery *rows)
{
    if (!m_ok)
        return false;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    bool done = query.prepare(sql);
    if (done) {
        // A text is never NULL: an empty QString is null to Qt, and would be bound as NULL.
        for (const QVariant &value : values)
            query.addBindValue(value.typeId() == QMetaType::QString && value.toString().isNull()
                                   ? QVariant(QLatin1String(""))
                                   : value);
        done = query.exec();
    }
    if (!done) {
        m_ok = m_record.fail(m_doing, RecordErrorReason(query.lastError()));
        return false;
    }
    if (rows)
        *rows = std::move(query);
    return true;
}

QVariant RecordChange::value(const QString &sql, const QVariantList &values)
{
    QSqlQuery rows;
    if (!run(sql, values, &rows) || !rows.next())
        return QVariant();
    return rows.value(0);
}

bool RecordChange::refuse(const QString &reason)
{
    if (m_ok)
        m_ok = m_record.fail(m_doing, reason);
    return false;
}

bool RecordChange::commit()
{
    if (!m_ok || !m_open)
        return false;
    QSqlQuery query(m_database);
    if (!query.exec(m_nested ? QStringLiteral("RELEASE record_change") : QStringLiteral("COMMIT"))) {
        m_ok = m_record.fail(m_doing, RecordErrorReason(query.lastError()));
        return false;
    }
    m_open = false;
    return true;
}

bool LearningRecord::runBatch(const std::function<bool()> &changes)
{
    if (m_batchDepth > 0)
        return changes();
    RecordChange batch(*this, QStringLiteral("save the changes"));
    if (!batch.ok())
        return false;
    ++m_batchDepth;
    const bool done = changes();
    --m_batchDepth;
    if (!done) {
        const QString reason = m_error;
        batch.refuse(QString());
        m_error = reason;
        return false;
    }
    return batch.commit();
}

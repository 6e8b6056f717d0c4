#include "record/learning_record.h"

#include "record/record_change.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QStandardPaths>
#include <fcntl.h>
#include <unistd.h>

namespace {

// "QHLR" in the file's header (PRAGMA application_id): a SQLite file without
// it belongs to another program.
constexpr qint32 ApplicationId = 0x51484c52;
// A change waits this long for another copy of the program to finish its own.
constexpr int BusyTimeoutMs = 5000;

// The schema, one step per version: a new file runs them all, an older file
// the ones after its version.
const QList<QStringList> &SchemaSteps()
{
    static const QList<QStringList> steps = {
        // 1: learners, lessons, sessions stroke by stroke, the scheduler's state.
        {
            QStringLiteral("CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE learners(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, "
                           "class TEXT NOT NULL DEFAULT '', removed_at INTEGER)"),
            QStringLiteral(
                "CREATE TABLE lessons(id INTEGER PRIMARY KEY, title TEXT NOT NULL UNIQUE, text TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE sessions(id INTEGER PRIMARY KEY, "
                           "learner_id INTEGER NOT NULL REFERENCES learners(id) ON DELETE CASCADE, "
                           "character TEXT NOT NULL, mode INTEGER NOT NULL, leniency INTEGER NOT NULL, "
                           "started_at INTEGER NOT NULL, finished_at INTEGER, grade INTEGER, "
                           "misses INTEGER NOT NULL DEFAULT 0, hints INTEGER NOT NULL DEFAULT 0, "
                           "skips INTEGER NOT NULL DEFAULT 0)"),
            QStringLiteral("CREATE INDEX sessions_by_learner ON sessions(learner_id, started_at)"),
            // kind: 0 a try, 1 a hint, 2 a skip.
            QStringLiteral("CREATE TABLE events(session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE, "
                           "seq INTEGER NOT NULL, kind INTEGER NOT NULL, stroke INTEGER NOT NULL, verdict INTEGER, "
                           "later INTEGER, at INTEGER NOT NULL, ink BLOB, PRIMARY KEY(session_id, seq)) WITHOUT ROWID"),
            // Days are local Julian day numbers.
            QStringLiteral("CREATE TABLE memory(learner_id INTEGER NOT NULL REFERENCES learners(id) ON DELETE CASCADE, "
                           "character TEXT NOT NULL, first_met INTEGER NOT NULL, stability REAL, difficulty REAL, "
                           "last_review INTEGER, due INTEGER NOT NULL, reviews INTEGER NOT NULL DEFAULT 0, "
                           "lapses INTEGER NOT NULL DEFAULT 0, misses INTEGER NOT NULL DEFAULT 0, learned INTEGER, "
                           "PRIMARY KEY(learner_id, character)) WITHOUT ROWID"),
            QStringLiteral("CREATE INDEX memory_by_due ON memory(learner_id, due)"),
            QStringLiteral("CREATE TABLE stroke_misses(learner_id INTEGER NOT NULL REFERENCES learners(id) "
                           "ON DELETE CASCADE, character TEXT NOT NULL, stroke INTEGER NOT NULL, "
                           "misses INTEGER NOT NULL, PRIMARY KEY(learner_id, character, stroke)) WITHOUT ROWID"),
            QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId),
        },
        // 2: the lessons a learner's new characters come from, and how many a day.
        {
            QStringLiteral("ALTER TABLE learners ADD COLUMN new_per_day INTEGER NOT NULL DEFAULT 10"),
            QStringLiteral("CREATE TABLE learner_lessons(learner_id INTEGER NOT NULL REFERENCES learners(id) "
                           "ON DELETE CASCADE, position INTEGER NOT NULL, "
                           "lesson_id INTEGER NOT NULL REFERENCES lessons(id) ON DELETE CASCADE, "
                           "PRIMARY KEY(learner_id, position)) WITHOUT ROWID"),
        },
    };
    return steps;
}

QString newConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("qinghe-record-%1").arg(counter.fetchAndAddRelaxed(1));
}

RecordOpening problem(RecordProblem kind, const QString &message)
{
    RecordOpening opening;
    opening.problem = kind;
    opening.message = message;
    return opening;
}

// What the first bytes of an existing file say. Whose SQLite file it is the
// header of the file alone cannot tell: in WAL mode the newest header may
// still be in the journal.
enum class FileKind { Empty, Sqlite, NotSqlite, Unreadable };

FileKind kindOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileKind::Unreadable;
    const QByteArray header = file.read(100);
    if (header.isEmpty())
        return FileKind::Empty;
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return FileKind::NotSqlite;
    return FileKind::Sqlite;
}

} // namespace

QString LearningRecord::DefaultPath()
{
    const QString chosen = qEnvironmentVariable("QINGHE_DATA");
    if (!chosen.isEmpty())
        return chosen;
    // The window's data folder, which the command line shares.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/qinghe/learning-record.sqlite");
}

LearningRecord::LearningRecord(QString path, QString connection, Access access)
    : m_path(std::move(path)), m_connection(std::move(connection)), m_access(access)
{
}

LearningRecord::~LearningRecord()
{
    {
        QSqlDatabase database = QSqlDatabase::database(m_connection, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool LearningRecord::fail(const QString &doing, const QString &reason) const
{
    m_error =
        QStringLiteral("cannot %1 in the learning record %2: %3").arg(doing, QDir::toNativeSeparators(m_path), reason);
    return false;
}

RecordOpening LearningRecord::open(const QString &path, Access access)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return problem(RecordProblem::Foreign,
                       QStringLiteral("%1 is not a file, so it cannot hold a learning record").arg(shown));

    switch (info.exists() ? kindOfFile(path) : FileKind::Empty) {
    case FileKind::Unreadable:
        return problem(RecordProblem::Unwritable, QStringLiteral("the learning record %1 cannot be read").arg(shown));
    case FileKind::NotSqlite:
        return problem(RecordProblem::Foreign,
                       QStringLiteral("%1 is not a learning record of qinghe; it is left as it is. Choose another "
                                      "file, or set it aside and start a new record")
                           .arg(shown));
    case FileKind::Empty:
    case FileKind::Sqlite: break;
    }

    if (!info.exists()) {
        if (access == Access::ReadOnly)
            return problem(RecordProblem::Unwritable, QStringLiteral("there is no learning record at %1").arg(shown));
        // Created here, not by SQLite, so that nobody else may read it; its
        // journal files take the same mode.
        if (!QDir().mkpath(info.absolutePath()))
            return problem(RecordProblem::Unwritable,
                           QStringLiteral("the folder %1 cannot be made, so the learning record cannot be kept there")
                               .arg(QDir::toNativeSeparators(info.absolutePath())));
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return problem(
                RecordProblem::Unwritable,
                QStringLiteral("the learning record %1 cannot be created: %2").arg(shown, qt_error_string(errno)));
        if (fd >= 0)
            ::close(fd);
    }

    const QString connection = newConnectionName();
    std::unique_ptr<LearningRecord> record(new LearningRecord(path, connection, access));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
        if (access == Access::ReadOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        database.setConnectOptions(options);
        if (!database.open())
            return problem(RecordProblem::Unwritable, QStringLiteral("the learning record %1 cannot be opened: %2")
                                                          .arg(shown, RecordErrorReason(database.lastError())));
    }

    // The header says whose file it is and which schema it holds; reading
    // the schema shows whether SQLite can read the file at all. Nothing is
    // written before these are known.
    std::optional<int> version;
    std::optional<qint64> tables;
    QString reason;
    {
        RecordChange reading(*record, QStringLiteral("read the schema"), RecordChange::Kind::Read);
        const QVariant id = reading.value(QStringLiteral("PRAGMA application_id"));
        const QVariant userVersion = reading.value(QStringLiteral("PRAGMA user_version"));
        const QVariant count = reading.value(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (reading.ok() && id.isValid() && userVersion.isValid() && count.isValid()) {
            if (id.toInt() != ApplicationId && count.toLongLong() > 0)
                return problem(RecordProblem::Foreign,
                               QStringLiteral("%1 is not a learning record of qinghe; it is left as it is. Choose "
                                              "another file, or set it aside and start a new record")
                                   .arg(shown));
            version = userVersion.toInt();
            tables = count.toLongLong();
        }
        reason = record->lastError();
    }
    if (!version)
        return problem(RecordProblem::Damaged,
                       QStringLiteral("the learning record %1 is damaged and cannot be read; it is left as it is. "
                                      "Set it aside and start a new record, or choose another file")
                           .arg(shown));
    if (*version > SchemaVersion)
        return problem(RecordProblem::Newer,
                       QStringLiteral("the learning record %1 was written by a newer version of qinghe (schema %2; "
                                      "this version reads up to %3); it is left as it is")
                           .arg(shown)
                           .arg(*version)
                           .arg(SchemaVersion));
    if (access == Access::ReadOnly) {
        if (*version < SchemaVersion)
            return problem(RecordProblem::Unwritable,
                           QStringLiteral("the learning record %1 is of an older version and must be opened for "
                                          "writing once to be brought up to date")
                               .arg(shown));
        return {std::move(record), RecordProblem::None, QString()};
    }

    QSqlDatabase database = QSqlDatabase::database(connection, false);
    QSqlQuery pragma(database);
    // WAL: readers never wait for the writer, and a crash leaves every
    // committed change; FULL: each commit is on the disk before it returns.
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !pragma.next()
        || pragma.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0
        || !pragma.exec(QStringLiteral("PRAGMA synchronous = FULL"))
        || !pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return problem(RecordProblem::Unwritable, QStringLiteral("the learning record %1 cannot be written: %2")
                                                      .arg(shown, RecordErrorReason(pragma.lastError())));
    pragma.finish();
    if (*version < SchemaVersion && !record->migrate())
        return problem(RecordProblem::Unwritable, record->lastError());
    return {std::move(record), RecordProblem::None, QString()};
}

bool LearningRecord::migrate()
{
    // All steps in one transaction: a file is at one version or the next, never between.
    RecordChange change(*this, QStringLiteral("bring the schema up to date"));
    const int from = change.value(QStringLiteral("PRAGMA user_version")).toInt();
    const QList<QStringList> &steps = SchemaSteps();
    for (int step = from; step < SchemaVersion; ++step) {
        for (const QString &statement : steps.at(step))
            change.run(statement);
    }
    change.run(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    return change.commit();
}

std::optional<QString> LearningRecord::setAside(const QString &path, QString *error)
{
    for (int n = 1; n < 1000; ++n) {
        const QString aside = path + QStringLiteral(".damaged-%1").arg(n);
        if (QFileInfo::exists(aside))
            continue;
        // link, then unlink: never over a file that appeared meanwhile.
        if (::link(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) {
            if (errno == EEXIST)
                continue;
            *error = QStringLiteral("%1 cannot be set aside: %2")
                         .arg(QDir::toNativeSeparators(path), qt_error_string(errno));
            return std::nullopt;
        }
        // Its journal goes with it: left behind, it would be read into the new record.
        for (const char *suffix : {"-wal", "-shm"}) {
            const QString journal = path + QLatin1String(suffix);
            if (QFileInfo::exists(journal))
                QFile::rename(journal, aside + QLatin1String(suffix));
        }
        QFile::remove(path);
        return aside;
    }
    *error = QStringLiteral("%1 cannot be set aside: too many files set aside beside it")
                 .arg(QDir::toNativeSeparators(path));
    return std::nullopt;
}

bool LearningRecord::keepsInk() const
{
    RecordChange reading(*this, QStringLiteral("read the settings"), RecordChange::Kind::Read);
    const QVariant value = reading.value(QStringLiteral("SELECT value FROM meta WHERE key = 'ink'"));
    return !value.isValid() || value.toString() != QLatin1String("off");
}

bool LearningRecord::setKeepsInk(bool keep)
{
    RecordChange change(*this, QStringLiteral("save the ink setting"));
    change.run(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES('ink', ?)"),
               {keep ? QStringLiteral("on") : QStringLiteral("off")});
    return change.commit();
}

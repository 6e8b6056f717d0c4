// The learning record: the scheduler's formulas, grading, the file and its
// faults, learners and lessons, the queue, the report and the export.
#include "fault_injection.h"
#include "strokes/centre_lines.h"
#include "record/fsrs.h"
#include "record/ink_codec.h"
#include "record/learning_record.h"
#include "record/review_prompt.h"
#include "test_programs.h"

#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <csignal>
#include <sys/wait.h>

namespace {

using Fsrs::Grade;

// A fixed morning in local time, and the days after it.
QDateTime day(int n, int hour = 9)
{
    return QDateTime(QDate(2026, 3, 2).addDays(n), QTime(hour, 0));
}

QList<StrokeLine> modelOf(QChar ch)
{
    return ProgramCentreLines()->strokesOf(ch);
}

std::unique_ptr<LearningRecord> openRecord(const QString &path)
{
    RecordOpening opening = LearningRecord::open(path);
    if (!opening.record)
        qWarning() << opening.message;
    return std::move(opening.record);
}

// Records one session of ch: the strokes written as the model, each after
// the given number of misses, then finished.
std::optional<SessionOutcome> practise(LearningRecord &record, const QString &learner, QChar ch, PracticeMode mode,
                                       const QDateTime &at, const QList<int> &missesPerStroke = {})
{
    const std::optional<qint64> session = record.beginSession(learner, QString(ch), mode, Leniency::Standard, at);
    if (!session)
        return std::nullopt;
    const QList<StrokeLine> strokes = modelOf(ch);
    for (int s = 0; s < strokes.size(); ++s) {
        for (int m = 0; m < missesPerStroke.value(s); ++m) {
            if (!record.recordTry(*session, {s, StrokeVerdict::Direction, -1, at.addSecs(s), strokes[s]}))
                return std::nullopt;
        }
        if (!record.recordTry(*session, {s, StrokeVerdict::Accepted, -1, at.addSecs(s + 1), strokes[s]}))
            return std::nullopt;
    }
    return record.finishSession(*session, at.addSecs(30));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first version's schema, as the first release wrote it.
const char *const FirstSchema[] = {
    "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE learners(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, class TEXT NOT NULL DEFAULT '', "
    "removed_at INTEGER)",
    "CREATE TABLE lessons(id INTEGER PRIMARY KEY, title TEXT NOT NULL UNIQUE, text TEXT NOT NULL)",
    "CREATE TABLE sessions(id INTEGER PRIMARY KEY, learner_id INTEGER NOT NULL REFERENCES learners(id) ON DELETE "
    "CASCADE, "
    "character TEXT NOT NULL, mode INTEGER NOT NULL, leniency INTEGER NOT NULL, started_at INTEGER NOT NULL, "
    "finished_at INTEGER, grade INTEGER, misses INTEGER NOT NULL DEFAULT 0, hints INTEGER NOT NULL DEFAULT 0, "
    "skips INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX sessions_by_learner ON sessions(learner_id, started_at)",
    "CREATE TABLE events(session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE, seq INTEGER NOT NULL, "
    "kind INTEGER NOT NULL, stroke INTEGER NOT NULL, verdict INTEGER, later INTEGER, at INTEGER NOT NULL, ink BLOB, "
    "PRIMARY KEY(session_id, seq)) WITHOUT ROWID",
    "CREATE TABLE memory(learner_id INTEGER NOT NULL REFERENCES learners(id) ON DELETE CASCADE, character TEXT NOT "
    "NULL, "
    "first_met INTEGER NOT NULL, stability REAL, difficulty REAL, last_review INTEGER, due INTEGER NOT NULL, "
    "reviews INTEGER NOT NULL DEFAULT 0, lapses INTEGER NOT NULL DEFAULT 0, misses INTEGER NOT NULL DEFAULT 0, "
    "learned INTEGER, PRIMARY KEY(learner_id, character)) WITHOUT ROWID",
    "CREATE INDEX memory_by_due ON memory(learner_id, due)",
    "CREATE TABLE stroke_misses(learner_id INTEGER NOT NULL REFERENCES learners(id) ON DELETE CASCADE, "
    "character TEXT NOT NULL, stroke INTEGER NOT NULL, misses INTEGER NOT NULL, PRIMARY KEY(learner_id, character, "
    "stroke)) "
    "WITHOUT ROWID",
    "PRAGMA application_id = 1363692626",
    "INSERT INTO learners(name, class) VALUES('小明', '一班')",
    "INSERT INTO lessons(title, text) VALUES('第一课', '天地人')",
    "PRAGMA user_version = 1",
};

// Runs SQL on a file through a connection of its own, as another program would.
bool runSql(const QString &path, const QStringList &statements)
{
    bool ok = true;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        database.setDatabaseName(path);
        ok = database.open();
        QSqlQuery query(database);
        for (const QString &statement : statements)
            ok = ok && query.exec(statement);
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok;
}

} // namespace

class TestLearningRecord : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QString path(const QString &name = QStringLiteral("record.sqlite")) const { return m_folder.filePath(name); }

private slots:
    // Reference values worked out by hand from FSRS-4.5's formulas and default
    // weights (docs/learning.md), e.g. after "good" first and "good" 4 days later:
    // R = (1 + 19/81 · 4 / 3.7145)^-0.5 = 0.893499..., and
    // S' = 3.7145 · (1 + e^1.6474 · (11 − 5.1618) · 3.7145^-0.1367 · (e^(1.0461 · (1 − R)) − 1)) = 14.8081005...
    void schedulerMatchesThePublishedFormulas()
    {
        QCOMPARE(Fsrs::Retrievability(10, 3.7145), 0.7829020943034777);
        QVERIFY(qAbs(Fsrs::Retrievability(7, 7) - 0.9) < 1e-12);
        QVERIFY(qAbs(Fsrs::IntervalDays(5) - 5) < 1e-12);
        QVERIFY(qAbs(Fsrs::IntervalDays(5, 0.8) - 11.990131578947365) < 1e-9);

        const std::pair<Grade, Fsrs::MemoryState> first[] = {{Grade::Again, {0.4872, 7.6214}},
                                                             {Grade::Hard, {1.4003, 6.3916}},
                                                             {Grade::Good, {3.7145, 5.1618}},
                                                             {Grade::Easy, {13.8206, 3.932}}};
        for (const auto &[grade, expected] : first) {
            const Fsrs::MemoryState state = Fsrs::FirstState(grade);
            QCOMPARE(state.stability, expected.stability);
            QVERIFY(qAbs(state.difficulty - expected.difficulty) < 1e-12);
        }

        struct Step {
            Fsrs::MemoryState before;
            double days;
            Grade grade;
            double stability;
            double difficulty;
        };
        const Step steps[] = {
            {{3.7145, 5.1618}, 4, Grade::Good, 14.808100506496405, 5.1618},
            // D' = 0.031 · 5.1618 + 0.969 · (5.1618 + 2 · 0.8975) = 6.901155
            {{3.7145, 5.1618}, 4, Grade::Again, 1.4332344897795595, 6.901155},
            {{3.7145, 5.1618}, 4, Grade::Hard, 6.234966035075983, 6.0314775},
            {{0.4872, 7.6214}, 1, Grade::Good, 2.4224736687744715, 7.5451524},
        };
        for (const Step &step : steps) {
            const Fsrs::MemoryState after = Fsrs::NextState(step.before, step.days, step.grade);
            QVERIFY2(qAbs(after.stability - step.stability) < 1e-9,
                     qPrintable(QString::number(after.stability, 'g', 17)));
            QVERIFY2(qAbs(after.difficulty - step.difficulty) < 1e-9,
                     qPrintable(QString::number(after.difficulty, 'g', 17)));
        }
        // A lapse of a well-known character never raises its stability.
        QVERIFY(Fsrs::NextState({0.5, 1}, 0, Grade::Again).stability <= 0.5);
        QCOMPARE(Fsrs::ScheduledDays(3.7145), 4);
        QCOMPARE(Fsrs::ScheduledDays(0.4872), 1);
    }

    void gradesFollowTheMistakes_data()
    {
        QTest::addColumn<PracticeMode>("mode");
        QTest::addColumn<int>("misses");
        QTest::addColumn<int>("hints");
        QTest::addColumn<int>("skips");
        QTest::addColumn<int>("grade"); // 0: none
        QTest::newRow("no miss") << PracticeMode::FromMemory << 0 << 0 << 0 << int(Grade::Good);
        QTest::newRow("one miss") << PracticeMode::FromMemory << 1 << 0 << 0 << int(Grade::Hard);
        QTest::newRow("two misses") << PracticeMode::Dictation << 2 << 0 << 0 << int(Grade::Hard);
        QTest::newRow("three misses") << PracticeMode::FromMemory << 3 << 0 << 0 << int(Grade::Again);
        QTest::newRow("a hint") << PracticeMode::FromMemory << 0 << 1 << 0 << int(Grade::Again);
        QTest::newRow("a skip") << PracticeMode::Dictation << 0 << 0 << 1 << int(Grade::Again);
        QTest::newRow("with the model") << PracticeMode::WithModel << 0 << 0 << 0 << 0;
        QTest::newRow("traced, with misses") << PracticeMode::Trace << 5 << 1 << 1 << 0;
    }
    void gradesFollowTheMistakes()
    {
        QFETCH(PracticeMode, mode);
        QFETCH(int, misses);
        QFETCH(int, hints);
        QFETCH(int, skips);
        QFETCH(int, grade);
        const std::optional<Grade> given = GradeSession(mode, {misses, hints, skips});
        QCOMPARE(given ? int(*given) : 0, grade);
    }

    void inkRoundTripsInWholeDesignUnits()
    {
        const StrokeLine drawn{{100.4, 200.6}, {-3000, 5000}, {1023.5, 0}, {1023.5, 0}};
        const std::optional<StrokeLine> back = DecodeInk(EncodeInk(drawn));
        QVERIFY(back);
        QCOMPARE(*back, (StrokeLine{{100, 201}, {-3000, 5000}, {1024, 0}, {1024, 0}}));
        QVERIFY(EncodeInk(modelOf(u'永').first()).size() <= 2 * 2 * modelOf(u'永').first().size());
        QVERIFY(!DecodeInk(QByteArray("\x80", 1)));
    }

    void aNewFileIsPrivateAndInWalMode()
    {
        const QString file = path(QStringLiteral("new/folder/record.sqlite"));
        {
            const std::unique_ptr<LearningRecord> record = openRecord(file);
            QVERIFY(record);
            QVERIFY(record->addLearner(QStringLiteral("小明")));
            QSqlQuery query(QSqlDatabase::database(record->connectionName()));
            QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
            QVERIFY(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
            QCOMPARE(query.value(0).toInt(), LearningRecord::SchemaVersion);
            QCOMPARE(QFileInfo(file + QStringLiteral("-wal")).permissions() & 0x0077, QFileDevice::Permissions());
        }
        QCOMPARE(QFileInfo(file).permissions(),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    void theFirstVersionIsMigrated()
    {
        const QString file = path(QStringLiteral("first.sqlite"));
        QStringList statements;
        for (const char *statement : FirstSchema)
            statements.append(QString::fromUtf8(statement));
        QVERIFY(runSql(file, statements));
        const std::unique_ptr<LearningRecord> record = openRecord(file);
        QVERIFY(record);
        const std::optional<Learner> learner = record->learner(QStringLiteral("小明"));
        QVERIFY(learner);
        QCOMPARE(learner->className, QStringLiteral("一班"));
        QCOMPARE(learner->newPerDay, 10);
        QVERIFY(record->setLearnerLessons(QStringLiteral("小明"), {QStringLiteral("第一课")}));
        const std::optional<QList<QueueEntry>> queue = record->todaysQueue(QStringLiteral("小明"), day(0));
        QVERIFY(queue);
        QCOMPARE(queue->size(), 3);
        QCOMPARE(queue->first().character, QStringLiteral("天"));
    }

    // A file that is not a record of ours, is damaged or is of a newer
    // version is named in the message and never written to.
    void filesThatCannotBeReadAreLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<RecordProblem>("problem");
        QTest::addColumn<QString>("message");
        QTest::newRow("text") << "text" << RecordProblem::Foreign << "is not a learning record of qinghe";
        QTest::newRow("another program's SQLite")
            << "other" << RecordProblem::Foreign << "is not a learning record of qinghe";
        QTest::newRow("damaged") << "damaged" << RecordProblem::Damaged << "is damaged";
        QTest::newRow("newer") << "newer" << RecordProblem::Newer << "newer version of qinghe (schema 99";
    }
    void filesThatCannotBeReadAreLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(RecordProblem, problem);
        QFETCH(QString, message);
        const QString file = path(kind + QStringLiteral(".sqlite"));
        if (kind == QLatin1String("text")) {
            QFile text(file);
            QVERIFY(text.open(QIODevice::WriteOnly) && text.write("小明的作业\n" + QByteArray(5000, 'x')) > 0);
        } else if (kind == QLatin1String("other")) {
            QVERIFY(runSql(file, {QStringLiteral("CREATE TABLE photos(name TEXT)")}));
        } else {
            {
                const std::unique_ptr<LearningRecord> record = openRecord(file);
                QVERIFY(record && record->addLearner(QStringLiteral("小明")));
            }
            if (kind == QLatin1String("newer")) {
                QVERIFY(runSql(file, {QStringLiteral("PRAGMA user_version = 99")}));
            } else {
                // The schema's page overwritten with noise, the header kept.
                QFile damaged(file);
                QVERIFY(damaged.open(QIODevice::ReadWrite) && damaged.seek(100));
                QVERIFY(damaged.write(QByteArray(3000, '\x5a')) == 3000);
            }
        }
        const QByteArray before = fileBytes(file);
        const RecordOpening opening = LearningRecord::open(file);
        QVERIFY(!opening.record);
        QCOMPARE(opening.problem, problem);
        QVERIFY2(opening.message.contains(file) && opening.message.contains(message), qPrintable(opening.message));
        QCOMPARE(fileBytes(file), before);
        QVERIFY(!QFileInfo::exists(file + QStringLiteral("-wal")));

        // The user chooses a new record: the file is kept under a name that says so.
        QString error;
        const std::optional<QString> aside = LearningRecord::setAside(file, &error);
        QVERIFY2(aside, qPrintable(error));
        QCOMPARE(fileBytes(*aside), before);
        const std::unique_ptr<LearningRecord> fresh = openRecord(file);
        QVERIFY(fresh && fresh->learners().isEmpty());
    }

    void readOnlyRefusesEveryChange()
    {
        const QString file = path(QStringLiteral("read-only.sqlite"));
        QVERIFY(openRecord(file)->addLearner(QStringLiteral("小明")));
        const RecordOpening opening = LearningRecord::open(file, LearningRecord::Access::ReadOnly);
        QVERIFY(opening.record);
        QCOMPARE(opening.record->learners().size(), 1);
        QVERIFY(!opening.record->addLearner(QStringLiteral("小红")));
        QVERIFY(opening.record->lastError().contains(QStringLiteral("read-only")));
    }

    // A full disk: the change fails with a clear message, and the record is
    // as it was after the last change that succeeded.
    void aFullDiskKeepsTheLastGoodState()
    {
        const QString file = path(QStringLiteral("full.sqlite"));
        const std::unique_ptr<LearningRecord> record = openRecord(file);
        QVERIFY(record && record->addLearner(QStringLiteral("小明")));
        QVERIFY(record->saveLessons({{QStringLiteral("第一课"), QStringLiteral("天地人")}}));
        const qint64 size = QFileInfo(file).size() + QFileInfo(file + QStringLiteral("-wal")).size();
        {
            const FileSizeLimit limit(size);
            QList<Lesson> many;
            for (int i = 0; i < 200; ++i)
                many.append({QStringLiteral("课 %1").arg(i), QString(4000, QChar(u'永'))});
            QVERIFY(!record->saveLessons(many));
            QVERIFY2(record->lastError().contains(file)
                         && record->lastError().contains(QStringLiteral("save the lessons")),
                     qPrintable(record->lastError()));
        }
        QCOMPARE(record->lessons().size(), 1);
        const std::unique_ptr<LearningRecord> again = openRecord(file);
        QVERIFY(again);
        QCOMPARE(again->lessons().size(), 1);
        QCOMPARE(again->learners().size(), 1);
        QVERIFY(again->addLearner(QStringLiteral("小红")));
    }

    void aFolderThatMayNotBeWrittenIsSaid()
    {
        const QString folder = path(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
        {
            const OrdinaryUser user;
            const RecordOpening opening = LearningRecord::open(folder + QStringLiteral("/record.sqlite"));
            QVERIFY(!opening.record);
            QCOMPARE(opening.problem, RecordProblem::Unwritable);
            QVERIFY2(opening.message.contains(folder), qPrintable(opening.message));
        }
        QVERIFY(EveryEntry(folder).isEmpty());
    }

    // What was committed is on the file: a process killed in the middle of a
    // session leaves every stroke recorded before it.
    void aCrashLosesNoStrokeRecorded()
    {
        const QString file = path(QStringLiteral("crash.sqlite"));
        QVERIFY(openRecord(file)->addLearner(QStringLiteral("小明")));
        const QList<StrokeLine> strokes = modelOf(u'永');
        const pid_t child = ::fork();
        if (child == 0) {
            RecordOpening opening = LearningRecord::open(file);
            const std::optional<qint64> session = opening.record->beginSession(
                QStringLiteral("小明"), QStringLiteral("永"), PracticeMode::FromMemory, Leniency::Standard, day(0));
            for (int s = 0; s < 3; ++s)
                opening.record->recordTry(*session, {s, StrokeVerdict::Accepted, -1, day(0), strokes[s]});
            ::kill(::getpid(), SIGKILL);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        const std::unique_ptr<LearningRecord> record = openRecord(file);
        const std::optional<QJsonObject> exported = record->exportLearners();
        QVERIFY(exported);
        const QJsonArray sessions = exported->value("learners")[0]["sessions"].toArray();
        QCOMPARE(sessions.size(), 1);
        QCOMPARE(sessions[0]["events"].toArray().size(), 3);
        QVERIFY(sessions[0]["finished"].isNull());
        QCOMPARE(DecodeInk(QByteArray::fromBase64(sessions[0]["events"][2]["ink"].toString().toLatin1())),
                 DecodeInk(EncodeInk(strokes[2])));
    }

    // Two copies of the program write to one file at once: nothing is lost.
    void twoProcessesShareOneFile()
    {
        const QString file = path(QStringLiteral("shared.sqlite"));
        QVERIFY(openRecord(file)->addLearner(QStringLiteral("小明")));
        const QList<StrokeLine> strokes = modelOf(u'十');
        QList<pid_t> children;
        for (int copy = 0; copy < 2; ++copy) {
            const pid_t child = ::fork();
            if (child == 0) {
                RecordOpening opening = LearningRecord::open(file);
                bool ok = bool(opening.record);
                for (int n = 0; ok && n < 40; ++n) {
                    ok = opening.record->addLearner(QStringLiteral("copy %1 learner %2").arg(copy).arg(n))
                         && practise(*opening.record, QStringLiteral("小明"), u'十', PracticeMode::FromMemory,
                                     day(n, 8 + copy));
                }
                ::_exit(ok ? 0 : 1);
            }
            children.append(child);
        }
        for (const pid_t child : children) {
            int status = -1;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const std::unique_ptr<LearningRecord> record = openRecord(file);
        QCOMPARE(record->learners().size(), 81);
        QCOMPARE(record->exportLearners({QStringLiteral("小明")})->value("learners")[0]["sessions"].toArray().size(),
                 80);
        Q_UNUSED(strokes);
    }

    void learnersAreAddedRenamedRemovedAndRestored()
    {
        const std::unique_ptr<LearningRecord> record = openRecord(path(QStringLiteral("learners.sqlite")));
        QVERIFY(record->addLearner(QStringLiteral("小明"), QStringLiteral("一班")));
        QVERIFY(!record->addLearner(QStringLiteral("小明")));
        QVERIFY(record->lastError().contains(QStringLiteral("already")));
        QVERIFY(!record->addLearner(QStringLiteral("  ")));
        QVERIFY(practise(*record, QStringLiteral("小明"), u'十', PracticeMode::FromMemory, day(0)));
        QVERIFY(record->renameLearner(QStringLiteral("小明"), QStringLiteral("王小明")));
        QVERIFY(!record->renameLearner(QStringLiteral("小明"), QStringLiteral("李小明")));
        QVERIFY(record->removeLearner(QStringLiteral("王小明")));
        QVERIFY(record->learners().isEmpty());
        QVERIFY(!record->beginSession(QStringLiteral("王小明"), QStringLiteral("十"), PracticeMode::FromMemory,
                                      Leniency::Standard, day(1)));
        QVERIFY(!record->addLearner(QStringLiteral("王小明")));
        QVERIFY(record->lastError().contains(QStringLiteral("restore")));
        QVERIFY(record->restoreLearner(QStringLiteral("王小明")));
        const std::optional<LearnerReport> report = record->report(QStringLiteral("王小明"), day(1));
        QVERIFY(report);
        QCOMPARE(report->charactersMet, 1);
        QVERIFY(!record->deleteLearner(QStringLiteral("王小明"))); // removed first
        QVERIFY(record->removeLearner(QStringLiteral("王小明")) && record->deleteLearner(QStringLiteral("王小明")));
        QVERIFY(record->learners(true).isEmpty());
        QSqlQuery query(QSqlDatabase::database(record->connectionName()));
        QVERIFY(query.exec(QStringLiteral("SELECT (SELECT count(*) FROM sessions) + (SELECT count(*) FROM events)"))
                && query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }

    void lessonsKeepTheirTextAndGiveCharactersAndWords()
    {
        QString error;
        const std::optional<QList<Lesson>> parsed =
            ParseLessonFile("\xef\xbb\xbf"
                            "春天\t春天来了，小草绿了。Spring!\r\n\n识字 2\t影子 在前\n",
                            &error);
        QVERIFY2(parsed, qPrintable(error));
        QCOMPARE(parsed->size(), 2);
        QCOMPARE(parsed->at(0).title, QStringLiteral("春天"));
        QCOMPARE(parsed->at(0).text, QStringLiteral("春天来了，小草绿了。Spring!"));
        QCOMPARE(LessonCharacters(parsed->at(0).text), QStringLiteral("春天来了小草绿"));
        QCOMPARE(LessonWords(parsed->at(1).text), (QStringList{QStringLiteral("影子"), QStringLiteral("在前")}));
        QVERIFY(!ParseLessonFile("no tab here\n", &error));
        QVERIFY(error.contains(QStringLiteral("line 1")));
        QVERIFY(!ParseLessonFile("课\t\xff\n", &error));

        const std::unique_ptr<LearningRecord> record = openRecord(path(QStringLiteral("lessons.sqlite")));
        QVERIFY(record->saveLessons(*parsed));
        QVERIFY(record->saveLessons({{QStringLiteral("春天"), QStringLiteral("春风")}}));
        QCOMPARE(record->lessons().size(), 2);
        QCOMPARE(record->lesson(QStringLiteral("春天"))->text, QStringLiteral("春风"));
        QVERIFY(!record->setLearnerLessons(QStringLiteral("nobody"), {}));
    }

    void thePromptLeavesTheCharacterOut()
    {
        const QList<Lesson> lessons{{QStringLiteral("一"), QStringLiteral("我，银行。")},
                                    {QStringLiteral("二"), QStringLiteral("影子 在前，行走。")}};
        QCOMPARE(ReviewPrompt(QStringLiteral("影"), lessons), QStringLiteral("yǐng  ＿子"));
        QCOMPARE(ReviewPrompt(QStringLiteral("行"), lessons), QStringLiteral("háng  银＿"));
        QCOMPARE(ReviewPrompt(QStringLiteral("我"), lessons), QStringLiteral("wǒ"));
    }

    // The queue: what is due first, then new characters of the lessons in
    // order, up to the day's limit less those met today.
    void theQueueFollowsTheSchedule()
    {
        const std::unique_ptr<LearningRecord> record = openRecord(path(QStringLiteral("queue.sqlite")));
        const QString learner = QStringLiteral("小明");
        QVERIFY(record->addLearner(learner));
        QVERIFY(record->saveLessons({{QStringLiteral("一"), QStringLiteral("天地人，天地。")},
                                     {QStringLiteral("二"), QStringLiteral("你我他")}}));
        QVERIFY(record->setLearnerLessons(learner, {QStringLiteral("二"), QStringLiteral("一")}));
        QVERIFY(record->setNewPerDay(learner, 4));
        auto characters = [&](const QDateTime &at) {
            QString text;
            const std::optional<QList<QueueEntry>> queue = record->todaysQueue(learner, at);
            for (const QueueEntry &entry : queue.value())
                text += entry.character + (entry.isNew ? QStringLiteral("+") : QString());
            return text;
        };
        QCOMPARE(characters(day(0)), QStringLiteral("你+我+他+天+"));
        // Met with the model: counts against today's new characters, due tomorrow.
        const std::optional<SessionOutcome> introduced =
            practise(*record, learner, u'你', PracticeMode::WithModel, day(0));
        QVERIFY(introduced && !introduced->grade);
        QCOMPARE(introduced->due, day(1).date());
        // Written from memory without a miss: good, due in 4 days (S = 3.7145).
        const std::optional<SessionOutcome> good = practise(*record, learner, u'我', PracticeMode::FromMemory, day(0));
        QVERIFY(good && good->grade == Grade::Good && good->rescheduled);
        QCOMPARE(good->due, day(4).date());
        // Again the same day: recorded, the schedule kept.
        const std::optional<SessionOutcome> second =
            practise(*record, learner, u'我', PracticeMode::FromMemory, day(0), {3});
        QVERIFY(second && second->grade == Grade::Again && !second->rescheduled);
        QCOMPARE(second->due, day(4).date());
        QCOMPARE(characters(day(0, 20)), QStringLiteral("他+天+"));
        QCOMPARE(characters(day(1)), QStringLiteral("你他+天+地+人+"));
        QCOMPARE(characters(day(4)), QStringLiteral("你我他+天+地+人+"));
        // 你 from memory with one miss the day after: hard, first state S = 1.4003, due in a day.
        const std::optional<SessionOutcome> hard =
            practise(*record, learner, u'你', PracticeMode::FromMemory, day(1), {1});
        QVERIFY(hard && hard->grade == Grade::Hard);
        QCOMPARE(hard->due, day(2).date());
        QVERIFY(!record->todaysQueue(QStringLiteral("nobody"), day(0)));
    }

    void theReportCountsWhatWasLearnedAndMissed()
    {
        const std::unique_ptr<LearningRecord> record = openRecord(path(QStringLiteral("report.sqlite")));
        const QString learner = QStringLiteral("小明");
        QVERIFY(record->addLearner(learner));
        // 十: met and written well at once (not yet learned), then well again a day later (learned).
        QVERIFY(practise(*record, learner, u'十', PracticeMode::FromMemory, day(0)));
        QCOMPARE(record->report(learner, day(0))->learned, QStringList());
        QVERIFY(practise(*record, learner, u'十', PracticeMode::FromMemory, day(1)));
        // 永 missed on its second stroke (横折钩) three times and its first (点) once: again.
        QVERIFY(practise(*record, learner, u'永', PracticeMode::FromMemory, day(1), {1, 3}));
        // 口 with the model, a day later: met, no review.
        QVERIFY(practise(*record, learner, u'口', PracticeMode::WithModel, day(2)));

        const std::optional<LearnerReport> report = record->report(learner, day(2, 20), 3);
        QVERIFY(report);
        QCOMPARE(report->charactersMet, 3);
        QCOMPARE(report->learned, QStringList{QStringLiteral("十")});
        // 永, "again" on day 1, is due on day 2; 口 on day 3, 十 on day 8.
        QCOMPARE(report->dueToday, 1);
        QCOMPARE(report->dueThisWeek, 3);
        QCOMPARE(report->reviews30, 3);
        QVERIFY(report->retention30 && qAbs(*report->retention30 - 2.0 / 3) < 1e-12);
        QCOMPARE(report->mostMissedCharacters, (QList<QPair<QString, int>>{{QStringLiteral("永"), 4}}));
        QCOMPARE(report->mostMissedStrokes.first(), (QPair<QString, int>{QStringLiteral("横折钩"), 3}));
        QCOMPARE(report->secondsPerDay.size(), 3);
        QCOMPARE(report->secondsPerDay[0], (QPair<QDate, int>{day(0).date(), 30}));
        QCOMPARE(report->secondsPerDay[1], (QPair<QDate, int>{day(1).date(), 60}));

        QVERIFY(record->addLearner(QStringLiteral("小红"), QStringLiteral("一班")));
        QVERIFY(record->setLearnerClass(learner, QStringLiteral("一班")));
        QVERIFY(record->addLearner(QStringLiteral("小刚"), QStringLiteral("二班")));
        const std::optional<QList<ClassOverviewRow>> overview =
            record->classOverview(QStringLiteral("一班"), day(2, 20));
        QVERIFY(overview);
        QCOMPARE(overview->size(), 2);
        QCOMPARE(overview->at(0).learner, learner);
        QCOMPARE(overview->at(0).learned, 1);
        QCOMPARE(overview->at(0).mostMissed, QStringList{QStringLiteral("永")});
        QCOMPARE(overview->at(1).learner, QStringLiteral("小红"));
        QVERIFY(!overview->at(1).retention30);
        QCOMPARE(record->classOverview(QString(), day(2))->size(), 3);
    }

    // Exported, imported into another record and exported again: the same.
    void anExportImportsExactly()
    {
        const std::unique_ptr<LearningRecord> record = openRecord(path(QStringLiteral("export.sqlite")));
        const QString learner = QStringLiteral("小明");
        QVERIFY(record->addLearner(learner, QStringLiteral("一班")) && record->addLearner(QStringLiteral("小红")));
        QVERIFY(record->saveLessons(
            {{QStringLiteral("一"), QStringLiteral("天地人。")}, {QStringLiteral("二"), QStringLiteral("口")}}));
        QVERIFY(record->setLearnerLessons(learner, {QStringLiteral("一")}) && record->setNewPerDay(learner, 3));
        for (int n = 0; n < 5; ++n)
            QVERIFY(practise(*record, learner, u'永', PracticeMode::FromMemory, day(n * 3), {n % 2, n % 3}));
        const std::optional<qint64> open =
            record->beginSession(learner, QStringLiteral("天"), PracticeMode::Dictation, Leniency::Strict, day(20));
        QVERIFY(open && record->recordHint(*open, 0, day(20)) && record->recordSkip(*open, 0, day(20)));
        QVERIFY(record->setKeepsInk(false));
        QVERIFY(practise(*record, learner, u'十', PracticeMode::Trace, day(21)));
        QVERIFY(record->removeLearner(QStringLiteral("小红")));

        const std::optional<QJsonObject> all = record->exportLearners();
        const std::optional<QJsonObject> one = record->exportLearners({learner});
        QVERIFY(all && one);
        QCOMPARE(one->value("lessons").toArray().size(), 1);
        const QJsonArray events = one->value("learners")[0]["sessions"].toArray().last()["events"].toArray();
        QVERIFY(!events.isEmpty() && events[0]["ink"].isNull());

        const std::unique_ptr<LearningRecord> other = openRecord(path(QStringLiteral("imported.sqlite")));
        QVERIFY2(other->importLearners(*all), qPrintable(other->lastError()));
        QCOMPARE(QJsonDocument(*other->exportLearners()).toJson(), QJsonDocument(*all).toJson());
        QCOMPARE(*other->report(learner, day(22)), *record->report(learner, day(22)));
        QCOMPARE(other->learners(true).size(), 2);
        // A second import is refused whole: the names are taken.
        QVERIFY(!other->importLearners(*one));
        QVERIFY(other->lastError().contains(learner));
        QCOMPARE(QJsonDocument(*other->exportLearners()).toJson(), QJsonDocument(*all).toJson());
        QVERIFY(!other->importLearners(QJsonObject{{"format", "photos"}}));
    }
};

QINGHE_TEST(test_learning_record, TestLearningRecord, TestApplication::Core)
#include "test_learning_record.moc"

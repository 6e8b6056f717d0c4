// The learning record at the size of a school's year: 50 learners writing 30
// characters a day for 365 days (about 550,000 sessions, ink kept), then the
// time of today's queue, a learner's report, a class overview and recording
// one stroke, and the size of the file.
//
//   build/bench/record_bench [FILE] [--learners N] [--days N]
//
// An existing FILE of the same size is measured as it is; without FILE the
// record is built in a temporary folder.
#include "bench/bench_data.h"
#include "strokes/centre_lines.h"
#include "practice/stroke_matcher.h"
#include "record/learning_record.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int CharactersPerDay = 30;
constexpr int Classes = 5;

// A child's stroke: the model's centre line at about 24 points, each a few
// design units off.
StrokeLine drawnLike(const StrokeLine &model, QRandomGenerator &random)
{
    StrokeLine line = ResampleStroke(model, 24);
    for (QPointF &point : line)
        point += QPointF(random.bounded(-6, 7), random.bounded(-6, 7));
    return line;
}

// One session of ch as a child writes it: a miss on about one stroke in ten.
bool practise(LearningRecord &record, const QString &learner, QChar ch, PracticeMode mode, QDateTime at,
              QRandomGenerator &random)
{
    const std::optional<qint64> session = record.beginSession(learner, QString(ch), mode, Leniency::Standard, at);
    if (!session)
        return false;
    const QList<StrokeLine> strokes = ProgramCentreLines()->strokesOf(ch);
    for (int s = 0; s < strokes.size(); ++s) {
        while (random.bounded(10) == 0) {
            at = at.addMSecs(1500);
            if (!record.recordTry(*session, {s, StrokeVerdict::Shape, -1, at, drawnLike(strokes[s], random)}))
                return false;
        }
        at = at.addMSecs(1200);
        if (!record.recordTry(*session, {s, StrokeVerdict::Accepted, -1, at, drawnLike(strokes[s], random)}))
            return false;
    }
    return bool(record.finishSession(*session, at.addSecs(2)));
}

QString learnerName(int n)
{
    return QStringLiteral("学生%1").arg(n + 1, 2, 10, QLatin1Char('0'));
}

// A day of every learner: the queue (due, then new), then characters met
// before written again with the model until there are 30.
bool playDay(LearningRecord &record, int learners, const QDateTime &morning, QRandomGenerator &random, qint64 *sessions)
{
    for (int n = 0; n < learners; ++n) {
        const QString learner = learnerName(n);
        const std::optional<QList<QueueEntry>> queue = record.todaysQueue(learner, morning);
        if (!queue)
            return false;
        QDateTime at = morning.addSecs(n * 60);
        int written = 0;
        for (const QueueEntry &entry : *queue) {
            if (written == CharactersPerDay)
                break;
            if (!practise(record, learner, entry.character.at(0), PracticeMode::FromMemory, at, random))
                return false;
            at = at.addSecs(40);
            ++written;
        }
        for (; written < CharactersPerDay; ++written) {
            const QChar again =
                queue->isEmpty() ? QChar(u'永') : queue->at(random.bounded(int(queue->size()))).character.at(0);
            if (!practise(record, learner, again, PracticeMode::WithModel, at, random))
                return false;
            at = at.addSecs(40);
        }
        *sessions += written;
    }
    return true;
}

double millisecondsOf(const std::function<void()> &work, int times)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < times; ++i)
        work();
    return timer.nsecsElapsed() / 1e6 / times;
}

} // namespace

int main(int argc, char *argv[])
{
    // The program's data holds its fonts, which need a platform; no screen is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    int learners = 50;
    int days = 365;
    QString file;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--learners") && i + 1 < arguments.size())
            learners = arguments[++i].toInt();
        else if (arguments[i] == QLatin1String("--days") && i + 1 < arguments.size())
            days = arguments[++i].toInt();
        else
            file = arguments[i];
    }
    QTemporaryDir folder;
    if (file.isEmpty())
        file = folder.filePath(QStringLiteral("record.sqlite"));
    const ProgramData data = LoadProgramDataOrExit();

    RecordOpening opening = LearningRecord::open(file);
    if (!opening.record) {
        std::fprintf(stderr, "%s\n", qPrintable(opening.message));
        return 1;
    }
    LearningRecord &record = *opening.record;
    const QDateTime firstDay(QDate(2025, 9, 1), QTime(17, 0));
    const QDateTime today = firstDay.addDays(days);
    if (record.learners().size() != learners) {
        QElapsedTimer building;
        building.start();
        const QString lessonText = data.data.tables.tongyongCharacters(1);
        bool ok = record.saveLessons({{QStringLiteral("一级字"), lessonText}});
        for (int n = 0; ok && n < learners; ++n) {
            ok = record.addLearner(learnerName(n), QStringLiteral("%1班").arg(n % Classes + 1))
                 && record.setLearnerLessons(learnerName(n), {QStringLiteral("一级字")});
        }
        QRandomGenerator random(38);
        qint64 sessions = 0;
        for (int d = 0; ok && d < days; ++d) {
            // A day is one transaction here: a commit for every stroke of a year would take hours.
            ok = record.runBatch([&] { return playDay(record, learners, firstDay.addDays(d), random, &sessions); });
            if (d % 30 == 29)
                std::printf("  day %d: %lld sessions, %.0f s\n", d + 1, sessions, building.elapsed() / 1000.0);
            std::fflush(stdout);
        }
        if (!ok) {
            std::fprintf(stderr, "%s\n", qPrintable(record.lastError()));
            return 1;
        }
        std::printf("built %d learners × %d days: %lld sessions in %.0f s\n", learners, days, sessions,
                    building.elapsed() / 1000.0);
    }

    const QString someone = learnerName(learners / 2);
    std::printf("today's queue:       %8.2f ms (%lld characters)\n",
                millisecondsOf([&] { record.todaysQueue(someone, today); }, 50),
                qlonglong(record.todaysQueue(someone, today)->size()));
    std::printf("a learner's report:  %8.2f ms\n", millisecondsOf([&] { record.report(someone, today); }, 20));
    std::printf("class overview (all %d): %5.2f ms\n", learners,
                millisecondsOf([&] { record.classOverview(QString(), today); }, 5));
    std::printf("class overview (one class): %5.2f ms\n",
                millisecondsOf([&] { record.classOverview(QStringLiteral("1班"), today); }, 5));

    // One stroke as the window records it: a transaction of its own, on the disk before it returns.
    const std::optional<qint64> session =
        record.beginSession(someone, QStringLiteral("永"), PracticeMode::FromMemory, Leniency::Standard, today);
    const StrokeLine stroke = ResampleStroke(ProgramCentreLines()->strokesOf(QChar(u'永')).at(1), 24);
    int s = 0;
    std::printf("recording a stroke:  %8.2f ms\n",
                millisecondsOf(
                    [&] {
                        record.recordTry(*session, {s++ % 5, StrokeVerdict::Accepted, -1, today, stroke});
                    },
                    200));

    // The floor under that: one small write flushed to the same disk, as every commit is.
    QFile probe(file + QStringLiteral(".flush-probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        std::printf("  a write flushed to this disk alone: %.2f ms\n", millisecondsOf(
                                                                           [&] {
                                                                               probe.write("stroke");
                                                                               probe.flush();
                                                                               ::fdatasync(probe.handle());
                                                                           },
                                                                           200));
        probe.remove();
    }

    QSqlQuery checkpoint(QSqlDatabase::database(record.connectionName()));
    checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const qint64 bytes = QFileInfo(file).size() + QFileInfo(file + QStringLiteral("-wal")).size();
    std::printf("database:            %8.1f MB (%s)\n", bytes / 1e6, qPrintable(file));
    return 0;
}

// The command line's verbs of the learning record, run as a user would.
#include "cli_run.h"
#include "strokes/centre_lines.h"
#include "test_programs.h"
#include "test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// {"strokes": [...]} of a character's model strokes, the stroke `missed`
// drawn backwards once before it is written right.
QByteArray strokesOf(QChar ch, int missed = -1)
{
    QJsonArray strokes;
    const QList<StrokeLine> lines = ProgramCentreLines()->strokesOf(ch);
    for (int s = 0; s < lines.size(); ++s) {
        for (int pass = s == missed ? 0 : 1; pass < 2; ++pass) {
            const StrokeLine line = pass == 0 ? StrokeLine(lines[s].rbegin(), lines[s].rend()) : lines[s];
            QJsonArray points;
            for (const QPointF &p : line)
                points.append(QJsonArray{p.x(), p.y()});
            strokes.append(points);
        }
    }
    return QJsonDocument(QJsonObject{{"strokes", strokes}}).toJson(QJsonDocument::Compact);
}

QJsonObject jsonOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The text poppler reads on page `page` of a PDF, every run of white space one space.
QString pdfPageText(const QString &path, int page)
{
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty())
        return QString();
    QProcess run;
    run.start(reader, {"-f", QString::number(page), "-l", QString::number(page), path, "-"});
    run.waitForFinished(30'000);
    return QString::fromUtf8(run.readAllStandardOutput()).simplified();
}

} // namespace

class TestRecordCommands : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    QStringList data(const QString &name) const { return {QStringLiteral("--data"), m_folder.filePath(name)}; }

private slots:
    void learnersAndLessonsAreKept()
    {
        const QStringList record = data(QStringLiteral("people.sqlite"));
        QCOMPARE(runCli(QStringList{"learners", "--add", "小明", "--class", "一班"} + record).status, 0);
        QCOMPARE(runCli(QStringList{"learners", "--add", "小红"} + record).status, 0);
        const CliRun twice = runCli(QStringList{"learners", "--add", "小明"} + record);
        QCOMPARE(twice.status, 1);
        QVERIFY2(twice.err.startsWith(QStringLiteral("qinghe-cli learners: cannot add the learner '小明'")),
                 qPrintable(twice.err));

        QFile lessons(m_folder.filePath(QStringLiteral("lessons.txt")));
        QVERIFY(lessons.open(QIODevice::WriteOnly));
        lessons.write("第一课\t天地人，你我他。\n第二课\t一二三。\n");
        lessons.close();
        const CliRun imported = runCli(QStringList{"lessons", "--import", lessons.fileName()} + record);
        QCOMPARE(imported.status, 0);
        QCOMPARE(runCli(QStringList{"lessons"} + record).out,
                 QStringLiteral("第一课\t天地人你我他\t天地人 你我他\n第二课\t一二三\t一二三\n"));
        QCOMPARE(runCli(QStringList{"learners", "--edit", "小明", "--lesson", "第二课", "--lesson", "第一课",
                                    "--new-per-day", "4"}
                        + record)
                     .status,
                 0);
        QCOMPARE(runCli(QStringList{"learners", "--rename", "小红", "--to", "李小红"} + record).status, 0);
        QCOMPARE(runCli(QStringList{"learners"} + record).out,
                 QStringLiteral("小明\t一班\t4\t第二课, 第一课\n李小红\t\t10\t\n"));
        const CliRun removed = runCli(QStringList{"learners", "--remove", "李小红"} + record);
        QCOMPARE(removed.status, 0);
        QVERIFY(removed.out.contains(QStringLiteral("--restore 李小红")));
        QCOMPARE(runCli(QStringList{"learners"} + record).out, QStringLiteral("小明\t一班\t4\t第二课, 第一课\n"));
        QCOMPARE(runCli(QStringList{"learners", "--removed"} + record).out.count('\n'), 2);
        QCOMPARE(runCli(QStringList{"learners", "--restore", "李小红"} + record).status, 0);
        QCOMPARE(runCli(QStringList{"learners"} + record).out.count('\n'), 2);
    }

    void badUsageIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("two actions") << QStringList{"learners", "--add", "a", "--remove", "b"}
                                     << "cannot be given together";
        QTest::newRow("rename without to") << QStringList{"learners", "--rename", "a"} << "--rename NAME needs --to";
        QTest::newRow("class alone") << QStringList{"learners", "--class", "一班"} << "go with --add or --edit";
        QTest::newRow("bad count") << QStringList{"learners", "--add", "a", "--new-per-day", "many"} << "--new-per-day";
        QTest::newRow("lesson file missing") << QStringList{"lessons", "--import", "/nonexistent/l.txt"} << "--import";
        QTest::newRow("no learner") << QStringList{"review"} << "expected one learner's name";
        QTest::newRow("bad time") << QStringList{"review", "小明", "--now", "tomorrow"}
                                  << "--now: expected an ISO 8601";
        QTest::newRow("report days") << QStringList{"report", "小明", "--days", "0"} << "--days";
        QTest::newRow("record nothing") << QStringList{"record"} << "expected one of --export";
        QTest::newRow("ink maybe") << QStringList{"record", "--ink", "maybe"} << "--ink: expected on or off";
        QTest::newRow("mode without learner")
            << QStringList{"check", "十", "--mode", "memory"} << "--mode goes with --learner";
        QTest::newRow("unknown mode") << QStringList{"check", "十", "--learner", "a", "--mode", "guess"}
                                      << "--mode: expected";
    }
    void badUsageIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CliRun run = runCli(arguments + data(QStringLiteral("usage.sqlite")));
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith(QStringLiteral("qinghe-cli %1: ").arg(arguments.first()))
                     && run.err.contains(message),
                 qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(m_folder.filePath(QStringLiteral("usage.sqlite"))));
    }

    // check --learner records the session; review and report read what it did.
    void checkRecordsAndReviewFollows()
    {
        const QStringList record = data(QStringLiteral("practice.sqlite"));
        QCOMPARE(runCli(QStringList{"learners", "--add", "小明"} + record).status, 0);
        const QStringList morning{"--now", "2026-03-02T09:00"};
        const CliRun good =
            runCli(QStringList{"check", "十", "--learner", "小明"} + record + morning, QString(), strokesOf(u'十'));
        QCOMPARE(good.status, 0);
        QVERIFY2(good.out.endsWith(QStringLiteral("recorded for 小明: graded good, next review 2026-03-06\n")),
                 qPrintable(good.out));
        const CliRun hard =
            runCli(QStringList{"check", "口", "--learner", "小明"} + record + morning, QString(), strokesOf(u'口', 1));
        QVERIFY2(hard.out.endsWith(QStringLiteral("graded hard, next review 2026-03-03\n")), qPrintable(hard.out));
        const CliRun shown =
            runCli(QStringList{"check", "人", "--learner", "小明", "--mode", "with-model"} + record + morning,
                   QString(), strokesOf(u'人'));
        QVERIFY(shown.out.endsWith(QStringLiteral("introduced with the model shown, next review 2026-03-03\n")));
        const CliRun unfinished = runCli(QStringList{"check", "永", "--learner", "小明"} + record + morning, QString(),
                                         R"({"strokes": [[[500, 500], [510, 505]]]})");
        QCOMPARE(unfinished.status, 1);
        QVERIFY(unfinished.out.endsWith(QStringLiteral("not completed, not graded\n")));
        const CliRun nobody =
            runCli(QStringList{"check", "十", "--learner", "小刚"} + record, QString(), strokesOf(u'十'));
        QCOMPARE(nobody.status, 1);
        QVERIFY(nobody.err.contains(QStringLiteral("there is no learner named '小刚'")));

        const CliRun review = runCli(QStringList{"review", "小明", "--json", "--now", "2026-03-03T18:00"} + record);
        QCOMPARE(review.status, 0);
        const QJsonArray queue = jsonOf(review.out)["queue"].toArray();
        QCOMPARE(queue.size(), 2);
        QCOMPARE(
            queue[0].toObject(),
            (QJsonObject{{"char", "人"}, {"pinyin", "rén"}, {"new", false}, {"due", "2026-03-03"}, {"prompt", "rén"}}));
        QCOMPARE(queue[1]["char"].toString(), QStringLiteral("口"));

        const CliRun report =
            runCli(QStringList{"report", "小明", "--json", "--days", "2", "--now", "2026-03-03T18:00"} + record);
        QCOMPARE(report.status, 0);
        const QJsonObject figures = jsonOf(report.out);
        QCOMPARE(figures["met"].toInt(), 3); // 永 was not completed
        QCOMPARE(figures["dueToday"].toInt(), 2);
        QCOMPARE(figures["reviews30"].toInt(), 2);
        QCOMPARE(figures["retention30"].toDouble(), 1.0);
        QCOMPARE(figures["mostMissedCharacters"].toArray(), (QJsonArray{QJsonObject{{"char", "口"}, {"misses", 1}}}));
        QCOMPARE(figures["mostMissedStrokes"].toArray(), (QJsonArray{QJsonObject{{"stroke", "横折"}, {"misses", 1}}}));
        QCOMPARE(figures["practice"].toArray().size(), 2);
        QVERIFY(runCli(QStringList{"report", "小明", "--now", "2026-03-03T18:00"} + record)
                    .out.contains(QStringLiteral("strokes missed most: 横折 1 次")));
        QCOMPARE(runCli(QStringList{"learners", "--add", "小红", "--class", "一班"} + record).status, 0);
        QCOMPARE(runCli(QStringList{"learners", "--edit", "小明", "--class", "一班"} + record).status, 0);
        QCOMPARE(runCli(QStringList{"report", "--class", "一班", "--now", "2026-03-03T18:00"} + record).out,
                 QStringLiteral("小明\t一班\t0\t2\t100 %\t口\n小红\t一班\t0\t0\t-\t\n"));
        QCOMPARE(runCli(QStringList{"report", "小明", "--class", "一班"} + record).status, 2);

        // -o: the report on one A4 page, the overview on a page per 30 learners, as the window prints them.
        const QString pdf = m_folder.filePath(QStringLiteral("报告.pdf"));
        const CliRun page = runCli(QStringList{"report", "小明", "-o", pdf, "--now", "2026-03-03T18:00"} + record);
        QCOMPARE(page.status, 0);
        QCOMPARE(page.out, QStringLiteral("1\n"));
        QCOMPARE(PdfPageCount(FileBytes(pdf)), 1);
        const QString overviewPdf = m_folder.filePath(QStringLiteral("一班.pdf"));
        QCOMPARE(runCli(QStringList{"report", "--class", "一班", "-o", overviewPdf} + record).out,
                 QStringLiteral("1\n"));
        QCOMPARE(PdfPageCount(FileBytes(overviewPdf)), 1);
        const QString pictures = m_folder.filePath(QStringLiteral("报告"));
        QCOMPARE(runCli(QStringList{"report", "小明", "-o", pictures, "--type", "png"} + record).status, 0);
        QCOMPARE(QImage(pictures + QStringLiteral("/1.png")).size(), QSize(2480, 3508));
        QCOMPARE(runCli(QStringList{"report", "小明", "-o", pdf, "--json"} + record).status, 2);
        QCOMPARE(runCli(QStringList{"report", "小明", "-o", m_folder.filePath(QStringLiteral(".pdf"))} + record).status,
                 2);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY2(pdfPageText(pdf, 1).contains(QStringLiteral("横折 1 次")), qPrintable(pdfPageText(pdf, 1)));
        // The PDF's fonts map 小 and 口 to their radical signs; NFKC reads them as the characters.
        const QString overviewText = pdfPageText(overviewPdf, 1).normalized(QString::NormalizationForm_KC);
        QVERIFY2(overviewText.contains(QStringLiteral("小明")) && overviewText.contains(QStringLiteral("小红")),
                 qPrintable(overviewText));
    }

    // 错字本: the characters missed most, most first, as a copybook with the pinyin band and the order row.
    void mistakesMakeACopybookOfTheMostMissed()
    {
        const QStringList record = data(QStringLiteral("mistakes.sqlite"));
        QCOMPARE(runCli(QStringList{"learners", "--add", "小明"} + record).status, 0);
        QCOMPARE(runCli(QStringList{"learners", "--add", "小红"} + record).status, 0);
        const QList<QPair<QChar, int>> sessions{{u'口', 1}, {u'口', 2}, {u'十', 0}, {u'人', -1}};
        for (int day = 0; day < sessions.size(); ++day) {
            const auto [ch, missed] = sessions[day];
            runCli(QStringList{"check", ch, "--learner", "小明", "--now", QStringLiteral("2026-03-0%1").arg(day + 2)}
                       + record,
                   QString(), strokesOf(ch, missed));
        }
        const QString pdf = m_folder.filePath(QStringLiteral("错字本.pdf"));
        const CliRun one = runCli(QStringList{"mistakes", "小明", "--count", "1", "-o", pdf} + record);
        QCOMPARE(one.status, 0);
        QCOMPARE(one.out, QStringLiteral("1\n"));
        QCOMPARE(PdfPageCount(FileBytes(pdf)), 1);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QString text = pdfPageText(pdf, 1);
        QVERIFY2(text.contains(QStringLiteral("kǒu")) && !text.contains(QStringLiteral("shí")), qPrintable(text));

        const QString folder = m_folder.filePath(QStringLiteral("错字本"));
        const CliRun both = runCli(QStringList{"mistakes", "小明", "-o", folder} + record);
        QCOMPARE(both.status, 0);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/1.jpg")));
        // --names needs no --order-row here: the order row is always on.
        QCOMPARE(runCli(QStringList{"mistakes", "小明", "--names", "-o", pdf} + record).status, 0);
        text = pdfPageText(pdf, 1);
        QVERIFY2(text.indexOf(QStringLiteral("kǒu")) < text.indexOf(QStringLiteral("shí"))
                     && !text.contains(QStringLiteral("rén")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("横折")), qPrintable(text));

        const QString none = m_folder.filePath(QStringLiteral("none.pdf"));
        const CliRun clean = runCli(QStringList{"mistakes", "小红", "-o", none} + record);
        QCOMPARE(clean.status, 1);
        QCOMPARE(clean.err, QStringLiteral("qinghe-cli mistakes: 小红 has no mistakes recorded, nothing written\n"));
        QVERIFY(!QFileInfo::exists(none));
        const CliRun nobody = runCli(QStringList{"mistakes", "小刚", "-o", none} + record);
        QCOMPARE(nobody.status, 1);
        QVERIFY2(nobody.err.contains(QStringLiteral("there is no learner named '小刚'")), qPrintable(nobody.err));
        QCOMPARE(runCli(QStringList{"mistakes", "小明", "--count", "0", "-o", none} + record).status, 2);
        QVERIFY(!QFileInfo::exists(none));
    }

    // 看拼音写汉字: the words' pinyin read in the lesson, over empty cells, then the answers.
    void dictationSheetShowsPinyinThenAnswers()
    {
        const QStringList record = data(QStringLiteral("dictation.sqlite"));
        QFile lessons(m_folder.filePath(QStringLiteral("dictation.txt")));
        QVERIFY(lessons.open(QIODevice::WriteOnly));
        lessons.write("第三课\t银行，影子。\n");
        lessons.close();
        QCOMPARE(runCli(QStringList{"lessons", "--import", lessons.fileName()} + record).status, 0);
        const QString pdf = m_folder.filePath(QStringLiteral("听写.pdf"));
        const CliRun run = runCli(QStringList{"dictation", "第三课", "-o", pdf} + record);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("2\n"));
        QCOMPARE(PdfPageCount(FileBytes(pdf)), 2);
        const QString folder = m_folder.filePath(QStringLiteral("听写"));
        QCOMPARE(runCli(QStringList{"dictation", "第三课", "-o", folder} + record).status, 0);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/2.jpg"))
                && !QFileInfo::exists(folder + QStringLiteral("/3.jpg")));

        const QString nowhere = m_folder.filePath(QStringLiteral("nowhere.pdf"));
        const CliRun missing = runCli(QStringList{"dictation", "第九课", "-o", nowhere} + record);
        QCOMPARE(missing.status, 1);
        QCOMPARE(missing.err, QStringLiteral("qinghe-cli dictation: there is no lesson titled '第九课'\n"));
        QVERIFY(!QFileInfo::exists(nowhere));

        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString sheet = pdfPageText(pdf, 1);
        for (const QString &expected :
             {QStringLiteral("第三课"), QStringLiteral("yín háng"), QStringLiteral("yǐng"), QStringLiteral("zi")})
            QVERIFY2(sheet.contains(expected), qPrintable(expected + QStringLiteral(" not in ") + sheet));
        for (const QString &answer : {QStringLiteral("银"), QStringLiteral("影")})
            QVERIFY2(!sheet.contains(answer), qPrintable(sheet));
        const QString answers = pdfPageText(pdf, 2);
        for (const QString &expected :
             {QStringLiteral("答案"), QStringLiteral("银行"), QStringLiteral("影子"), QStringLiteral("yín")})
            QVERIFY2(answers.contains(expected), qPrintable(expected + QStringLiteral(" not in ") + answers));
    }

    void anExportImportsExactly()
    {
        const QStringList from = data(QStringLiteral("from.sqlite"));
        QCOMPARE(runCli(QStringList{"learners", "--add", "小明"} + from).status, 0);
        QCOMPARE(runCli(QStringList{"check", "十", "--learner", "小明", "--now", "2026-03-02"} + from, QString(),
                        strokesOf(u'十', 0))
                     .status,
                 0);
        const QString exported = m_folder.filePath(QStringLiteral("export.json"));
        QCOMPARE(runCli(QStringList{"record", "--export", exported} + from).status, 0);
        const QStringList to = data(QStringLiteral("to.sqlite"));
        QCOMPARE(runCli(QStringList{"record", "--import", exported} + to).status, 0);
        const QString again = m_folder.filePath(QStringLiteral("again.json"));
        QCOMPARE(runCli(QStringList{"record", "--export", again} + to).status, 0);
        QFile first(exported);
        QFile second(again);
        QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        const QByteArray bytes = first.readAll();
        QCOMPARE(second.readAll(), bytes);
        QVERIFY(bytes.contains("\"ink\""));
        const CliRun twice = runCli(QStringList{"record", "--import", exported} + to);
        QCOMPARE(twice.status, 1);
        QVERIFY(twice.err.contains(QStringLiteral("there is a learner named '小明' in the record already")));
    }

    void aFileOfAnotherProgramIsNamedAndKept()
    {
        QFile notes(m_folder.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write(QByteArray(200, 'n')) == 200);
        notes.close();
        const CliRun run = runCli({"learners", "--add", "小明", "--data", notes.fileName()});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(notes.fileName() + QStringLiteral(" is not a learning record of qinghe")),
                 qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("--data FILE")));
        QCOMPARE(QFileInfo(notes.fileName()).size(), 200);
    }

    // Two copies of the command line checking at the same time: every session is kept.
    void twoCopiesShareTheRecord()
    {
        const QStringList record = data(QStringLiteral("shared.sqlite"));
        QCOMPARE(runCli(QStringList{"learners", "--add", "小明"} + record).status, 0);
        QList<QProcess *> copies;
        for (int n = 0; n < 8; ++n) {
            auto *copy = new QProcess(this);
            copy->start(QStringLiteral(QINGHE_CLI),
                        QStringList{"check", "十", "--learner", "小明", "--now",
                                    QStringLiteral("2026-03-%1T09:00").arg(n + 2, 2, 10, QLatin1Char('0'))}
                            + record);
            copy->write(strokesOf(u'十'));
            copy->closeWriteChannel();
            copies.append(copy);
        }
        for (QProcess *copy : copies) {
            QVERIFY(copy->waitForFinished(60000));
            QCOMPARE(copy->exitCode(), 0);
        }
        const QString exported = m_folder.filePath(QStringLiteral("shared.json"));
        QCOMPARE(runCli(QStringList{"record", "--export", exported} + record).status, 0);
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(file.readAll())["learners"][0]["sessions"].toArray().size(), 8);
        qDeleteAll(copies);
    }
};

QINGHE_TEST(test_record_commands, TestRecordCommands, TestApplication::Core)
#include "test_record_commands.moc"

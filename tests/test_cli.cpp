#include "copybook/copybook_layout.h"
#include "strokes/centre_lines.h"
#include "tests/cli_run.h"
#include "tests/fault_injection.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include <QElapsedTimer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <tuple>
#include <unistd.h>

namespace {

// The largest --ppi at which a letter and a digit are still one point high.
constexpr int LargestLetterPpi = 2664;
constexpr int LargestDigitPpi = 4247;

// {"strokes": [...]} of these lines, each moved by shift.
QByteArray strokesJson(const QList<StrokeLine> &lines, QPointF shift = {})
{
    QStringList strokes;
    for (const StrokeLine &line : lines) {
        QStringList points;
        for (const QPointF &p : line)
            points << QStringLiteral("[%1, %2]").arg(p.x() + shift.x()).arg(p.y() + shift.y());
        strokes << QLatin1Char('[') + points.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return QStringLiteral("{\"strokes\": [%1]}").arg(strokes.join(QStringLiteral(", "))).toUtf8();
}

StrokeLine backwards(const StrokeLine &line)
{
    return StrokeLine(line.rbegin(), line.rend());
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString at(const QString &name) const { return folder.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QFile blocker(at("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        QVERIFY(QDir(folder.path()).mkdir("a.b"));
        QVERIFY(QImageReader::supportedImageFormats().contains("gif"));
    }

    void exitStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("mentions"); // on stderr, when the status is not 0

        const QString blocked = at("blocker/x.jpg");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "";
        for (const char *verb : {"chart", "export", "animate", "copybook", "cards", "letters"})
            QTest::newRow(qPrintable(QStringLiteral("%1 help").arg(verb))) << QStringList{verb, "--help"} << 0 << "";
        QTest::newRow("unknown verb") << QStringList{"draw"} << 2 << "draw";
        QTest::newRow("chart without -o") << QStringList{"chart", "中"} << 2 << "-o FILE";
        QTest::newRow("chart unknown option")
            << QStringList{"chart", "中", "-o", at("x"), "--colour", "FF0000"} << 2 << "colour";
        QTest::newRow("chart size 0") << QStringList{"chart", "中", "-o", at("x"), "--size", "0"} << 2 << "--size";
        QTest::newRow("chart cols 1001") << QStringList{"chart", "中", "-o", at("x"), "--cols", "1001"} << 2
                                         << "--cols";
        QTest::newRow("chart hgap 11") << QStringList{"chart", "中", "-o", at("x"), "--hgap", "11"} << 2 << "--hgap";
        QTest::newRow("chart dpi 200") << QStringList{"chart", "中", "-o", at("x"), "--dpi", "200"} << 2 << "--dpi";
        QTest::newRow("chart type gif") << QStringList{"chart", "中", "-o", at("x"), "--type", "gif"} << 2 << "--type";
        QTest::newRow("chart frame") << QStringList{"chart", "中", "-o", at("x"), "--frame", "square"} << 2
                                     << "--frame";
        QTest::newRow("chart split") << QStringList{"chart", "中", "-o", at("x"), "--split", "all"} << 2 << "--split";
        QTest::newRow("chart colour") << QStringList{"chart", "中", "-o", at("x"), "--color", "0xFF00"} << 2
                                      << "--color";
        QTest::newRow("chart ppi") << QStringList{"chart", "中", "-o", at("x"), "--ppi", "0"} << 2 << "--ppi";
        QTest::newRow("chart unsupported") << QStringList{"chart", "A", "-o", at("x")} << 1 << "'A'";
        QTest::newRow("chart empty") << QStringList{"chart", "", "-o", at("x")} << 2 << "expected one CHAR";
        QTest::newRow("animate empty") << QStringList{"animate", "", "-o", at("a.gif")} << 2 << "expected one CHAR";
        QTest::newRow("chart size that draws nothing")
            << QStringList{"chart", "一", "-o", at("x"), "--size", "1"} << 2
            << "--size 1: the character would be less than one point high at --ppi 96 and draw nothing; the "
               "smallest usable --size there is 2";
        QTest::newRow("export size that draws nothing")
            << QStringList{"export", "--chars", "一", "-o", at("e"), "--size", "13", "--ppi", "1000"} << 2
            << "the smallest usable --size there is 14";
        QTest::newRow("chart two characters") << QStringList{"chart", "中国", "-o", at("x")} << 1 << "'中国'";
        QTest::newRow("chart unwritable")
            << QStringList{"chart", "中", "-o", blocked} << 1 << blocked + ": a part of the path is not a folder";
        QTest::newRow("chart reason missing folder")
            << QStringList{"chart", "中", "-o", at("missing/x.jpg")} << 1 << "x.jpg: no such folder";
        QTest::newRow("chart too large, in the options' words")
            << QStringList{"chart", "罐", "-o", at("x"), "--size", "1000", "--cols", "1", "--dpi", "600"} << 1
            << "too large: lower --size, change --cols or choose a lower --dpi";
        QTest::newRow("export all and chars")
            << QStringList{"export", "--all", "--chars", "中", "-o", at("e")} << 2 << "--all";
        QTest::newRow("export chars and chars-file")
            << QStringList{"export", "--chars", "中", "--chars-file", "-", "-o", at("e")} << 2 << "--chars-file";
        QTest::newRow("export chars-file missing")
            << QStringList{"export", "--chars-file", at("no-such-list"), "-o", at("e")} << 2
            << "--chars-file: cannot read " + at("no-such-list");
        QTest::newRow("export into a file")
            << QStringList{"export", "--chars", "中", "-o", at("blocker")} << 1
            << "cannot create the folder " + at("blocker") + ": it is a file, not a folder";
        QTest::newRow("export jobs 0") << QStringList{"export", "--chars", "中", "-o", at("e"), "-j", "0"} << 2
                                       << "--jobs";
        QTest::newRow("export name") << QStringList{"export", "--chars", "中", "-o", at("e"), "--name", "gb"} << 2
                                     << "--name";
        QTest::newRow("export nothing") << QStringList{"export", "--chars", "AB", "-o", at("e")} << 1 << "nothing";
        QTest::newRow("export unwritable") << QStringList{"export", "--chars", "中", "-o", at("blocker/e")} << 1
                                           << at("blocker/e") + ": a part of the path is not a folder";
        QTest::newRow("animate mode") << QStringList{"animate", "一", "-o", at("a.gif"), "--mode", "fast"} << 2
                                      << "--mode";
        QTest::newRow("animate chart option")
            << QStringList{"animate", "一", "-o", at("a.gif"), "--cols", "3"} << 2 << "cols";
        QTest::newRow("animate width") << QStringList{"animate", "一", "-o", at("a.gif"), "--width", "10"} << 2
                                       << "--width";
        QTest::newRow("animate steps ppi that draws nothing")
            << QStringList{"animate", "一", "-o", at("a.gif"), "--mode", "steps", "--ppi", "5000"} << 2
            << "--ppi 5000: the character would lie off this display or be less than one point high, and draw "
               "nothing; use --ppi ";
        QTest::newRow("animate unsupported") << QStringList{"animate", "A", "-o", at("a.gif")} << 1 << "'A'";
        QTest::newRow("copybook without -o") << QStringList{"copybook", "天地"} << 2 << "-o DIR";
        QTest::newRow("copybook rows 16")
            << QStringList{"copybook", "天地", "-o", at("c"), "--rows", "16"} << 2 << "--rows";
        QTest::newRow("copybook trace -1")
            << QStringList{"copybook", "天地", "-o", at("c"), "--trace", "-1"} << 2 << "--trace";
        QTest::newRow("copybook dx 31") << QStringList{"copybook",         "天地", "-o", at("c"), "--font",
                                                       "Noto Sans CJK SC", "--dx", "31"}
                                        << 2 << "--dx";
        QTest::newRow("copybook dx without font")
            << QStringList{"copybook", "天地", "-o", at("c"), "--dx", "5"} << 2 << "--font";
        QTest::newRow("copybook unknown font")
            << QStringList{"copybook", "天地", "-o", at("c"), "--font", "No Such Font"} << 2 << "No Such Font";
        QTest::newRow("copybook names without order row") << QStringList{"copybook", "天地", "-o", at("c"), "--names"}
                                                          << 2 << "--names names the strokes of --order-row";
        QTest::newRow("copybook of punctuation only")
            << QStringList{"copybook", "，。 ", "-o", at("c")} << 1 << "no character to practise";
        QTest::newRow("copybook ppi that draws nothing")
            << QStringList{"copybook", "天", "-o", at("c"), "--ppi", "3312"} << 2
            << "--ppi 3312: the characters, 46 pixels on such a screen, would be less than one point high and draw "
               "nothing; use --ppi 3311 or less";
        QTest::newRow("copybook hidden pdf")
            << QStringList{"copybook", "天", "-o", at(".pdf")} << 2 << "-o " + at(".pdf") + ": not a file name";
        QTest::newRow("copybook text and chars-file")
            << QStringList{"copybook", "天", "--chars-file", "-", "-o", at("c")} << 2 << "--chars-file FILE";
        QTest::newRow("copybook into a file")
            << QStringList{"copybook", "天", "-o", at("blocker")} << 1
            << "cannot make the folder " + at("blocker") + ": it is a file, not a folder";
        QTest::newRow("copybook under a file")
            << QStringList{"copybook", "天", "-o", at("blocker/c")} << 1
            << "cannot make the folder " + at("blocker/c") + ": a part of the path is not a folder";
        QTest::newRow("cards three a page")
            << QStringList{"cards", "天", "--per-page", "3", "-o", at("k")} << 2 << "--per-page";
        QTest::newRow("cards without -o") << QStringList{"cards", "天"} << 2 << "-o DIR";
        QTest::newRow("cards of punctuation only")
            << QStringList{"cards", "，。", "-o", at("k")} << 1 << "no character to make a card of";
        QTest::newRow("letters name too long")
            << QStringList{"letters", "Ab", "-o", at(QString(300, 'n'))} << 1 << ": file name too long";
        QTest::newRow("copybook unwritable pdf")
            << QStringList{"copybook", "天地", "-o", at("blocker/c.pdf")} << 1 << at("blocker/c.pdf");
        QTest::newRow("letters without -o") << QStringList{"letters", "Ab"} << 2 << "-o DIR";
        QTest::newRow("letters rows 0") << QStringList{"letters", "Ab", "-o", at("l"), "--rows", "0"} << 2 << "--rows";
        QTest::newRow("letters trace 16")
            << QStringList{"letters", "Ab", "-o", at("l"), "--trace", "16"} << 2 << "--trace";
        QTest::newRow("letters digit in text") << QStringList{"letters", "A1", "-o", at("l")} << 2 << "--digits";
        QTest::newRow("letters letter in digits")
            << QStringList{"letters", "1A", "-o", at("l"), "--digits"} << 2 << "0-9";
        QTest::newRow("letters pairs of letters")
            << QStringList{"letters", "Ab", "-o", at("l"), "--pairs"} << 2 << "--pairs";
        QTest::newRow("letters line colour")
            << QStringList{"letters", "Ab", "-o", at("l"), "--line-color", "olive"} << 2 << "--line-color";
        QTest::newRow("letters ppi that draws nothing")
            << QStringList{"letters", "Ab", "-o", at("l"), "--ppi", "10000"} << 2
            << "--ppi 10000: the characters, 37 pixels on such a screen";
        QTest::newRow("letters hidden pdf")
            << QStringList{"letters", "Ab", "-o", at(".PDF")} << 2 << "-o " + at(".PDF") + ": not a file name";
        QTest::newRow("letters unwritable pdf")
            << QStringList{"letters", "Ab", "-o", at("blocker/l.pdf")} << 1 << at("blocker/l.pdf");
        QTest::newRow("animate unwritable") << QStringList{"animate", "一", "-o", at("blocker/a.gif")} << 1
                                            << at("blocker/a.gif") + ": a part of the path is not a folder";
    }

    void exitStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, mentions);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.status, status);
        if (status == 0)
            QVERIFY(run.out.startsWith("Usage: "));
        else
            QVERIFY2(run.err.contains(mentions), qPrintable(run.err));
    }

    // Three cards two a page: two pages, as a PDF or as pictures.
    void cardsWriteTheirPages()
    {
        const CliRun pdf = runCli({"cards", "天地人", "--per-page", "2", "-o", at("cards.pdf")});
        QCOMPARE(pdf.status, 0);
        QCOMPARE(pdf.out.trimmed(), QStringLiteral("2"));
        QVERIFY(FileBytes(at("cards.pdf")).startsWith("%PDF"));
        const CliRun pictures = runCli({"cards", "天地人", "--per-page", "6", "--dpi", "96", "-o", at("cards")});
        QCOMPARE(pictures.status, 0);
        QCOMPARE(QDir(at("cards")).entryList(QDir::Files), QStringList{"1.jpg"});
    }

    // A name that is nothing once its extension is replaced, or names a
    // folder, would write a hidden file or none: refused, nothing written.
    void oddOutputNamesWriteNothing_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("name");
        for (const char *verb : {"chart", "animate"}) {
            for (const char *name : {"dir/", "dir", ".", "..", "dir/.."})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(verb, name))) << verb << name;
        }
        QTest::newRow("chart .profile") << "chart"
                                        << ".profile";
        QTest::newRow("chart dir/.jpg") << "chart"
                                        << "dir/.jpg";
        QTest::newRow("animate .gif") << "animate"
                                      << ".gif";
    }

    void oddOutputNamesWriteNothing()
    {
        QFETCH(QString, verb);
        QFETCH(QString, name);
        QTemporaryDir work;
        QVERIFY(QDir(work.path()).mkdir("dir"));
        const CliRun run = runCli({verb, "一", "-o", name}, work.path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("-o " + name + ": not a file name"), qPrintable(run.err));
        QCOMPARE(EveryEntry(work.path()), QStringList{"dir"});
        QCOMPARE(EveryEntry(work.filePath("dir")), QStringList());
    }

    // Every writer of the command line, cut off part-way by a real fault: the
    // old file stays whole, no temporary file is left, the exit status is 1 and
    // the reason is the file's own, without the image libraries' noise.
    void aFailedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "OUT" stands for the folder
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("out"); // on standard output
        QTest::newRow("chart png") << QStringList{"chart", "中", "-o", "OUT/keep.png", "--size", "300", "--type", "png"}
                                   << "keep.png"
                                   << "";
        QTest::newRow("chart jpg") << QStringList{"chart", "中", "-o", "OUT/keep.jpg", "--size", "300"} << "keep.jpg"
                                   << "";
        QTest::newRow("chart bmp") << QStringList{"chart", "中", "-o", "OUT/keep.bmp"} << "keep.bmp"
                                   << "";
        QTest::newRow("animate") << QStringList{"animate", "一", "--speed", "fast", "-o", "OUT/keep.gif"} << "keep.gif"
                                 << "";
        QTest::newRow("export") << QStringList{"export", "--chars", "中", "-o", "OUT"} << "中.jpg"
                                << "written 0, failed 1, skipped 0\n";
        QTest::newRow("copybook pdf") << QStringList{"copybook", "天地人", "-o", "OUT/keep.pdf"} << "keep.pdf"
                                      << "";
        QTest::newRow("letters pdf") << QStringList{"letters", "AaBb", "-o", "OUT/keep.pdf"} << "keep.pdf"
                                     << "";
    }

    void aFailedWriteKeepsTheOldFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, target);
        QFETCH(QString, out);
        QTemporaryDir place;
        const QByteArray old(8000, 'o');
        QFile oldFile(place.filePath(target));
        QVERIFY(oldFile.open(QIODevice::WriteOnly) && oldFile.write(old) == old.size());
        oldFile.close();
        arguments.replaceInStrings(QStringLiteral("OUT"), place.path());

        const CliRun run = runCli(arguments, QString(), {}, 2048);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, out);
        QVERIFY2(run.err.contains(QStringLiteral("%1: file too large\n").arg(place.filePath(target))),
                 qPrintable(run.err));
        for (const char *noise : {"libpng", "Bogus", "Unknown error", "Write Error"})
            QVERIFY2(!run.err.contains(noise), qPrintable(run.err));
        QCOMPARE(EveryEntry(place.path()), QStringList{target});
        QFile kept(place.filePath(target));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);

        // The same write without the limit succeeds: the limit, not the command, was at fault.
        QCOMPARE(runCli(arguments).status, 0);
    }

    // Whatever stands at the name without being a regular file is left as it
    // was, by every writer: nothing follows a link another user planted in a
    // shared folder, and a device, pipe or socket is not replaced by a file.
    void aTargetThatIsNoRegularFileIsLeftAlone_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "OUT" in the last stands for the target
        QTest::addColumn<int>("kind");              // a SpecialFile, or a planted link to a file (-1) or a folder (-2)
        const QList<QStringList> writers{{"chart", "中", "--type", "png", "-o", "OUT.png"},
                                         {"animate", "一", "--speed", "fast", "-o", "OUT.gif"},
                                         {"copybook", "天地", "-o", "OUT.pdf"},
                                         {"letters", "Ab", "-o", "OUT.pdf"}};
        for (const QStringList &writer : writers) {
            for (const auto &[name, kind] :
                 {std::pair{"fifo", int(SpecialFile::Fifo)}, std::pair{"device", int(SpecialFile::Device)},
                  std::pair{"socket", int(SpecialFile::Socket)}, std::pair{"planted link", -1}})
                QTest::newRow(qPrintable(writer.first() + QLatin1Char(' ') + QLatin1String(name))) << writer << kind;
        }
        // A folder to write the pages into, planted the same way, pointing into the user's home.
        QTest::newRow("copybook folder planted link") << QStringList{"copybook", "天地", "-o", "OUT/"} << -2;
        QTest::newRow("letters folder planted link") << QStringList{"letters", "Ab", "-o", "OUT"} << -2;
    }

    void aTargetThatIsNoRegularFileIsLeftAlone()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QTemporaryDir shared;
        QTemporaryDir home;
        const QString target =
            shared.filePath(arguments.last().replace(QStringLiteral("OUT"), QStringLiteral("target")));
        arguments.last() = target;
        const QString diary = home.filePath(QStringLiteral("diary.txt"));
        QFile file(diary);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("private") == 7);
        file.close();
        QString reason = QStringLiteral(": not a regular file (a device, pipe or socket); not replaced\n");
        if (kind < 0) {
            const PlantedLink planted(shared.path(), QFileInfo(QDir::cleanPath(target)).fileName(),
                                      kind == -1 ? diary : home.path());
            if (!planted.valid())
                QSKIP("needs root to give a link to another user");
            reason = QStringLiteral(": a link another user put in a shared folder; not followed\n");
        } else if (!MakeSpecialFile(SpecialFile(kind), target)) {
            QSKIP("this process may not make such a file");
        }
        const mode_t before = FileTypeAt(target);

        const CliRun run = runCli(arguments);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(target + reason), qPrintable(run.err));
        QCOMPARE(FileTypeAt(target), before);
        QCOMPARE(EveryEntry(shared.path()), QStringList{QFileInfo(QDir::cleanPath(target)).fileName()});
        QCOMPARE(EveryEntry(home.path()), QStringList{QStringLiteral("diary.txt")});
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("private"));
    }

    // A link another user planted as a folder on the way is followed by no
    // writer, and the reason names it: nothing lands where it points.
    void aLinkPlantedOnTheWayIsNotFollowed_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "LINK" in the last stands for the planted link
        QTest::newRow("chart") << QStringList{"chart", "中", "-o", "LINK/中.jpg"};
        QTest::newRow("animate") << QStringList{"animate", "一", "--speed", "fast", "-o", "LINK/一.gif"};
        QTest::newRow("export") << QStringList{"export", "--chars", "中", "-o", "LINK/sub"};
        QTest::newRow("copybook pdf") << QStringList{"copybook", "天", "-o", "LINK/x.pdf"};
        QTest::newRow("copybook pages") << QStringList{"copybook", "天", "-o", "LINK/pages"};
        QTest::newRow("letters pages") << QStringList{"letters", "Ab", "-o", "LINK/pages"};
    }

    void aLinkPlantedOnTheWayIsNotFollowed()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir shared;
        QTemporaryDir home;
        const PlantedLink planted(shared.path(), QStringLiteral("qh_dir"), home.path());
        if (!planted.valid())
            QSKIP("needs root to give a link to another user");
        arguments.last().replace(QStringLiteral("LINK"), planted.path());
        const CliRun run = runCli(arguments);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(planted.path() + " is a link another user put in a shared folder; not followed\n"),
                 qPrintable(run.err));
        QCOMPARE(run.out, QString());
        QCOMPARE(EveryEntry(home.path()), QStringList());
    }

    // The largest --ppi each copybook offers still draws: the documented
    // ranges are the usable ones.
    void largestPpiStillDraws_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pages");
        QTest::newRow("copybook") << QStringList{"copybook", "天", "--ppi", "3311"} << "1";
        QTest::newRow("letters") << QStringList{"letters", "Ab", "--ppi", QString::number(LargestLetterPpi)} << "1";
        QTest::newRow("digits") << QStringList{"letters", "12", "--digits", "--ppi", QString::number(LargestDigitPpi)}
                                << "1";
        QTest::newRow("chart") << QStringList{"chart", "一", "--size", "2"} << "";
    }

    void largestPpiStillDraws()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, pages);
        const QString path =
            at(QStringLiteral("largest-%1.%2").arg(QTest::currentDataTag(), pages.isEmpty() ? "png" : "pdf"));
        const CliRun run = runCli(arguments + QStringList{"-o", path});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, (pages.isEmpty() ? path : pages) + "\n");
        QVERIFY(QFileInfo(path).size() > 0);
    }

    // The school parts change the rows of a page: the page count says so.
    void copybookPartsChangeThePageCount_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pages");
        const QString sample = QStringLiteral("天地人你我他一二三四五上下口耳目手足站坐日月水火山石田禾对云雨风花");
        QTest::newRow("plain") << QStringList{"copybook", sample} << "7";
        QTest::newRow("pinyin") << QStringList{"copybook", sample, "--pinyin"} << "10";
        QTest::newRow("order row") << QStringList{"copybook", sample, "--order-row"} << "9";
        QTest::newRow("order row with names") << QStringList{"copybook", sample, "--order-row", "--names"} << "9";
        QTest::newRow("name line") << QStringList{"copybook", sample, "--name-line"} << "8";
        QTest::newRow("title alone brings the name line")
            << QStringList{"copybook", sample, "--title", "第一课"} << "8";
        QTest::newRow("everything") << QStringList{"copybook", sample, "--pinyin", "--name-line", "--title", "第一课"}
                                    << "11";
        QTest::newRow("words") << QStringList{"copybook", "小蝌蚪，妈妈 脑袋", "--rows", "5", "--words"} << "1";
        QTest::newRow("characters") << QStringList{"copybook", "小蝌蚪，妈妈 脑袋", "--rows", "5"} << "3";
    }

    void copybookPartsChangeThePageCount()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, pages);
        const QString path = at(QStringLiteral("parts-%1.pdf").arg(QTest::currentDataTag()).replace(u' ', u'-'));
        const CliRun run = runCli(arguments + QStringList{"-o", path});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, pages + "\n");
        QVERIFY(QFileInfo(path).size() > 0);
    }

    // The copybooks take a text longer than one argument can hold from a
    // file or standard input, as export does; a last character cut off
    // part-way is as bad as a wrong byte anywhere.
    void copybooksTakeTheTextFromAFile()
    {
        const QString list = at("copybook-text.txt");
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QStringLiteral("天地\r\n人你\n我他\n").toUtf8()) > 0);
        file.close();
        const CliRun copybook = runCli({"copybook", "--chars-file", list, "-o", at("from-file.pdf")});
        QCOMPARE(copybook.status, 0);
        QCOMPARE(copybook.out, QStringLiteral("2\n")); // six characters of three rows
        const CliRun letters = runCli(
            {"letters", "--chars-file", "-", "-o", at("letters-from-input.pdf"), "--rows", "15"}, QString(), "Ab\nC\n");
        QCOMPARE(letters.status, 0);
        QCOMPARE(letters.out, QStringLiteral("3\n"));

        const QByteArray cutOff = QStringLiteral("一中").toUtf8().chopped(1);
        for (const QStringList &arguments : {QStringList{"export", "--chars-file", "-", "-o", at("cut-export")},
                                             QStringList{"copybook", "--chars-file", "-", "-o", at("cut.pdf")}}) {
            const CliRun run = runCli(arguments, QString(), cutOff);
            QCOMPARE(run.status, 2);
            QVERIFY2(run.err.contains("--chars-file: - is not UTF-8 text"), qPrintable(run.err));
        }
        const CliRun letterCutOff =
            runCli({"letters", "--chars-file", "-", "-o", at("cut-letters.pdf")}, QString(), QByteArray("Ab\xC3"));
        QCOMPARE(letterCutOff.status, 2);
        QVERIFY2(letterCutOff.err.contains("is not UTF-8 text"), qPrintable(letterCutOff.err));
        QVERIFY(!QFileInfo::exists(at("cut-export")) && !QFileInfo::exists(at("cut.pdf")));
    }

    // Nothing of the user's is deleted, but the pages in the folder that
    // this save did not write are named, and a save that failed or was
    // stopped names the pages it wrote.
    void aSaveNamesThePagesItDidNotWrite()
    {
        QTemporaryDir place;
        for (const char *name : {"1.png", "9.jpg", "10.jpg", "11.jpg", "12.jpg", "notes.txt"}) {
            QFile earlier(place.filePath(name));
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        }
        const CliRun shorter = runCli({"copybook", "天地人你我他", "-o", place.path(), "--dpi", "96"});
        QCOMPARE(shorter.status, 0);
        QCOMPARE(shorter.out, QStringLiteral("2\n"));
        QCOMPARE(shorter.err, QStringLiteral("qinghe-cli copybook: the folder also holds pages 1, 9-12 that this save "
                                             "did not write\n"));
        QCOMPARE(EveryEntry(place.path()).size(), 8);

        // Page 2 cannot be written (a folder has its name): its old picture would be another job's.
        QVERIFY(QDir(place.path()).mkdir("2.png"));
        const CliRun failed =
            runCli({"letters", "AaBbCcDdEe", "-o", place.path(), "--rows", "15", "--dpi", "96", "--type", "png"});
        QCOMPARE(failed.status, 1);
        QCOMPARE(failed.out, QString()); // no page count for a copybook not all written
        QVERIFY2(failed.err.contains("qinghe-cli letters: page 2: this is a folder, not a file\n"
                                     "qinghe-cli letters: wrote pages 1, 3-10\n"
                                     "qinghe-cli letters: the folder also holds pages 1-2, 9-12 that this save "
                                     "did not write\n"),
                 qPrintable(failed.err));
    }

    void aStoppedSaveNamesThePagesItWrote()
    {
        QTemporaryDir place;
        QProcess process;
        process.start(QStringLiteral(QINGHE_CLI),
                      {"copybook", QString(300, QChar(0x5929)), "--rows", "15", "-o", place.path(), "--dpi", "96"});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(place.filePath("1.jpg")), 60'000);
        process.terminate();
        QVERIFY(process.waitForFinished(60'000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        const QStringList written = QDir(place.path()).entryList(QDir::Files);
        QVERIFY2(written.size() < 300, qPrintable(err));
        QVERIFY2(err.startsWith(QStringLiteral("qinghe-cli copybook: stopped; wrote pages 1")), qPrintable(err));
        QCOMPARE(EveryEntry(place.path()), written); // no temporary file left
    }

    void infoShowsUnprintableCharactersByTheirCode()
    {
        const CliRun run = runCli({"info", QStringLiteral("一\t\x1b[31m\n中\u202E")});
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split('\n');
        QCOMPARE(lines.size(), 11); // ten characters and what follows the last line break
        QCOMPARE(lines[0], QStringLiteral("一\tU+4E00\t1\t1\t1"));
        QCOMPARE(lines[1], QStringLiteral("U+0009\tU+0009\tunsupported"));
        QCOMPARE(lines[2], QStringLiteral("U+001B\tU+001B\tunsupported"));
        QCOMPARE(lines[3], QStringLiteral("[\tU+005B\tunsupported"));
        QCOMPARE(lines[7], QStringLiteral("U+000A\tU+000A\tunsupported"));
        QVERIFY(lines[8].startsWith(QStringLiteral("中\tU+4E2D\t4\t")));
        QCOMPARE(lines[9], QStringLiteral("U+202E\tU+202E\tunsupported"));
        QCOMPARE(lines[10], QString());
        for (QChar c : run.out)
            QVERIFY2(c.isPrint() || c == '\t' || c == '\n', qPrintable(QString::number(c.unicode(), 16)));
    }

    void infoJsonDescribesEveryCharacter()
    {
        const CliRun run = runCli({"info", "--json", QStringLiteral("中a")});
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        const QJsonObject zhong = QJsonDocument::fromJson(lines[0].toUtf8()).object();
        QCOMPARE(zhong.value("char").toString(), QStringLiteral("中"));
        QCOMPARE(zhong.value("code").toString(), QStringLiteral("U+4E2D"));
        QCOMPARE(zhong.value("strokes").toInt(), 4);
        QCOMPARE(zhong.value("pieces").toInt(), 5);
        QCOMPARE(zhong.value("sweeps").toString(), QStringLiteral("21212"));
        QCOMPARE(zhong.value("pinyin").toArray(), QJsonArray({"zhōng", "zhòng"}));
        QCOMPARE(zhong.value("radical").toString(), QStringLiteral("丨"));
        QCOMPARE(zhong.value("kangxiRadical").toString(), QStringLiteral("丨"));
        const QJsonObject tong =
            QJsonDocument::fromJson(runCli({"info", "--json", QStringLiteral("同")}).out.toUtf8()).object();
        QCOMPARE(tong.value("radical").toString(), QStringLiteral("冂"));
        QCOMPARE(tong.value("kangxiRadical").toString(), QStringLiteral("口"));
        QCOMPARE(zhong.value("names").toArray(), QJsonArray({"竖", "横折", "横", "竖"}));
        QCOMPARE(zhong.value("level").toInt(), 1);
        // 组词: the most frequent word first, with its pinyin read in the word.
        const QJsonArray words = zhong.value("words").toArray();
        QVERIFY(!words.isEmpty() && words.size() <= 5);
        QCOMPARE(words.first().toObject(), (QJsonObject{{"word", "中国"}, {"pinyin", "zhōng guó"}}));
        // A GB2312 component outside 通用规范汉字表 has no level.
        const QJsonObject component =
            QJsonDocument::fromJson(runCli({"info", "--json", QStringLiteral("亻")}).out.toUtf8()).object();
        QVERIFY(component.value("level").isNull());
        const QJsonObject latin = QJsonDocument::fromJson(lines[1].toUtf8()).object();
        QCOMPARE(latin.value("supported").toBool(true), false);
        QCOMPARE(latin.value("code").toString(), QStringLiteral("U+0061"));
        // The plain output stays as it was.
        QCOMPARE(runCli({"info", QStringLiteral("中")}).out, QStringLiteral("中\tU+4E2D\t4\t5\t21212\n"));
    }

    // The names take a row of their own under the cells: the picture grows by
    // it, and the row is written on.
    void chartNamesGrowThePictureByTheirRow()
    {
        const QString plain = at("names-plain.png");
        const QString named = at("names.png");
        QCOMPARE(runCli({"chart", "他", "-o", plain}).status, 0);
        QCOMPARE(runCli({"chart", "他", "-o", named, "--names"}).status, 0);
        const QImage without(plain);
        const QImage with(named);
        QCOMPARE(with.width(), without.width());
        QVERIFY(with.height() > without.height());
        int inked = 0;
        for (int y = without.height() - 20; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                inked += qGray(with.pixel(x, y)) < 128;
        QVERIFY(inked > 100);
    }

    void pinyinReadsWordsInContext()
    {
        const CliRun run = runCli({"pinyin", QStringLiteral("银行行走，长大了 OK")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("yín háng xíng zǒu ， zhǎng dà le OK\n"));
        QCOMPARE(runCli({"pinyin"}).status, 2);
    }

    void pinyinPrintsTextbookTonesUnlessAskedForTheDictionary()
    {
        const QString text = QStringLiteral("妈妈朋友一个不是，第一");
        const CliRun textbook = runCli({"pinyin", text});
        QCOMPARE(textbook.status, 0);
        QCOMPARE(textbook.out, QStringLiteral("mā ma péng you yí gè bú shì ， dì yī\n"));
        const CliRun dictionary = runCli({"pinyin", "--dictionary", text});
        QCOMPARE(dictionary.status, 0);
        QCOMPARE(dictionary.out, QStringLiteral("mā ma péng you yī gè bù shì ， dì yī\n"));
    }

    // One argument holds at most 128 KiB: a long text comes from a file or standard input.
    void exportTakesTheTextFromAFile()
    {
        QString text = QString(99'998, QLatin1Char('x'));
        text.insert(50'000, QStringLiteral("中\r\n"));
        text.append(QStringLiteral("\n国\n"));
        const QString list = at("long-list.txt");
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 100'000);
        file.close();
        const QString out = at("from-file");
        const CliRun fromFile = runCli({"export", "--chars-file", list, "-o", out, "--size", "20"});
        QCOMPARE(fromFile.status, 0);
        QCOMPARE(fromFile.out, QStringLiteral("written 2, failed 0, skipped 99998\n"));
        QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name), (QStringList{"中.jpg", "国.jpg"}));

        const CliRun fromInput = runCli({"export", "--chars-file", "-", "-o", at("from-input"), "--size", "20"},
                                        QString(), QStringLiteral("一\n丁\n").toUtf8());
        QCOMPARE(fromInput.out, QStringLiteral("written 2, failed 0, skipped 0\n"));

        const CliRun notUtf8 = runCli({"export", "--chars-file", "-", "-o", at("not-utf8")}, QString(), "\xD6\xD0");
        QCOMPARE(notUtf8.status, 2);
        QVERIFY2(notUtf8.err.contains("is not UTF-8 text"), qPrintable(notUtf8.err));
        QVERIFY(!QFileInfo::exists(at("not-utf8")));
    }

    void helpListsEveryVerb()
    {
        const CliRun run = runCli({"--help"});
        for (const char *verb : {"info", "pinyin", "chart", "export", "animate", "copybook", "letters"})
            QVERIFY2(run.out.contains(QStringLiteral("\n  %1 ").arg(verb)), verb);
    }

    // The window program's defaults: 96 pixels per inch on screen, 300 dpi picture.
    void chartPictureSize_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QSize>("size");
        QTest::newRow("他, 5 strokes") << "他" << QSize(1512, 329);
        QTest::newRow("美, 9 strokes") << "美" << QSize(2400, 625);
    }

    void chartPictureSize()
    {
        QFETCH(QString, character);
        QFETCH(QSize, size);
        const QString path = at("size.jpg");
        const CliRun run = runCli({"chart", character, "-o", path});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, path + "\n");
        const QImage picture(path);
        QCOMPARE(picture.size(), size);
        QCOMPARE(qRound(picture.dotsPerMeterX() * 0.0254), 300);
    }

    void chartExtension_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("type replaces extension")
            << "name.jpg" << QStringList{"--type", "png"} << "name.png" << QByteArray("png");
        QTest::newRow("extension gives type") << "name.png" << QStringList{} << "name.png" << QByteArray("png");
        QTest::newRow("jpeg extension") << "name.JPEG" << QStringList{} << "name.jpg" << QByteArray("jpeg");
        QTest::newRow("bmp") << "name.bmp" << QStringList{} << "name.bmp" << QByteArray("bmp");
        QTest::newRow("other extension") << "name.txt" << QStringList{} << "name.jpg" << QByteArray("jpeg");
        QTest::newRow("no extension") << "plain" << QStringList{"--type", "bmp"} << "plain.bmp" << QByteArray("bmp");
        QTest::newRow("dotted folder") << "a.b/name" << QStringList{} << "a.b/name.jpg" << QByteArray("jpeg");
    }

    void chartExtension()
    {
        QFETCH(QString, given);
        QFETCH(QStringList, options);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        const CliRun run = runCli(QStringList{"chart", "一", "-o", given, "--size", "20"} + options, folder.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, written + "\n");
        QImageReader reader(at(written));
        QCOMPARE(reader.format(), format);
        QVERIFY(reader.canRead());
    }

    void exportNaming_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("char") << "char"
                              << "jpg" << QStringList{"中.jpg", "国.jpg"};
        QTest::newRow("unicode") << "unicode"
                                 << "png" << QStringList{"4E2D.png", "56FD.png"};
    }

    void exportNaming()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QStringList, files);
        const QString out = at("export-" + name);
        // A repeat is written again; a letter and a space are skipped.
        const CliRun run =
            runCli({"export", "--chars", "中A 国中", "-o", out, "--name", name, "--type", type, "-j", "2"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("written 3, failed 0, skipped 2\n"));
        QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name), files);
        QCOMPARE(QImage(QDir(out).filePath(files.first())).size(), QSize(1216, 329));
    }

    void exportReportsFirstFailure()
    {
        // A folder where the picture should go makes that one file fail.
        const QString out = at("export-fail");
        QVERIFY(QDir().mkpath(out + "/国.jpg"));
        const CliRun run = runCli({"export", "--chars", "中国", "-o", out});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QStringLiteral("written 1, failed 1, skipped 0\n"));
        QVERIFY2(run.err.contains(out + "/国.jpg"), qPrintable(run.err));
    }

    void lettersPagesAndPdf()
    {
        const CliRun pictures = runCli({"letters", "12345", "-o", at("letters"), "--digits", "--pairs", "--rows", "15",
                                        "--dpi", "96", "--type", "png"});
        QCOMPARE(pictures.status, 0);
        QCOMPARE(pictures.out.trimmed(), QStringLiteral("3"));
        QCOMPARE(QDir(at("letters")).entryList(QDir::Files, QDir::Name), (QStringList{"1.png", "2.png", "3.png"}));
        QCOMPARE(QImageReader(at("letters/3.png")).size(), QSize(794, 1123));

        const CliRun pdf =
            runCli({"letters", "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz", "-o", at("letters.pdf")});
        QCOMPARE(pdf.status, 0);
        QCOMPARE(pdf.out.trimmed(), QStringLiteral("11"));
        QFile file(at("letters.pdf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString bytes = QString::fromLatin1(file.readAll());
        QCOMPARE(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 11);
        QVERIFY(!bytes.contains(QStringLiteral("/Subtype /Image")));
    }

    void copybookPagesAndPdf()
    {
        const CliRun pictures = runCli({"copybook", "天地人你我他一二三四五上下口耳目", "-o", at("pages"), "--dpi",
                                        "96", "--type", "png", "--rows", "2"});
        QCOMPARE(pictures.status, 0);
        QCOMPARE(pictures.out.trimmed(), QStringLiteral("3"));
        QStringList files = QDir(at("pages")).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, (QStringList{"1.png", "2.png", "3.png"}));
        QCOMPARE(QImageReader(at("pages/3.png")).size(), QSize(794, 1123));

        const CliRun pdf = runCli({"copybook", "天地人你我他", "-o", at("copybook.pdf"), "--rows", "15"});
        QCOMPARE(pdf.status, 0);
        QCOMPARE(pdf.out.trimmed(), QStringLiteral("6"));
        QFile file(at("copybook.pdf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString bytes = QString::fromLatin1(file.readAll());
        QCOMPARE(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 6);
        QVERIFY(!bytes.contains(QStringLiteral("/Subtype /Image")));
    }

    // A lesson sentence as teachers paste it: the characters without stroke
    // data are left out of the pages and named on standard error; the
    // copybook is made all the same.
    void copybookOfALessonSentenceSkipsWhatHasNoStrokes()
    {
        const CliRun run = runCli({"copybook", "春天来了，小草绿了。 Spring 1", "-o", at("lesson"), "--dpi", "96"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.trimmed(), QStringLiteral("2")); // 8 characters × 3 rows
        QCOMPARE(run.err.trimmed(),
                 QStringLiteral("qinghe-cli copybook: skipped, no stroke data: ， 。 S p r i n g 1"));
        QCOMPARE(QDir(at("lesson")).entryList(QDir::Files, QDir::Name), (QStringList{"1.jpg", "2.jpg"}));
    }

    // Words written with spaces between them leave nothing out.
    void copybookOfWordsWithSpacesSkipsNothing()
    {
        const CliRun run = runCli({"copybook", "小猫 钓鱼", "--words", "-o", at("words.pdf")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
    }

    // Attempts are checked as the window checks them: a miss is counted and
    // the same stroke expected again; the exit status says whether the
    // character was completed.
    void checkFollowsTheAttempts_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("status");
        const QList<StrokeLine> ten = ProgramCentreLines()->strokesOf(QChar(u'十'));
        QTest::newRow("mistakes, then complete")
            << QStringList() << strokesJson({backwards(ten[0]), ten[1], ten[0], ten[1]})
            << QStringLiteral("attempt 1: stroke 1 rejected (direction)\n"
                              "attempt 2: stroke 1 rejected (order)\n"
                              "attempt 3: stroke 1 横 accepted\n"
                              "attempt 4: stroke 2 竖 accepted\n"
                              "result: 2/2 strokes, 2 mistakes\n")
            << 0;
        QTest::newRow("ends early") << QStringList() << strokesJson({ten[0]})
                                    << QStringLiteral(
                                           "attempt 1: stroke 1 横 accepted\nresult: 1/2 strokes, 0 mistakes\n")
                                    << 1;
        QTest::newRow("no attempts") << QStringList() << QByteArray(R"({"strokes": []})")
                                     << QStringLiteral("result: 0/2 strokes, 0 mistakes\n") << 1;
        QTest::newRow("a tap") << QStringList() << strokesJson({{QPointF(500, 500), QPointF(503, 502)}})
                               << QStringLiteral(
                                      "attempt 1: stroke 1 rejected (short)\nresult: 0/2 strokes, 1 mistakes\n")
                               << 1;
        // The second stroke a little off its place beside the first (before
        // any stroke the checker cannot know where the child writes).
        StrokeLine offDown = ten[1];
        for (QPointF &p : offDown)
            p += QPointF(250, 0);
        QTest::newRow("loose takes a stroke drawn a little off")
            << QStringList{"--leniency", "loose"} << strokesJson({ten[0], offDown})
            << QStringLiteral("attempt 1: stroke 1 横 accepted\nattempt 2: stroke 2 竖 accepted\nresult: 2/2 strokes, "
                              "0 mistakes\n")
            << 0;
        QTest::newRow("strict does not") << QStringList{"--leniency", "STRICT"} << strokesJson({ten[0], offDown})
                                         << QStringLiteral("attempt 1: stroke 1 横 accepted\nattempt 2: stroke 2 "
                                                           "rejected (position)\nresult: 1/2 strokes, 1 mistakes\n")
                                         << 1;
    }

    void checkFollowsTheAttempts()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, input);
        QFETCH(QString, out);
        QFETCH(int, status);
        const CliRun fromInput = runCli(QStringList{"check", "十"} + options, QString(), input);
        QCOMPARE(fromInput.out, out);
        QCOMPARE(fromInput.status, status);
        QFile file(at("attempts.json"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(input);
        file.close();
        const CliRun fromFile = runCli(QStringList{"check", "十", "--strokes", file.fileName()} + options);
        QCOMPARE(fromFile.out, out);
        QCOMPARE(fromFile.status, status);
    }

    // --json: every attempt with its stroke, name, verdict and reason in the
    // window's words (the third miss with its hint due), then the result.
    void checkPrintsJson()
    {
        const QList<StrokeLine> ten = ProgramCentreLines()->strokesOf(QChar(u'十'));
        const StrokeLine back = backwards(ten[1]);
        const CliRun run = runCli({"check", "十", "--json"}, QString(),
                                  strokesJson({ten[0], ten[1].mid(0, 1) + ten[1].mid(0, 1), back, back, back, ten[1]}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const QJsonObject document = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(document.value("character").toString(), QStringLiteral("十"));
        const QJsonArray attempts = document.value("attempts").toArray();
        const QStringList expected{
            R"({"hint":false,"name":"横","reason":"","stroke":1,"verdict":"accepted"})",
            R"({"hint":false,"name":"竖","reason":"这一笔太短了","stroke":2,"verdict":"short"})",
            R"({"hint":false,"name":"竖","reason":"写反了","stroke":2,"verdict":"direction"})",
            R"({"hint":true,"name":"竖","reason":"写反了","stroke":2,"verdict":"direction"})",
            R"({"hint":false,"name":"竖","reason":"写反了","stroke":2,"verdict":"direction"})",
            R"({"hint":false,"name":"竖","reason":"","stroke":2,"verdict":"accepted"})",
        };
        QCOMPARE(attempts.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(QString::fromUtf8(QJsonDocument(attempts.at(i).toObject()).toJson(QJsonDocument::Compact)),
                     expected[i]);
        QCOMPARE(QString::fromUtf8(QJsonDocument(document.value("result").toObject()).toJson(QJsonDocument::Compact)),
                 QStringLiteral(R"({"accepted":2,"finished":true,"hints":1,"mistakes":4,"score":50,"strokes":2})"));
        // The plain lines stay as they were.
        const CliRun plain = runCli({"check", "十"}, QString(), strokesJson({ten[0], back, ten[1]}));
        QCOMPARE(plain.out, QStringLiteral("attempt 1: stroke 1 横 accepted\nattempt 2: stroke 2 rejected (direction)\n"
                                           "attempt 3: stroke 2 竖 accepted\nresult: 2/2 strokes, 1 mistakes\n"));
    }

    void checkRefusesBadUsageAndInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("says"); // a part of the message, where it matters
        const QByteArray good = R"({"strokes": [[[100, 100], [300, 100]]]})";
        QTest::newRow("no character") << QStringList{"check"} << good << "";
        QTest::newRow("two characters") << QStringList{"check", "十一"} << good << "expected exactly one character";
        QTest::newRow("unsupported") << QStringList{"check", "A"} << good << "";
        QTest::newRow("one character beyond the BMP")
            << QStringList{"check", "𠀀"} << good << "'𠀀' is not one of the supported characters";
        QTest::newRow("unknown leniency") << QStringList{"check", "十", "--leniency", "kind"} << good << "";
        QTest::newRow("missing file") << QStringList{"check", "十", "--strokes", "/nonexistent/strokes.json"} << good
                                      << "--strokes: cannot read /nonexistent/strokes.json: no such file";
        QTest::newRow("no file name") << QStringList{"check", "十", "--strokes", ""} << good
                                      << "--strokes: no file name given";
        QTest::newRow("a folder") << QStringList{"check", "十", "--strokes", "/"} << good
                                  << "--strokes: cannot read /: it is a folder, not a file";
        QTest::newRow("endless input") << QStringList{"check", "十", "--strokes", "/dev/zero"} << good
                                       << "--strokes: /dev/zero holds more than 4 MiB; not read";
        QTest::newRow("not JSON") << QStringList{"check", "十"} << QByteArray("strokes: none") << "";
        QTest::newRow("no strokes array") << QStringList{"check", "十"} << QByteArray(R"({"lines": []})") << "";
        QTest::newRow("a point of three numbers")
            << QStringList{"check", "十"} << QByteArray(R"({"strokes": [[[1, 2, 3]]]})") << "";
        QTest::newRow("a point of text") << QStringList{"check", "十"} << QByteArray(R"({"strokes": [[["1", 2]]]})")
                                         << "";
        QTest::newRow("an empty stroke") << QStringList{"check", "十"} << QByteArray(R"({"strokes": [[]]})") << "";
        QTest::newRow("a huge coordinate")
            << QStringList{"check", "十"} << QByteArray(R"({"strokes": [[[1e308, 0], [0, 0]]]})")
            << "stroke 1: point [1e+308, 0] lies outside the square from -1024 to 2048 around the design square";
        QTest::newRow("a point far off the square")
            << QStringList{"check", "十"} << QByteArray(R"({"strokes": [[[100, 100], [200, 100]], [[0, -1025]]]})")
            << "stroke 2: point [0, -1025] lies outside";
    }

    void checkRefusesBadUsageAndInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, says);
        const CliRun run = runCli(arguments, QString(), input);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QVERIFY(!run.err.isEmpty());
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        QVERIFY2(!run.err.contains("QFSFileEngine"), qPrintable(run.err));
    }

    // A point at the edge of the square that points are taken in is still a point.
    void checkTakesPointsAroundTheDesignSquare()
    {
        const CliRun run = runCli({"check", "十"}, QString(), R"({"strokes": [[[-1024, -1024], [2048, 2048]]]})");
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.startsWith("attempt 1: stroke 1 rejected"), qPrintable(run.out + run.err));
    }

    // A --chars-file that cannot be read says what failed, in every verb
    // that takes one, instead of "holds no text" or "none is supported".
    void charsFileProblemsAreSaid_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "FILE" stands for the file named, "OUT" for the output
        QTest::addColumn<bool>("inputClosed");
        QTest::addColumn<QString>("says");
        const QList<QStringList> verbs{{"export", "--chars-file", "FILE", "-o", "OUT"},
                                       {"copybook", "--chars-file", "FILE", "-o", "OUT/x.pdf"},
                                       {"letters", "--chars-file", "FILE", "-o", "OUT/x.pdf"}};
        for (const QStringList &verb : verbs) {
            const auto row = [&](const char *name, const QString &file, bool closed, const QString &says) {
                QStringList arguments = verb;
                arguments.replaceInStrings(QStringLiteral("FILE"), file);
                QTest::newRow(qPrintable(verb.first() + QLatin1Char(' ') + QLatin1String(name)))
                    << arguments << closed << says;
            };
            row("folder", "/", false, "--chars-file: cannot read /: it is a folder, not a file");
            row("closed input", "-", true, "--chars-file: cannot read standard input: it is closed");
            row("endless input", "/dev/zero", false, "--chars-file: /dev/zero holds more than 4 MiB; not read");
            row("no file name", "", false, "--chars-file: no file name given");
        }
    }

    void charsFileProblemsAreSaid()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, inputClosed);
        QFETCH(QString, says);
        QTemporaryDir place;
        arguments.replaceInStrings(QStringLiteral("OUT"), place.path());
        const CliRun run = runCliWith(arguments, [inputClosed] {
            if (inputClosed)
                ::close(STDIN_FILENO);
        });
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, QStringLiteral("qinghe-cli %1: %2\n").arg(arguments.first(), says));
        QCOMPARE(EveryEntry(place.path()), QStringList());
    }

    // What a verb prints that cannot be written (a full disk, a closed
    // output) is a failure, said on stderr with exit status 1, as coreutils do.
    void outputThatCannotBeWrittenFails_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "OUT" stands for a fresh folder
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("closed"); // closed, else the full device /dev/full
        const QList<StrokeLine> ten = ProgramCentreLines()->strokesOf(QChar(u'十'));
        const QList<std::tuple<const char *, QStringList, QByteArray>> verbs{
            {"info", {"info", "--json", "中国"}, {}},
            {"pinyin", {"pinyin", "中国"}, {}},
            {"check", {"check", "十"}, strokesJson({ten[0], ten[1]})},
            {"chart", {"chart", "中", "-o", "OUT/中.png"}, {}},
            {"export", {"export", "--chars", "中国", "-o", "OUT"}, {}},
            {"copybook", {"copybook", "天", "-o", "OUT/x.pdf"}, {}},
            {"help", {"--help"}, {}},
        };
        for (const auto &[name, arguments, input] : verbs)
            for (const bool closed : {false, true})
                QTest::newRow(qPrintable(QLatin1String(name) + (closed ? " closed" : " full")))
                    << arguments << input << closed;
    }

    void outputThatCannotBeWrittenFails()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(bool, closed);
        QTemporaryDir place;
        arguments.replaceInStrings(QStringLiteral("OUT"), place.path());
        const CliRun run = runCliWith(
            arguments,
            [closed] {
                if (closed) {
                    ::close(STDOUT_FILENO);
                } else if (const int full = ::open("/dev/full", O_WRONLY); full >= 0) {
                    ::dup2(full, STDOUT_FILENO);
                    ::close(full);
                }
            },
            input);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QStringLiteral("qinghe-cli: write error: %1\n")
                              .arg(closed ? QStringLiteral("bad file descriptor (errno %1)").arg(EBADF)
                                          : QStringLiteral("no space left on device")));
    }

    // A page count is printed only for a copybook whose pages were all written.
    void noPageCountForPagesNotWritten()
    {
        QTemporaryDir place;
        QVERIFY(QDir(place.path()).mkdir("1.jpg"));
        const CliRun blocked = runCli({"copybook", "天", "-o", place.path(), "--dpi", "96"});
        QCOMPARE(blocked.status, 1);
        QCOMPARE(blocked.out, QString());
        QVERIFY2(blocked.err.contains("qinghe-cli copybook: no page written\n"), qPrintable(blocked.err));

        if (::geteuid() != 0)
            QSKIP("needs root to run the program as another user");
        QTemporaryDir readOnly; // root's own, closed to the ordinary user
        const CliRun refused = runCliWith({"copybook", "天", "-o", readOnly.path(), "--dpi", "96"}, [] {
            if (::setgid(OrdinaryUser::Nobody) != 0 || ::setuid(OrdinaryUser::Nobody) != 0)
                ::_exit(99);
        });
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.out, QString());
        QVERIFY2(refused.err.contains("permission denied"), qPrintable(refused.err));
        QCOMPARE(EveryEntry(readOnly.path()), QStringList());
    }

    // Ctrl+C or a kill stops an export after the pictures in hand, with the
    // summary of what was written and no temporary file left behind, also
    // while every picture replaces the one before it.
    void aStoppedExportSaysWhatItWrote_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("Ctrl+C") << int(SIGINT);
        QTest::newRow("kill") << int(SIGTERM);
    }

    void aStoppedExportSaysWhatItWrote()
    {
        QFETCH(int, signalNumber);
        constexpr int Total = 20000;
        QTemporaryDir place;
        QProcess process;
        process.start(QStringLiteral(QINGHE_CLI),
                      {"export", "--chars", QString(Total, QChar(0x4E2D)), "-o", place.path(), "-j", "4"});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(place.filePath("中.jpg")), 60'000);
        QTest::qWait(200); // well into replacing it
        QCOMPARE(::kill(pid_t(process.processId()), signalNumber), 0);
        QVERIFY(process.waitForFinished(60'000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        const QRegularExpressionMatch summary =
            QRegularExpression(QStringLiteral("^written (\\d+), failed 0, skipped 0\n$")).match(out);
        QVERIFY2(summary.hasMatch(), qPrintable(out + err));
        const int written = summary.captured(1).toInt();
        QVERIFY2(written >= 1 && written < Total, qPrintable(out));
        QCOMPARE(err, QStringLiteral("qinghe-cli export: stopped; %1 not written\n").arg(Total - written));
        QCOMPARE(EveryEntry(place.path()), QStringList{QStringLiteral("中.jpg")});
    }

    // Ctrl+C or a kill in the middle of replacing a file ends the program by
    // the signal, and the temporary the new content was going into goes with
    // it: the old file stays, alone.
    void aStopWhileReplacingLeavesNoTemporary_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("Ctrl+C") << int(SIGINT);
        QTest::newRow("kill") << int(SIGTERM);
    }

    void aStopWhileReplacingLeavesNoTemporary()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir place;
        const QString path = place.filePath(QStringLiteral("疆.png"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        QProcess process;
        // Half a second of encoding, streamed into the temporary.
        process.start(QStringLiteral(QINGHE_CLI),
                      {"chart", "疆", "-o", path, "--size", "300", "--dpi", "600", "--cols", "4", "--type", "png"});
        QVERIFY(process.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (EveryEntry(place.path()).size() < 2 && process.state() == QProcess::Running && waited.elapsed() < 60'000)
            QThread::usleep(500);
        if (EveryEntry(place.path()).size() < 2)
            QSKIP("the write ended before its temporary was seen");
        QCOMPARE(::kill(pid_t(process.processId()), signalNumber), 0);
        QVERIFY(process.waitForFinished(60'000));
        // On a loaded machine the write can finish between the look and the
        // signal: then it must have replaced the file whole.
        if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
            QCOMPARE(EveryEntry(place.path()), QStringList{QStringLiteral("疆.png")});
            QVERIFY(FileBytes(path).startsWith("\x89PNG"));
            QSKIP("the write ended before the signal reached it");
        }
        QCOMPARE(process.exitStatus(), QProcess::CrashExit); // ended by the signal, as it asked
        QCOMPARE(EveryEntry(place.path()), QStringList{QStringLiteral("疆.png")});
        QCOMPARE(FileBytes(path), QByteArray("old"));
    }

    // Arguments that are not UTF-8 are refused as a --chars-file that is not
    // is, and nothing is written; Qt would have made U+FFFD of them.
    void argumentsThatAreNotUtf8AreRefused_data()
    {
        QTest::addColumn<QString>("words");
        QTest::newRow("TEXT") << R"sh(copybook "$(printf '\377天')" -o x.pdf)sh";
        QTest::newRow("--chars") << R"sh(export --chars "$(printf '中\377')" -o pictures)sh";
        QTest::newRow("--title") << R"sh(copybook 天 --title "$(printf '\300\200')" -o x.pdf)sh";
        QTest::newRow("a cut-off character") << R"sh(chart "$(printf '\344\270')" -o x.png)sh";
    }

    void argumentsThatAreNotUtf8AreRefused()
    {
        QFETCH(QString, words);
        QTemporaryDir place;
        const CliRun run = runCliFromShell(words, place.path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith("qinghe-cli: argument ") && run.err.endsWith(" is not UTF-8 text\n"),
                 qPrintable(run.err));
        QCOMPARE(EveryEntry(place.path()), QStringList());
    }

    // One limit on the title for the window and the command line, told when
    // passed; what no font of the title has is named, as the text's skipped
    // characters are.
    void copybookTitlesAreBoundAndWhatIsLeftOutIsNamed_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("longest") << QString(MaxTitleLength, QChar(0x8BFE)) << 0 << "";
        QTest::newRow("too long") << QString(MaxTitleLength + 1, QChar(0x8BFE)) << 2
                                  << QStringLiteral("qinghe-cli copybook: --title: at most %1 characters, got %2\n")
                                         .arg(MaxTitleLength)
                                         .arg(MaxTitleLength + 1);
        QTest::newRow("control character and emoji")
            << QStringLiteral("第三课\a😀（上）") << 0
            << "qinghe-cli copybook: left out of the title, not in the fonts: U+0007 😀\n";
    }

    void copybookTitlesAreBoundAndWhatIsLeftOutIsNamed()
    {
        QFETCH(QString, title);
        QFETCH(int, status);
        QFETCH(QString, err);
        QTemporaryDir place;
        const CliRun run = runCli({"copybook", "天", "--title", title, "-o", place.filePath("x.pdf")});
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, err);
        QCOMPARE(QFileInfo::exists(place.filePath("x.pdf")), status == 0);
    }

    // Many different characters without strokes are named up to a point,
    // then counted.
    void aLongSkippedListIsShortened()
    {
        QString text = QStringLiteral("天");
        QStringList named;
        for (char16_t letter = 0x100; letter < 0x100 + 100; ++letter) {
            text += QChar(letter);
            if (named.size() < 40)
                named << QString(QChar(letter));
        }
        const CliRun run = runCli({"copybook", "--chars-file", "-", "-o", at("skipped.pdf")}, QString(), text.toUtf8());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, "qinghe-cli copybook: skipped, no stroke data: " + named.join(' ') + " … and 60 more\n");
    }
};

QINGHE_TEST(test_cli, TestCli, TestApplication::Widgets)
#include "test_cli.moc"

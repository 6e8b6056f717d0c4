#include "app/app_context.h"
#include "app/main_window.h"
#include "embedded/embedded_data.h"
#include "pinyin/pinyin_board.h"
#include "pinyin/sound_player.h"
#include "tests/control_lookup.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"
#include "widgets/tab_page_on_first_use.h"
#include "tests/test_programs.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QTabWidget>
#include <QtEndian>
#include <QtTest>

namespace {

// The board's buttons in reading order, band by band.
QList<QPushButton *> pinyinButtons(const PinyinBoard &board)
{
    return board.findChildren<QPushButton *>();
}

// The board as children learn it: three bands, rows of up to eight.
const QList<QStringList> ExpectedRows{
    {"b", "p", "m", "f", "d", "t", "n", "l"},
    {"g", "k", "h", "j", "q", "x", "zh", "ch"},
    {"sh", "r", "z", "c", "s", "y", "w"},
    {"a", "o", "e", "i", "u", "v", "ai", "ei"},
    {"ui", "ao", "ou", "iu", "ie", "ve", "er", "an"},
    {"en", "in", "un", "vn", "ang", "eng", "ing", "ong"},
    {"zhi", "chi", "shi", "ri", "zi", "ci", "si", "yi"},
    {"wu", "yu", "ye", "yue", "yuan", "yin", "yun", "ying"},
};

class RecordingPlayer : public SoundPlayer {
public:
    bool play(const QString &resourcePath) override
    {
        started << resourcePath.section(QLatin1Char('/'), -1);
        return audible;
    }
    QStringList started; // resource names, in the order they were started
    bool audible = true; // false: a machine without sound output
};

// Columns of a button's picture that hold its caption's dark ink: (first, last).
QPair<int, int> captionColumns(QPushButton *button)
{
    const QImage picture = button->grab().toImage();
    int first = -1;
    int last = -1;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = picture.height() / 4; y < picture.height() * 3 / 4; ++y)
            if (qGray(picture.pixel(x, y)) < 60) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

struct WaveFormat {
    QString problem; // empty for a well-formed PCM file
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    double seconds = 0;
};

// Reads the RIFF chunks of a WAVE file: its fmt chunk and the length of its data chunk.
WaveFormat readWave(const QByteArray &file)
{
    WaveFormat format;
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(file.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(file.constData() + at); };
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return {QStringLiteral("not a RIFF WAVE file")};
    if (u32(4) != quint32(file.size() - 8))
        return {QStringLiteral("RIFF size %1 for a file of %2 bytes").arg(u32(4)).arg(file.size())};
    bool haveFormat = false;
    int blockAlign = 0;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = u32(at + 4);
        if (at + 8 + qsizetype(size) > file.size())
            return {QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id))};
        if (id == "fmt ") {
            if (u16(at + 8) != 1)
                return {QStringLiteral("not PCM")};
            format.channels = u16(at + 10);
            format.sampleRate = int(u32(at + 12));
            blockAlign = u16(at + 20);
            format.bitsPerSample = u16(at + 22);
            haveFormat = blockAlign > 0;
        } else if (id == "data") {
            if (!haveFormat)
                return {QStringLiteral("data before fmt")};
            format.seconds = double(size) / blockAlign / format.sampleRate;
            return format;
        }
        at += 8 + size + (size & 1);
    }
    return {QStringLiteral("no data chunk")};
}

} // namespace

class TestPinyinBoard : public QObject {
    Q_OBJECT

    RecordingPlayer player;
    std::unique_ptr<PinyinBoard> board;

    QPushButton *button(const QString &caption) const
    {
        for (QPushButton *b : pinyinButtons(*board)) {
            if (b->text() == caption)
                return b;
        }
        return nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(QFontDatabase::addApplicationFontFromData(TestData().fonts.pinyinFont) >= 0); }

    void init()
    {
        player.started.clear();
        board = std::make_unique<PinyinBoard>(player);
        board->resize(1000, 600);
        board->show();
        QVERIFY(QTest::qWaitForWindowExposed(board.get()));
    }

    void cleanup() { board.reset(); }

    void buttonsStandInTheTaughtOrderAndRows()
    {
        QCOMPARE(Find<QLabel>(*board, "initialsCaption")->text(), QStringLiteral("声母"));
        QCOMPARE(Find<QLabel>(*board, "finalsCaption")->text(), QStringLiteral("韵母"));
        QCOMPARE(Find<QLabel>(*board, "wholeReadCaption")->text(), QStringLiteral("整体认读"));
        QCOMPARE(pinyinButtons(*board).size(), 63);
        const QWidget *bands[] = {Find<QWidget>(*board, "initialsBlock"),  Find<QWidget>(*board, "initialsBlock"),
                                  Find<QWidget>(*board, "initialsBlock"),  Find<QWidget>(*board, "finalsBlock"),
                                  Find<QWidget>(*board, "finalsBlock"),    Find<QWidget>(*board, "finalsBlock"),
                                  Find<QWidget>(*board, "wholeReadBlock"), Find<QWidget>(*board, "wholeReadBlock")};
        int index = 0;
        for (int row = 0; row < ExpectedRows.size(); ++row) {
            const QPushButton *first = pinyinButtons(*board)[index];
            for (int column = 0; column < ExpectedRows[row].size(); ++column, ++index) {
                const QPushButton *b = pinyinButtons(*board)[index];
                QCOMPARE(b->text(), ExpectedRows[row][column]);
                QCOMPARE(b->parentWidget(), bands[row]);
                QCOMPARE(b->size(), QSize(65, 40));
                QCOMPARE(b->y(), first->y());
                QCOMPARE(b->x(), first->x() + 82 * column);
                QVERIFY(QRect(QPoint(), bands[row]->size()).contains(b->geometry()));
            }
        }
        // Rows of a band one under the other, and every label left of its band's buttons.
        QVERIFY(pinyinButtons(*board)[8]->y() > pinyinButtons(*board)[0]->y() + 40);
        QVERIFY(pinyinButtons(*board)[16]->y() > pinyinButtons(*board)[8]->y() + 40);
        QVERIFY(pinyinButtons(*board)[55]->y() > pinyinButtons(*board)[47]->y() + 40);
        QVERIFY(Find<QLabel>(*board, "initialsCaption")->geometry().right() < pinyinButtons(*board)[0]->x());
        QVERIFY(Find<QLabel>(*board, "finalsCaption")->geometry().right() < pinyinButtons(*board)[23]->x());
        QVERIFY(Find<QLabel>(*board, "wholeReadCaption")->geometry().right() < pinyinButtons(*board)[47]->x());
        // The whole-read band starts 23 pixels further left, so its buttons line up with those above.
        QCOMPARE(pinyinButtons(*board)[47]->x() - 23, pinyinButtons(*board)[0]->x());
    }

    void lettersAndLabelsUseTheirFonts()
    {
        for (const QPushButton *b : pinyinButtons(*board)) {
            QCOMPARE(QFontInfo(b->font()).family(), QStringLiteral("PinYinok"));
            if (b->text() != QStringLiteral("yuan")) // the one caption written smaller to fit
                QCOMPARE(b->font().pixelSize(), 32);
        }
        for (const QLabel *label : {Find<QLabel>(*board, "initialsCaption"), Find<QLabel>(*board, "finalsCaption"),
                                    Find<QLabel>(*board, "wholeReadCaption")}) {
            QVERIFY(label->font().bold());
            QCOMPARE(label->font().pixelSize(), 32);
        }
    }

    void everyCaptionHasASoundOfTheStoredFormat()
    {
        QStringList expectedNames;
        for (const QPushButton *b : pinyinButtons(*board)) {
            const QString path = EmbeddedResourcePath(b->text());
            QVERIFY2(!path.isEmpty(), qPrintable(b->text()));
            const QString name = path.section(QLatin1Char('/'), -1);
            QCOMPARE(name, b->text().toUpper());
            expectedNames << name;
            bool found = false;
            const QByteArray file = EmbeddedResource(name, &found);
            QVERIFY(found);
            const WaveFormat format = readWave(file);
            QVERIFY2(format.problem.isEmpty(), qPrintable(name + QStringLiteral(": ") + format.problem));
            QCOMPARE(format.channels, 2);
            QCOMPARE(format.sampleRate, 8000);
            QCOMPARE(format.bitsPerSample, 8);
            QVERIFY2(format.seconds >= 1.0 && format.seconds <= 2.0,
                     qPrintable(QStringLiteral("%1 lasts %2 s").arg(name).arg(format.seconds)));
        }
        // One sound per caption and no other.
        QStringList soundNames;
        const QDir embedded(QStringLiteral(":/embedded"));
        for (const QString &entry : embedded.entryList(QDir::Files)) {
            if (EmbeddedResource(entry).startsWith("RIFF"))
                soundNames << entry;
        }
        soundNames.sort();
        expectedNames.sort();
        QCOMPARE(soundNames, expectedNames);
    }

    // Every caption keeps clear of its button's edges ("yuan" touched both).
    void captionsKeepClearOfTheEdges()
    {
        for (QPushButton *b : pinyinButtons(*board)) {
            const auto [first, last] = captionColumns(b);
            QVERIFY2(first >= 0, qPrintable(b->text()));
            QVERIFY2(
                first >= 5 && last <= b->width() - 6,
                qPrintable(
                    QStringLiteral("%1: ink from %2 to %3 of %4").arg(b->text()).arg(first).arg(last).arg(b->width())));
        }
        const QPair<int, int> yuan = captionColumns(button(QStringLiteral("yuan")));
        qInfo("yuan: %d pixels, ink from %d to %d", button(QStringLiteral("yuan"))->font().pixelSize(), yuan.first,
              yuan.second);
        QVERIFY(button(QStringLiteral("yuan"))->font().pixelSize() >= 24);
    }

    // Without sound output the board says so in one line, once, and no box
    // comes up at any press.
    void aMachineWithoutSoundSaysSoOnTheBoard()
    {
        QVERIFY(Find<QLabel>(*board, "silentLine")->isHidden());
        player.audible = false;
        ModalWatcher watcher;
        QTest::mouseClick(button(QStringLiteral("b")), Qt::LeftButton);
        QVERIFY(!Find<QLabel>(*board, "silentLine")->isHidden());
        QVERIFY(Find<QLabel>(*board, "silentLine")->text().contains(QStringLiteral("没有")));
        QTest::mouseClick(button(QStringLiteral("a")), Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(watcher.texts, QStringList());
        player.audible = true;
    }

    void aPressPlaysTheSoundNamedByItsCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("sound");
        QTest::newRow("zh is one sound, not z then h") << "zh"
                                                       << "ZH";
        QTest::newRow("v is ü") << "v"
                                << "V";
        QTest::newRow("ve") << "ve"
                            << "VE";
        QTest::newRow("initial") << "b"
                                 << "B";
        QTest::newRow("whole-read syllable") << "ying"
                                             << "YING";
    }

    void aPressPlaysTheSoundNamedByItsCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, sound);
        QPushButton *b = button(caption);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(player.started, QStringList{sound});
    }

    void aSecondPressStartsAtOnceInsteadOfWaiting()
    {
        QTest::mouseClick(button(QStringLiteral("zh")), Qt::LeftButton);
        QTest::mouseClick(button(QStringLiteral("v")), Qt::LeftButton);
        QCOMPARE(player.started, (QStringList{"ZH", "V"}));
    }

    void bandsAreCentredWhenTheTabComesUp_data()
    {
        QTest::addColumn<QSize>("tab");
        QTest::addColumn<int>("bandHeight");
        QTest::addColumn<QPoint>("initials");
        QTest::addColumn<QPoint>("finals");
        QTest::addColumn<QPoint>("wholeRead");
        // height × 0.367 truncated; blocks centred with truncating halves.
        QTest::newRow("1000x600") << QSize(1000, 600) << 220 << QPoint(115, 17) << QPoint(115, 17) << QPoint(92, 14);
        QTest::newRow("1366x700") << QSize(1366, 700) << 256 << QPoint(298, 35) << QPoint(298, 35) << QPoint(275, 28);
        QTest::newRow("smaller than the blocks")
            << QSize(700, 480) << 176 << QPoint(-34, -5) << QPoint(-34, -5) << QPoint(-57, -1);
    }

    void bandsAreCentredWhenTheTabComesUp()
    {
        QFETCH(QSize, tab);
        QFETCH(int, bandHeight);
        board->resize(tab);
        board->layOutBands();
        QCOMPARE(Find<QWidget>(*board, "initialsPanel")->height(), bandHeight);
        QCOMPARE(Find<QWidget>(*board, "finalsPanel")->height(), bandHeight);
        QCOMPARE(Find<QWidget>(*board, "wholeReadPanel")->height(), tab.height() - 2 * bandHeight);
        QTEST(Find<QWidget>(*board, "initialsBlock")->pos(), "initials");
        QTEST(Find<QWidget>(*board, "finalsBlock")->pos(), "finals");
        QTEST(Find<QWidget>(*board, "wholeReadBlock")->pos(), "wholeRead");
    }

    void theMainWindowLaysTheBoardOutOnActivation()
    {
        AppContext context{TestData(), TestFonts(), ScreenScale::fromPixelsPerInch(96), QString()};
        MainWindow window(context);
        window.resize(1100, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Find<QTabWidget>(window, "tabs")->setCurrentWidget(Find<TabPageOnFirstUse>(window, "pinyinPage"));
        const PinyinBoard *tab = ContentOf<PinyinBoard>(Find<TabPageOnFirstUse>(window, "pinyinPage"));
        QCOMPARE(Find<QWidget>(*tab, "initialsPanel")->height(), int(tab->height() * 0.367));
        QCOMPARE(Find<QWidget>(*tab, "initialsBlock")->x(), (tab->width() - 769) / 2);
        QCOMPARE(Find<QWidget>(*tab, "wholeReadBlock")->y(),
                 (Find<QWidget>(*tab, "wholeReadPanel")->height() - 131) / 2);
    }

    // Nothing before this test has asked for the audio devices, so any note
    // Qt's sound back end makes on first use is caught here too.
    void withoutAnAudioOutputTheSoundsAreSilentAndNotedOnce()
    {
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { messages << message; });
        SystemSoundPlayer system;
        PinyinBoard silent(system);
        pinyinButtons(silent)[0]->click();
        pinyinButtons(silent)[14]->click();
        QTest::qWait(50);
        qInstallMessageHandler(previous);
        if (!QMediaDevices::audioOutputs().isEmpty())
            QSKIP("this machine has an audio output");
        QCOMPARE(messages, QStringList{QStringLiteral("qinghe: no audio output, the pinyin sounds stay silent")});
        QVERIFY(!Find<QLabel>(silent, "silentLine")->isHidden());
    }
};

QINGHE_TEST(test_pinyin_board, TestPinyinBoard, TestApplication::Widgets)
#include "test_pinyin_board.moc"

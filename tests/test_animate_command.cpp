#include "app/app_context.h"
#include "app/stroke_tab.h"
#include "strokes/stroke_animation.h"
#include "strokes/stroke_fonts.h"
#include "tests/cli_run.h"
#include "tests/test_support.h"
#include "tests/window_children.h"
#include "widgets/colour_panel.h"
#include "widgets/display_image.h"
#include "widgets/radio_group.h"
#include "tests/test_programs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The animated pictures of `qinghe-cli animate`, compared with what the window
// shows and how fast it shows it.

namespace {

// Every frame of an animated picture, as shown one after the other, and how long in all.
struct Animation {
    QList<QImage> frames;
    int milliseconds = 0;
};

Animation readAnimation(const QString &path)
{
    Animation animation;
    QImageReader reader(path);
    QImage frame;
    while (reader.read(&frame)) {
        animation.frames << frame.convertToFormat(QImage::Format_RGB32);
        animation.milliseconds += reader.nextImageDelay();
    }
    return animation;
}

// The largest difference of one colour channel between two pictures of the same size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

class TestAnimateCommand : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString at(const QString &name) const { return folder.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(QImageReader::supportedImageFormats().contains("gif"));
    }

    // The names under an animation: a strip naming the stroke being written,
    // every frame taller by it, and nothing else changes.
    void animateNamesTheStrokes()
    {
        const QString plain = at("plain.gif");
        const QString named = at("named.gif");
        QCOMPARE(runCli({"animate", "十", "-o", plain, "--speed", "fast"}).status, 0);
        QCOMPARE(runCli({"animate", "十", "-o", named, "--speed", "fast", "--names"}).status, 0);
        const Animation without = readAnimation(plain);
        const Animation with = readAnimation(named);
        QVERIFY(!without.frames.isEmpty() && !with.frames.isEmpty());
        const QImage last = with.frames.last();
        QCOMPARE(last.width(), without.frames.last().width());
        QVERIFY(last.height() > without.frames.last().height());
        QCOMPARE(last.copy(0, 0, last.width(), without.frames.last().height()).convertToFormat(QImage::Format_RGB32),
                 without.frames.last().convertToFormat(QImage::Format_RGB32));
        int inked = 0;
        for (int y = without.frames.last().height(); y < last.height(); ++y)
            for (int x = 0; x < last.width(); ++x)
                inked += qGray(last.pixel(x, y)) < 128;
        QVERIFY(inked > 20);
    }

    // The last frame is what the window shows once it has finished, drawn on a display of the same size.
    void animateEndsAsWindow_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("view"); // "查询类型": 1 animation, 2 stroke by stroke
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("sweep 一") << "一" << 1 << QStringList{"--mode", "sweep"} << 0;
        QTest::newRow("sweep 他, rice grid") << "他" << 1 << QStringList{"--frame", "mi", "--color", "FF0000"} << 0;
        QTest::newRow("sweep 好, radical") << "好" << 1 << QStringList{"--radical-color", "00AA00"} << 0;
        QTest::newRow("steps 好, radical")
            << "好" << 2 << QStringList{"--mode", "steps", "--radical-color", "00AA00"} << 0;
        QTest::newRow("steps 丁, outline") << "丁" << 2 << QStringList{"--mode", "steps", "--outline"} << 0;
        // The rice grid's anti-aliased diagonals under the strokes give a frame more than 256 colours:
        // the rarest are shown as the nearest the GIF's table holds.
        QTest::newRow("steps 丁, rice grid") << "丁" << 2 << QStringList{"--mode", "steps", "--frame", "mi"} << 2;
    }

    void animateEndsAsWindow()
    {
        QFETCH(QString, character);
        QFETCH(int, view);
        QFETCH(QStringList, options);
        QFETCH(int, tolerance);

        AppContext context{TestData(), TestFonts(), ScreenScale::fromPixelsPerInch(96), QString()};
        StrokeTab tab(context);
        const StrokeTabControls ui(tab);
        tab.resize(900, 600);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        // The window's controls as the options set them.
        ui.queryTypeGroup->setIndex(view);
        ui.frameKindList->setCurrentIndex(options.contains("mi") ? 2 : 1);
        ui.outlineCheck->setChecked(options.contains("--outline"));
        ui.characterColourPanel->setColour(RgbColour(options.contains("FF0000") ? 0xFF0000 : 0x000000));
        ui.radicalCheck->setChecked(options.contains("--radical-color"));
        ui.radicalColourPanel->setColour(RgbColour(0x00AA00));
        ui.inputBox->setText(character);
        ui.queryButton->click();
        FinishSweep(ui.animation);
        ui.strokeStepTimer->setInterval(5); // the same steps, faster
        QTRY_VERIFY_WITH_TIMEOUT(!ui.strokeStepTimer->isActive(), 20'000);
        const QImage shown = ui.display->picture().convertToFormat(QImage::Format_RGB32);

        const QString path = at("window.gif");
        const CliRun run =
            runCli(QStringList{"animate", character, "-o", path, "--width", QString::number(shown.width()), "--height",
                               QString::number(shown.height())}
                   + options);
        QCOMPARE(run.status, 0);
        const Animation animation = readAnimation(path);
        QVERIFY(animation.frames.size() > 1);
        QCOMPARE(animation.frames.last().size(), shown.size());
        const int difference = largestDifference(animation.frames.last(), shown);
        QVERIFY2(difference <= tolerance, qPrintable(QString::number(difference)));
    }

    void animateKeepsTheWindowsPaceAtEachSpeed_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<double>("tick");
        QTest::newRow("slow") << "slow" << 31.25;
        QTest::newRow("normal") << "normal" << 15.625;
        QTest::newRow("fast") << "fast" << 3.90625;
    }
    void animateKeepsTheWindowsPaceAtEachSpeed()
    {
        QFETCH(QString, speed);
        QFETCH(double, tick);
        // The window pauses until the next tick on every third line.
        struct PauseCounter : SweepHost {
            void gridReady() override {}
            void lineSwept(int coordinate) override { pauses += coordinate % LinesPerPause == 0; }
            int pauses = 0;
        } counter;
        QImage display(500, 500, QImage::Format_ARGB32_Premultiplied);
        SweepStrokes(display, TestFonts(), "中", TestData().tables.digitsFor(QChar(0x4E2D)), StrokeChartSettings{},
                     counter);
        const double windowMilliseconds = counter.pauses * tick;

        const QString path = at("pace-" + speed + ".gif");
        QCOMPARE(runCli({"animate", "中", "-o", path, "--speed", speed}).status, 0);
        const Animation animation = readAnimation(path);
        const int sweepMilliseconds = animation.milliseconds - 1500 - 40; // less the held last frame and the grid
        QVERIFY2(std::abs(sweepMilliseconds - windowMilliseconds) <= 80,
                 qPrintable(QStringLiteral("%1 ms against %2 ms").arg(sweepMilliseconds).arg(windowMilliseconds)));
    }

    void animateSweepCoversGlyph()
    {
        const QString path = at("sweep.gif");
        QCOMPARE(runCli({"animate", "一", "-o", path}).status, 0);
        const Animation animation = readAnimation(path);
        // The practice cell of a 500-pixel display (470 pixels from (20, 10))
        // with a margin of 10 pixels.
        QCOMPARE(animation.frames.first().size(), QSize(490, 490));
        const QPoint cut(10, 0);

        const AnimationGeometry g = AnimationLayout(QSize(500, 500));
        int offsetX = 0;
        int offsetY = 0;
        CountStrokesAndCentre(TestFonts(), "一", g.fsize, offsetX, offsetY);
        QImage glyph(500, 500, QImage::Format_Alpha8);
        glyph.fill(0);
        QPainter painter(&glyph);
        painter.fillPath(
            CharacterPath(TestFonts(), StrokeFontName, "一", g.fsize, QPointF(g.left + offsetX, g.top + offsetY)),
            Qt::black);
        painter.end();
        const QImage first = animation.frames.first();
        const QImage last = animation.frames.last();
        int covered = 0;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x)
                if (glyph.constScanLine(y)[x] != 0) {
                    QCOMPARE(last.pixel(QPoint(x, y) - cut), qRgb(0, 0, 0));
                    QVERIFY(first.pixel(QPoint(x, y) - cut) != qRgb(0, 0, 0));
                    ++covered;
                }
        QVERIFY(covered > 1000);
    }
};

QINGHE_TEST(test_animate_command, TestAnimateCommand, TestApplication::Widgets)
#include "test_animate_command.moc"

// The stroke views on a high-resolution screen. CTest runs this program with
// QT_SCALE_FACTOR 2 and 1.5 on an offscreen screen of 1920 × 1080 logical
// pixels (tests/CMakeLists.txt), so every window here has that device pixel
// ratio.

#include "app/app_context.h"
#include "app/sweep_player.h"
#include "app/stroke_tab.h"
#include "copybook/copybook_layout.h"
#include "copybook/copybook_tab.h"
#include "tests/control_lookup.h"
#include "widgets/display_image.h"
#include "fullscreen/full_screen_chart.h"
#include "fullscreen/full_screen_window.h"
#include "strokes/device_pixels.h"
#include "strokes/stroke_animation.h"
#include "strokes/stroke_sweep.h"
#include "tests/test_support.h"
#include "tests/window_children.h"
#include "widgets/display_image.h"
#include "widgets/radio_group.h"
#include "tests/test_programs.h"

#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {


qreal scaleFactor()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// What the window system was given for a window: its backing store, in
// device pixels, as far as the offscreen screen hands it out.
QImage onScreen(QWidget &window)
{
    return rgb(window.screen()->grabWindow(window.winId()).toImage());
}

// Pixels of a and b that differ within area.
int differences(const QImage &a, const QImage &b, QRect area)
{
    const QImage ra = rgb(a);
    const QImage rb = rgb(b);
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            differing += ra.pixel(x, y) != rb.pixel(x, y);
    return differing;
}

QRect inkBounds(const QImage &picture)
{
    const QImage p = rgb(picture);
    QRect bounds;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (p.pixel(x, y) != White)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Pixels of a blend: neither white nor one of the colours the chart paints
// with. Edges drawn at the picture's own pixels are one such pixel wide; a
// picture scaled up has them smeared over several.
int blendedPixels(const QImage &picture, const StrokeChartSettings &look)
{
    const QImage p = rgb(picture);
    const QList<QRgb> solid{White, look.mainColour.argb(), look.tracingColour.argb(), look.frameColour.argb()};
    int blended = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            blended += !solid.contains(p.pixel(x, y) | 0xFF000000);
    return blended;
}

class LineCounter : public SweepHost {
public:
    void gridReady() override {}
    void lineSwept(int coordinate) override { pauses += coordinate % LinesPerPause == 0; }
    int pauses = 0;
};

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT
    std::unique_ptr<AppContext> context;
    qreal ratio = 1;

private slots:
    void initTestCase()
    {
        ratio = scaleFactor();
        QVERIFY2(ratio > 1, "run with QT_SCALE_FACTOR above 1");
        QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), ratio);
        QCOMPARE(screen->size(), QSize(1920, 1080));
    }

    void init() { context = std::make_unique<AppContext>(AppContext{TestData(), TestFonts(), At96, QString()}); }

    // The display's picture has a pixel for every pixel of the screen, and
    // the window shows it as it is: a checkerboard of single device pixels
    // survives only if nothing is scaled or shifted. It does so also when
    // repainted in parts split inside a device pixel (at a fractional ratio),
    // and the picture reaches the last, partly covered pixel.
    void displayShowsEveryPicturePixel_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("101 × 67") << QSize(101, 67);
        QTest::newRow("333 × 251") << QSize(333, 251);
        QTest::newRow("640 × 480") << QSize(640, 480);
    }
    void displayShowsEveryPicturePixel()
    {
        QFETCH(QSize, size);
        DisplayImage display;
        display.resizePicture(size);
        QCOMPARE(display.size(), size);
        QCOMPARE(display.picture().size(), DevicePixelSize(size, ratio));
        QCOMPARE(display.picture().devicePixelRatio(), ratio);
        QVERIFY(display.picture().width() >= size.width() * ratio);
        QVERIFY(display.pictureFitsWidget());

        const auto checkerboard = [&](int phase) {
            QImage &picture = display.picture();
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, (x + y + phase) % 2 ? 0xFF000000 : White);
        };
        checkerboard(0);
        display.show();
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        display.repaintNow();
        QImage shown = onScreen(display);
        QVERIFY2(shown.width() >= size.width() / 2 && shown.height() >= size.height() / 2,
                 qPrintable(QStringLiteral("%1×%2").arg(shown.width()).arg(shown.height())));
        const QRect seen = shown.rect() & display.picture().rect();
        QCOMPARE(differences(shown, display.picture(), seen), 0);

        checkerboard(1);
        const int split = size.height() / 3 | 1; // odd: inside a device pixel at ratio 1.5
        display.repaint(QRect(0, 0, size.width(), split));
        display.repaint(QRect(0, split, size.width(), size.height() - split));
        shown = onScreen(display);
        QCOMPARE(differences(shown, display.picture(), seen), 0);
    }

    // The chart of the worked example (1920 × 1040 for five strokes) keeps
    // its layout in logical pixels and is drawn at the screen's pixels: twice
    // the size at ratio 2, with edges as sharp as the screen allows where the
    // same chart drawn 1:1 and scaled up would be blurred.
    void fullScreenChartAtTheScreensPixels()
    {
        StrokeTab tab(*context);
        FullScreenWindow window(*context, tab);
        const FullScreenControls fs(window);
        window.resize(1920, 1080);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString ch = QStringLiteral("永");
        fs.inputBox->setText(ch);
        fs.queryButton->click();
        QCoreApplication::processEvents();

        QCOMPARE(fs.display->size(), QSize(1920, 1040));
        QCOMPARE(window.screenArea(), 1920 * 1080);
        const StrokeChartSettings look = tab.lookSettings();
        const FullScreenChartLayout layout =
            LayoutFullScreenChart(5, window.screenArea(), window.screen()->size().width(), fs.display->size(),
                                  look.horizontalGap, look.verticalGap, At96);
        QCOMPARE(layout.s0, 630);
        QCOMPARE(layout.metrics.cols, 4);
        QCOMPARE(layout.rows, 2);
        QCOMPARE(layout.widthFit, 339);
        QCOMPARE(layout.left, 11);

        const QImage &picture = fs.display->picture();
        QCOMPARE(picture.size(), DevicePixelSize(QSize(1920, 1040), ratio));
        QCOMPARE(picture.devicePixelRatio(), ratio);

        // The same chart drawn 1:1 by the same routine.
        QImage plain(1920, 1040, QImage::Format_ARGB32_Premultiplied);
        plain.fill(White);
        {
            QPainter painter(&plain);
            painter.scale(At96.PixelsPerPoint, At96.PixelsPerPoint);
            DrawChartCells(painter, TestFonts(), ch, layout.metrics, layout.left, layout.top, look);
        }
        // In the same place, measured in logical pixels.
        const QRect ink = inkBounds(picture);
        const QRect plainInk = inkBounds(plain);
        const int slack = int(std::ceil(ratio)) + 1;
        QVERIFY(std::abs(ink.left() - plainInk.left() * ratio) <= slack);
        QVERIFY(std::abs(ink.top() - plainInk.top() * ratio) <= slack);
        QVERIFY(std::abs(ink.right() + 1 - (plainInk.right() + 1) * ratio) <= slack);
        QVERIFY(std::abs(ink.bottom() + 1 - (plainInk.bottom() + 1) * ratio) <= slack);

        const int sharp = blendedPixels(picture, look);
        const int scaledUp =
            blendedPixels(plain.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), look);
        qInfo("blended pixels at ×%g: drawn %d, drawn 1:1 and scaled up %d", ratio, sharp, scaledUp);
        QVERIFY(sharp * 3 < scaledUp * 2);

        // The screen gets those pixels.
        const QImage shown = onScreen(window);
        QVERIFY(shown.width() >= 900);
        QCOMPARE(differences(shown, picture, shown.rect() & picture.rect()), 0);
    }

    // The sweep reveals the device pixels and pauses as often as 1:1: the
    // animation on a high-resolution screen lasts as long.
    void animationAtTheScreensPixels()
    {
        const QString ch = QStringLiteral("中");
        const QString digits = TestData().tables.digitsFor(ch.at(0));
        const QSize size(420, 380);
        DisplayImage display;
        display.resize(size);
        display.clearPicture();
        SweepPlayer player;
        player.play(&display,
                    StrokeSweep::wholeCharacter(display.picture(), TestFonts(), ch, digits, StrokeChartSettings{}),
                    SweepSpeed::Normal);
        int ticks = 1;
        for (; player.running(); ++ticks)
            player.tick();
        QCOMPARE(display.picture().size(), DevicePixelSize(size, ratio));

        QImage plain = WhitePicture(size, 1);
        LineCounter counter;
        SweepStrokes(plain, TestFonts(), ch, digits, StrokeChartSettings{}, counter);
        QVERIFY(counter.pauses > 50);
        QCOMPARE(ticks, counter.pauses + 1); // a tick after each pause, the last one ending it

        // The strokes are written in device pixels: about ratio² as many as
        // 1:1, a little fewer as their edges take a smaller share.
        const auto strokePixels = [](const QImage &picture) {
            const QImage p = rgb(picture);
            const QRgb main = StrokeChartSettings{}.mainColour.argb();
            int count = 0;
            for (int y = 0; y < p.height(); ++y)
                for (int x = 0; x < p.width(); ++x)
                    count += p.pixel(x, y) == main;
            return count;
        };
        const int plainStrokes = strokePixels(plain);
        const int fineStrokes = strokePixels(display.picture());
        QVERIFY(plainStrokes > 1000);
        QVERIFY2(fineStrokes >= plainStrokes * ratio * ratio * 0.7 && fineStrokes <= plainStrokes * ratio * ratio,
                 qPrintable(QStringLiteral("%1 pixels 1:1, %2 at ×%3").arg(plainStrokes).arg(fineStrokes).arg(ratio)));
    }

    // The full-screen window's own views: the animation and every step of
    // stroke by stroke draw into the same picture at the screen's pixels,
    // which the steps keep adding to.
    void fullScreenAnimationAndSteps()
    {
        StrokeTab tab(*context);
        FullScreenWindow window(*context, tab);
        const FullScreenControls fs(window);
        window.resize(500, 420);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString ch = QStringLiteral("十");
        fs.inputBox->setText(ch);
        fs.queryTypeGroup->setIndex(1);
        fs.queryButton->click();
        FinishSweep(fs.animation);
        QCOMPARE(fs.display->picture().size(), DevicePixelSize(fs.display->size(), ratio));
        QVERIFY(!inkBounds(fs.display->picture()).isEmpty());

        // Each tick of the steps: -1 (the grid), 0 and 1 (the strokes), 2.
        QList<QImage> steps;
        connect(fs.strokeStepTimer, &QTimer::timeout, &window, [&] { steps << rgb(fs.display->picture()); });
        fs.queryTypeGroup->setIndex(2);
        fs.queryButton->click(); // answered after the pause that follows the animation
        QTRY_VERIFY(fs.strokeStepTimer->isActive());
        fs.strokeStepTimer->setInterval(5);
        QTRY_VERIFY(!fs.strokeStepTimer->isActive());
        QCOMPARE(steps.size(), 4);
        const QImage &first = steps[1];
        const QImage &both = steps[2];
        QCOMPARE(both.size(), DevicePixelSize(fs.display->size(), ratio));
        int lost = 0;
        int added = 0;
        for (int y = 0; y < both.height(); ++y)
            for (int x = 0; x < both.width(); ++x) {
                lost += first.pixel(x, y) != White && both.pixel(x, y) == White;
                added += first.pixel(x, y) == White && both.pixel(x, y) != White;
            }
        QCOMPARE(lost, 0);
        QVERIFY(added > 0);
    }

    // The stroke-order tab shares the display: its chart in the scroll box is
    // drawn at the screen's pixels and shown as it is, wherever the box puts it.
    void tabChartAtTheScreensPixels()
    {
        StrokeTab tab(*context);
        const StrokeTabControls ui(tab);
        tab.resize(901, 611);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        ui.inputBox->setText(QStringLiteral("永"));
        ui.queryTypeGroup->setIndex(0);
        ui.queryButton->click();
        QCoreApplication::processEvents();
        const QImage &picture = ui.display->picture();
        QCOMPARE(picture.size(), DevicePixelSize(ui.display->size(), ratio));
        QVERIFY(!inkBounds(picture).isEmpty());
        const QImage shown = ui.display->grab().toImage();
        QCOMPARE(differences(shown, picture, shown.rect() & picture.rect()), 0);
    }

    // The copybook preview shares the display too: the A4 page is laid out
    // in logical pixels, so it fills the same part of the preview as 1:1.
    void copybookPreviewAtTheScreensPixels()
    {
        CopybookTab tab(*context);
        tab.resize(1000, 800);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        tab.drawPreview();
        const QImage &picture = Find<DisplayImage>(tab, "preview")->picture();
        QCOMPARE(picture.size(), DevicePixelSize(QSize(794, 1123), ratio));

        QImage plain(794, 1123, QImage::Format_ARGB32_Premultiplied);
        plain.fill(White);
        {
            QPainter painter(&plain);
            painter.scale(At96.PixelsPerPoint, At96.PixelsPerPoint);
            CopybookPageLayout(painter, TestFonts(), tab.readSettings(), 794 * At96.PointsPerPixel,
                               1123 * At96.PointsPerPixel, tab.currentPage());
        }
        const QRect ink = inkBounds(picture);
        const QRect plainInk = inkBounds(plain);
        QVERIFY(!plainInk.isEmpty());
        const int slack = int(std::ceil(ratio)) + 1;
        QVERIFY(std::abs(ink.left() - plainInk.left() * ratio) <= slack);
        QVERIFY(std::abs(ink.bottom() + 1 - (plainInk.bottom() + 1) * ratio) <= slack);
        QVERIFY(std::abs(ink.right() + 1 - (plainInk.right() + 1) * ratio) <= slack);
    }
};

QINGHE_TEST(test_high_dpi, TestHighDpi, TestApplication::Widgets)
#include "test_high_dpi.moc"

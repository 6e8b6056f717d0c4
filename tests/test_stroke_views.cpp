#include "app/app_context.h"
#include "app/sweep_player.h"
#include "app/main_window.h"
#include "app/stroke_tab.h"
#include "strokes/device_pixels.h"
#include "strokes/stroke_animation.h"
#include "strokes/stroke_step.h"
#include "strokes/stroke_sweep.h"
#include "tests/test_support.h"
#include "tests/window_children.h"
#include "widgets/display_image.h"
#include "widgets/radio_group.h"
#include "tests/test_programs.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

constexpr QRgb Sweep = 0xFF0000FF; // main colour blue

StrokeChartSettings blueNoFrame()
{
    StrokeChartSettings s;
    s.mainColour = RgbColour(0x0000FF); // blue
    s.frameKind = FrameKind::None;
    return s;
}

QImage whitePicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(White);
    return picture;
}

// Records every line and, after each, checks that nothing was revealed past
// it. Lines are logical: on a picture drawn at a ratio above 1, a device pixel
// is past the line when it lies wholly beyond it.
class CheckingHost : public SweepHost {
public:
    CheckingHost(const QImage &picture, int digit) : m_picture(picture), m_digit(digit) {}
    void gridReady() override { ++grids; }
    void lineSwept(int coordinate) override
    {
        lines << coordinate;
        if (m_digit == 0)
            return;
        for (int y = 0; y < m_picture.height(); ++y)
            for (int x = 0; x < m_picture.width(); ++x) {
                if (m_picture.pixel(x, y) != Sweep)
                    continue;
                const qreal r = m_picture.devicePixelRatio();
                const bool ahead =
                    (m_digit == 1 && x >= (coordinate + 1) * r) || (m_digit == 2 && y >= (coordinate + 1) * r)
                    || (m_digit == 3 && x + 1 <= coordinate * r) || (m_digit == 4 && y + 1 <= coordinate * r);
                if (ahead)
                    ++revealedAhead;
            }
    }
    QList<int> lines;
    int grids = 0;
    int revealedAhead = 0;

private:
    const QImage &m_picture;
    int m_digit;
};


// A shown tab with text typed and a view chosen, ready for the first query.
void prepare(StrokeTab &tab, QSize size, const QString &text, int view)
{
    const StrokeTabControls ui(tab);
    tab.resize(size);
    tab.show();
    ui.inputBox->setText(text);
    ui.queryTypeGroup->setIndex(view);
}

} // namespace

class TestStrokeViews : public QObject {
    Q_OBJECT
private slots:
    // The pause on every third line waits for the next tick of the pace's
    // clock, counted from the start, so the time the lines take is part of it.
    void sweepPausesUntilTheNextTickOnEveryThirdLine_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<qint64>("tick"); // nanoseconds
        QTest::newRow("慢") << int(SweepSpeed::Slow) << qint64(31'250'000);
        QTest::newRow("中") << int(SweepSpeed::Normal) << qint64(15'625'000);
        QTest::newRow("快") << int(SweepSpeed::Fast) << qint64(3'906'250);
    }
    void sweepPausesUntilTheNextTickOnEveryThirdLine()
    {
        QFETCH(int, speed);
        QFETCH(qint64, tick);
        const SweepSpeed pace = SweepSpeed(speed);
        QCOMPARE(NanosecondsToNextTick(0, pace), tick);
        QCOMPARE(NanosecondsToNextTick(tick - 1, pace), 1);
        QCOMPARE(NanosecondsToNextTick(2 * tick, pace), tick);
        qint64 now = 0;
        QList<qint64> waits;
        for (int line = 1; line <= 9; ++line) {
            now += 1'000'000; // each line's repaint takes 1 ms
            if (line % LinesPerPause == 0) {
                waits << NanosecondsToNextTick(now, pace);
                now += waits.last();
            }
        }
        // Lines 3, 6 and 9 pause, each until the next tick: nine lines last
        // three ticks, whatever the repaints took within them.
        QCOMPARE(waits.size(), 3);
        for (qint64 wait : waits)
            QVERIFY(wait > 0 && wait <= tick - 1'000'000);
        QCOMPARE(now, 3 * tick);
    }

    // The window's player reveals a tick's lines at once and then waits for
    // its timer: as many ticks as the animation has pauses, the last tick
    // ending it, and the same picture as the animation run to its end (the
    // GIF's).
    void thePlayerShowsATicksLinesAndWaits()
    {
        struct PauseCounter : SweepHost {
            void gridReady() override {}
            void lineSwept(int coordinate) override { pauses += coordinate % LinesPerPause == 0; }
            int pauses = 0;
        } counter;
        const QString ch = QStringLiteral("中");
        const QString digits = TestData().tables.digitsFor(ch.at(0));
        QImage whole = whitePicture(QSize(200, 200));
        SweepStrokes(whole, TestFonts(), ch, digits, blueNoFrame(), counter);

        DisplayImage display;
        display.resize(200, 200);
        display.clearPicture();
        SweepPlayer player;
        int ended = 0;
        QList<int> strokes;
        connect(&player, &SweepPlayer::ended, &display, [&] { ++ended; });
        connect(&player, &SweepPlayer::strokeStarted, &display, [&](int stroke) { strokes << stroke; });
        player.play(&display, StrokeSweep::wholeCharacter(display.picture(), TestFonts(), ch, digits, blueNoFrame()),
                    SweepSpeed::Slow);
        int ticks = 1; // the first tick's lines come at once
        QVERIFY(player.running());
        const QImage afterFirstTick = display.picture();
        QTest::qWait(5); // well within the first tick: nothing more is revealed
        QCOMPARE(display.picture(), afterFirstTick);
        while (player.running()) {
            player.tick();
            ++ticks;
        }
        QCOMPARE(ticks, counter.pauses + 1);
        QCOMPARE(ended, 1);
        QCOMPARE(strokes, (QList<int>{0, 1, 2, 3}));
        QCOMPARE(display.picture(), whole);
    }

    // A stop ends the animation before its next line, and the timer then
    // reveals nothing more.
    void stopEndsWithinOneLine()
    {
        DisplayImage display;
        display.resize(150, 150);
        display.clearPicture();
        SweepPlayer player;
        int ended = 0;
        connect(&player, &SweepPlayer::ended, &display, [&] { ++ended; });
        player.play(&display,
                    StrokeSweep::wholeCharacter(display.picture(), TestFonts(), QStringLiteral("中"),
                                                QStringLiteral("212112"), blueNoFrame()),
                    SweepSpeed::Fast);
        player.tick();
        player.stop();
        QVERIFY(!player.running());
        QCOMPARE(ended, 1);
        const QImage stopped = display.picture();
        QTest::qWait(30);
        player.tick();
        QCOMPARE(display.picture(), stopped);
        player.stop();
        QCOMPARE(ended, 1);
    }

    // A display given a new picture while it is swept (a new size) ends the
    // animation: the sweep never writes into a picture it was not made for.
    void aNewPictureEndsTheAnimation()
    {
        DisplayImage display;
        display.resize(150, 150);
        display.clearPicture();
        SweepPlayer player;
        player.play(&display,
                    StrokeSweep::wholeCharacter(display.picture(), TestFonts(), QStringLiteral("中"),
                                                QStringLiteral("212112"), blueNoFrame()),
                    SweepSpeed::Fast);
        display.resizePicture(QSize(60, 60));
        player.tick();
        QVERIFY(!player.running());
    }

    void layouts()
    {
        const AnimationGeometry a = AnimationLayout(QSize(900, 500));
        QCOMPARE(a.fsize, 460);
        QCOMPARE(a.cell(), 470);
        QCOMPARE(a.left, 220);
        QCOMPARE(a.top, 10);
        const StrokeStepGeometry s = StrokeStepLayout(QSize(900, 500), ScreenScale::fromPixelsPerInch(96));
        QCOMPARE(s.fsize, 337);
        QCOMPARE(s.cell(), 347);
        QCOMPARE(s.left, 169);
        QCOMPARE(s.top, 10);
    }

    // The pieces of the animation font together cover every stroke: after a
    // complete animation, every pixel the filled stroke-font glyph covers is
    // in the sweep colour, on a picture drawn 1:1 and on ones drawn at a
    // screen's device pixel ratio, whole and fractional.
    void completeAnimationCoversTheGlyph_data()
    {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 2.0})
            for (const char *ch : {"一", "丁", "七", "万", "中", "国", "永", "我", "乙", "九", "风", "飞",
                                   "心", "戈", "女", "马", "与", "弓", "凸", "赢", "鼎", "龠", "毅", "凹"})
                QTest::addRow("%s 300 ×%g", ch, ratio) << QString::fromUtf8(ch) << 300 << ratio;
        for (qreal ratio : {1.25, 1.5})
            for (const char *ch : {"中", "永", "赢", "凹"})
                QTest::addRow("%s 300 ×%g", ch, ratio) << QString::fromUtf8(ch) << 300 << ratio;
        // A large display: where the two fonts part by a sliver, it is a
        // large part of a pixel.
        for (const char *ch : {"九", "飞", "弓", "赢", "毅"})
            QTest::addRow("%s 600 ×1", ch) << QString::fromUtf8(ch) << 600 << 1.0;
    }
    void completeAnimationCoversTheGlyph()
    {
        QFETCH(QString, ch);
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        const QSize display(side, side);
        QImage picture = WhitePicture(display, ratio);
        QCOMPARE(picture.size(), DevicePixelSize(display, ratio));
        CheckingHost host(picture, 0);
        SweepStrokes(picture, TestFonts(), ch, TestData().tables.digitsFor(ch.at(0)), blueNoFrame(), host);

        const AnimationGeometry g = AnimationLayout(display);
        int offsetX = 0;
        int offsetY = 0;
        CountStrokesAndCentre(TestFonts(), ch, g.fsize, offsetX, offsetY);
        QPainterPath glyph =
            CharacterPath(TestFonts(), StrokeFontName, ch, g.fsize, QPointF(g.left + offsetX, g.top + offsetY));
        glyph.setFillRule(Qt::WindingFill);
        QImage coverage(picture.size(), QImage::Format_Alpha8);
        coverage.setDevicePixelRatio(ratio);
        coverage.fill(0);
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(glyph, Qt::black);
        painter.end();
        // Pieces are stored in whole font units like the strokes, so their
        // edges may differ from the stroke's by a sliver: a pixel counts as
        // covered from 1/32 of its area on.
        QStringList missed;
        int covered = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (coverage.constScanLine(y)[x] <= 8)
                    continue;
                ++covered;
                if (picture.pixel(x, y) != Sweep)
                    missed << QStringLiteral("(%1,%2):%3").arg(x).arg(y).arg(coverage.constScanLine(y)[x]);
            }
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(' ')));
        // The glyph is drawn in device pixels: about ratio² times as many as 1:1.
        const int coveredPlain = [&] {
            QImage plain(display, QImage::Format_Alpha8);
            plain.fill(0);
            QPainter p(&plain);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(glyph, Qt::black);
            p.end();
            int n = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    n += plain.constScanLine(y)[x] > 8;
            return n;
        }();
        QVERIFY(covered >= coveredPlain * ratio * ratio * 0.8);
    }

    // On a picture drawn at a device pixel ratio the host hears of the same
    // logical lines as on the picture drawn 1:1, and so pauses as often: the
    // animation lasts as long on a high-resolution screen.
    void sweepPaceDoesNotDependOnTheRatio_data()
    {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.25, 1.5, 2.0, 3.0})
            for (const char *ch : {"中", "永", "鼎"})
                QTest::addRow("%s ×%g", ch, ratio) << QString::fromUtf8(ch) << ratio;
    }
    void sweepPaceDoesNotDependOnTheRatio()
    {
        QFETCH(QString, ch);
        QFETCH(qreal, ratio);
        const auto sweptLines = [&](qreal r) {
            QImage picture = WhitePicture(QSize(240, 240), r);
            CheckingHost host(picture, 0);
            SweepStrokes(picture, TestFonts(), ch, TestData().tables.digitsFor(ch.at(0)), blueNoFrame(), host);
            return host.lines;
        };
        const QList<int> plain = sweptLines(1);
        QVERIFY(plain.size() > 200);
        QCOMPARE(sweptLines(ratio), plain);
    }

    void sweepsInTheDigitsDirection_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 2.0, 1.5}) {
            QTest::addRow("left to right ×%g", ratio) << "1" << ratio;
            QTest::addRow("top to bottom ×%g", ratio) << "2" << ratio;
            QTest::addRow("right to left ×%g", ratio) << "3" << ratio;
            QTest::addRow("bottom to top ×%g", ratio) << "4" << ratio;
        }
    }
    void sweepsInTheDigitsDirection()
    {
        QFETCH(QString, digits);
        QFETCH(qreal, ratio);
        const int digit = digits.toInt();
        QImage picture = WhitePicture(QSize(120, 120), ratio);
        CheckingHost host(picture, digit);
        SweepStrokes(picture, TestFonts(), QStringLiteral("一"), digits, blueNoFrame(), host);
        QCOMPARE(host.grids, 1);
        QVERIFY(host.lines.size() > 2);
        const bool rising = digit <= 2;
        for (int i = 1; i < host.lines.size(); ++i)
            QCOMPARE(host.lines[i] - host.lines[i - 1], rising ? 1 : -1);
        QCOMPARE(host.revealedAhead, 0);
        // Lines run across the piece's whole bounds in logical pixels, both
        // ends included, whatever the ratio.
        int offsetX = 0;
        int offsetY = 0;
        CountStrokesAndCentre(TestFonts(), QStringLiteral("一"), 80, offsetX, offsetY);
        const QRect bounds =
            IntegerBounds(StrokeIterator(CharacterPath(TestFonts(), AnimationFontName, QStringLiteral("一"), 80,
                                                       QPointF(20 + offsetX, 10 + offsetY)))
                              .next());
        QCOMPARE(host.lines.size(), (digit % 2 ? bounds.width() : bounds.height()) + 1);
        QCOMPARE(rising ? host.lines.first() : host.lines.last(), digit % 2 ? bounds.left() : bounds.top());
    }

    void pieceOrderFollowsTheDigits()
    {
        // 丁: across (1), down (2), then the hook leftwards (3).
        QImage picture = whitePicture(QSize(200, 200));
        CheckingHost host(picture, 0);
        SweepStrokes(picture, TestFonts(), QStringLiteral("丁"), QStringLiteral("123"), blueNoFrame(), host);
        QList<int> turns;
        for (int i = 2; i < host.lines.size(); ++i)
            if (host.lines[i] - host.lines[i - 1] != host.lines[i - 1] - host.lines[i - 2])
                turns << i;
        QVERIFY(!turns.isEmpty());
        QCOMPARE(host.lines[1] - host.lines[0], 1);
        QCOMPARE(host.lines.last() - host.lines[host.lines.size() - 2], -1);
    }

    void badDigitsAndMissingDigits()
    {
        QImage picture = whitePicture(QSize(120, 120));
        CheckingHost host(picture, 0);
        SweepStrokes(picture, TestFonts(), QStringLiteral("一"), QStringLiteral("5"), blueNoFrame(), host);
        QVERIFY(host.lines.isEmpty());
        QVERIFY(picture == whitePicture(picture.size()));

        // More pieces than digits: nothing is read past the string, and every piece still appears.
        QImage more = whitePicture(QSize(120, 120));
        CheckingHost moreHost(more, 0);
        SweepStrokes(more, TestFonts(), QStringLiteral("丁"), QStringLiteral("1"), blueNoFrame(), moreHost);
        QVERIFY(moreHost.lines.size() > 50);
    }

    // A display squeezed to no height has no picture: nothing is swept on it.
    void noSweepOnAnEmptyDisplay()
    {
        QImage none;
        CheckingHost host(none, 0);
        SweepStrokes(none, TestFonts(), QStringLiteral("丁"), QStringLiteral("123"), blueNoFrame(), host);
        QCOMPARE(host.grids, 0);
        QVERIFY(host.lines.isEmpty());
    }

    // A query during an animation stops it at once, and is answered half a
    // second later, when the pause after the animation ends.
    void queryDuringAnimationWaitsForThePause()
    {
        AppContext context = TestContext();
        StrokeTab tab(context);
        const StrokeTabControls ui(tab);
        prepare(tab, QSize(600, 500), QStringLiteral("赢中"), 1);
        QVERIFY(QTest::qWaitForWindowExposed(&tab));

        ui.queryButton->click();
        QVERIFY(ui.animation->running());
        QTest::qWait(30);
        QVERIFY(ui.animation->running());
        const QImage written = ui.display->picture();
        ui.queryTypeGroup->setIndex(0); // the query that follows draws a chart, quickly
        QElapsedTimer clock;
        clock.start();
        ui.nextButton->click(); // "下一个" stops the animation
        QVERIFY(!ui.animation->running());
        QCOMPARE(ui.display->picture(), written); // not one line more
        QVERIFY(ui.pauseAfterAnimation->isActive());
        QCOMPARE(tab.shownCharacter(), QStringLiteral("赢"));
        QTRY_COMPARE_WITH_TIMEOUT(tab.shownCharacter(), QStringLiteral("中"), 2000);
        QVERIFY2(clock.elapsed() >= 450, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!ui.pauseAfterAnimation->isActive());
        QCOMPARE(ui.inputBox->selectedText(), QStringLiteral("中"));
    }

    // Queries during the pause are answered by the one query that ends it,
    // with the selection as it is then.
    void queriesDuringThePauseAreAnsweredOnce()
    {
        AppContext context = TestContext();
        StrokeTab tab(context);
        const StrokeTabControls ui(tab);
        prepare(tab, QSize(600, 500), QStringLiteral("赢中国"), 1);
        ui.queryButton->click();
        int animationEnds = 0;
        connect(ui.animation, &SweepPlayer::ended, &tab, [&] { ++animationEnds; });
        ui.nextButton->click(); // stops the animation...
        ui.nextButton->click(); // ...and this one waits with it
        QCOMPARE(tab.shownCharacter(), QStringLiteral("赢"));
        QCOMPARE(ui.inputBox->selectedText(), QStringLiteral("国"));
        ui.queryTypeGroup->setIndex(0);
        QTRY_COMPARE_WITH_TIMEOUT(tab.shownCharacter(), QStringLiteral("国"), 2000);
        QCOMPARE(animationEnds, 1);
        QVERIFY(!ui.pauseAfterAnimation->isActive());
    }

    void firstQueryAfterAFinishedAnimationAlsoWaits()
    {
        AppContext context = TestContext();
        StrokeTab tab(context);
        const StrokeTabControls ui(tab);
        prepare(tab, QSize(300, 300), QStringLiteral("一"), 1);
        ui.queryButton->click();
        FinishSweep(ui.animation);

        ui.queryTypeGroup->setIndex(0);
        ui.inputBox->setText(QStringLiteral("中"));
        QElapsedTimer clock;
        clock.start();
        ui.queryButton->click();
        QCOMPARE(tab.shownCharacter(), QStringLiteral("一"));
        QVERIFY(ui.pauseAfterAnimation->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(tab.shownCharacter(), QStringLiteral("中"), 2000);
        QVERIFY(clock.elapsed() >= 450);
    }

    void resizingWithAnEmptyBoxStopsTheAnimationSafely()
    {
        AppContext context = TestContext();
        StrokeTab tab(context);
        const StrokeTabControls ui(tab);
        prepare(tab, QSize(600, 500), QStringLiteral("赢"), 1);
        ui.queryButton->click();
        QVERIFY(ui.animation->running());
        ui.inputBox->clear();
        tab.resize(300, 300); // the animation ends before the greeting takes the picture
        QVERIFY(!ui.animation->running());
        QVERIFY(!ui.pauseAfterAnimation->isActive());
        QTRY_COMPARE(ui.display->picture().size(), ui.displayPanel->size());
    }

    // Emptying the box during the stroke-by-stroke view and resizing brings
    // the greeting, and no later step writes over it.
    void theGreetingEndsTheStrokeByStrokeView()
    {
        AppContext context = TestContext();
        StrokeTab tab(context);
        const StrokeTabControls ui(tab);
        prepare(tab, QSize(900, 700), QStringLiteral("国"), 2);
        ui.queryButton->click();
        QVERIFY(ui.strokeStepTimer->isActive());
        ui.strokeStepTimer->setInterval(5);
        QTest::qWait(20);
        ui.inputBox->clear();
        tab.resize(1000, 720);
        QVERIFY(!ui.strokeStepTimer->isActive());
        QTRY_COMPARE(ui.display->picture().size(), ui.displayPanel->size());
        const QImage greeting = ui.display->picture();
        QTest::qWait(50);
        QCOMPARE(ui.display->picture(), greeting);
    }

    // Closing the window ends the animation and forgets the query waiting
    // for the pause after it: nothing is drawn once the window has closed.
    void closingTheWindowEndsTheAnimation()
    {
        AppContext context = TestContext();
        MainWindow window(context);
        window.resize(900, 700);
        window.show();
        StrokeTab *tab = Find<StrokeTab>(window, "strokeTab");
        const StrokeTabControls ui(*tab);
        ui.inputBox->setText(QStringLiteral("赢中"));
        ui.queryTypeGroup->setIndex(1);
        ui.queryButton->click();
        QVERIFY(ui.animation->running());
        ui.nextButton->click();
        QVERIFY(ui.pauseAfterAnimation->isActive());
        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(!ui.animation->running());
        QVERIFY(!ui.pauseAfterAnimation->isActive());
        QTest::qWait(600);
        QCOMPARE(tab->shownCharacter(), QStringLiteral("赢"));
    }

    // Stroke by stroke: the query draws the grid; the ticks draw steps -1
    // (the grid again), 0, …, n, each stroke reaching the screen a tick later;
    // the tick after the last stroke stops the timer.
    void strokeByStrokeSequence_data()
    {
        QTest::addColumn<QString>("ch");
        QTest::newRow("一") << QStringLiteral("一");
        QTest::newRow("国") << QStringLiteral("国");
    }
    void strokeByStrokeSequence()
    {
        QFETCH(QString, ch);
        AppContext context = TestContext();
        StrokeTab tab(context);
        const StrokeTabControls ui(tab);
        // Large enough for a display on which every stroke inks whole pixels.
        prepare(tab, QSize(900, 700), ch, 2);
        int offsetX = 0;
        int offsetY = 0;
        const int n = CountStrokesAndCentre(TestFonts(), ch, 100, offsetX, offsetY);

        QList<QString> lines;
        QList<int> inked;
        connect(ui.strokeStepTimer, &QTimer::timeout, &tab, [&] {
            lines << ui.characterLine->text();
            int count = 0;
            const QImage &picture = ui.display->picture();
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    count += picture.pixel(x, y) == 0xFF000000;
            inked << count;
        });
        ui.queryButton->click();
        QVERIFY(ui.strokeStepTimer->isActive());
        QCOMPARE(ui.strokeStepTimer->interval(), 800);
        ui.strokeStepTimer->setInterval(5); // the same sequence, faster
        QTRY_VERIFY_WITH_TIMEOUT(!ui.strokeStepTimer->isActive(), 5000);

        QCOMPARE(inked.size(), n + 2); // steps -1, 0, …, n
        QCOMPARE(inked.first(), 0);    // grid only (olive), no stroke yet
        for (int i = 2; i < inked.size() - 1; ++i)
            QVERIFY(inked[i] > inked[i - 1]);            // one more stroke per tick
        QCOMPARE(inked.last(), inked[inked.size() - 2]); // the last tick adds nothing and stops
    }
};

QINGHE_TEST(test_stroke_views, TestStrokeViews, TestApplication::Widgets)
#include "test_stroke_views.moc"

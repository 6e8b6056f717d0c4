#include "app/app_context.h"
#include "app/main_window.h"
#include "app/stroke_tab.h"
#include "fullscreen/full_screen_chart.h"
#include "fullscreen/full_screen_window.h"
#include "strokes/stroke_step.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"
#include "tests/window_children.h"
#include "widgets/display_image.h"
#include "widgets/radio_group.h"
#include "widgets/selection_keeping_edit.h"
#include "tests/test_programs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {


int inkPixels(const QImage &picture)
{
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += picture.pixel(x, y) != White;
    return ink;
}

// Runs act once, from the event loop (a nested one too), as soon as ready() holds.
void whenReady(QObject *owner, const std::function<bool()> &ready, const std::function<void()> &act)
{
    auto *poll = new QTimer(owner);
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, owner, [=] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start();
}

} // namespace

class TestFullScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<AppContext> context;

    // A full-screen window beside a stroke-order tab that supplies the look,
    // shown (not modally) with text typed and a view chosen.
    struct Shown {
        StrokeTab tab;
        FullScreenWindow window;
        FullScreenControls controls;
        Shown(AppContext &context, const QString &text, int view) : tab(context), window(context, tab), controls(window)
        {
            window.resize(800, 600);
            window.show();
            controls.inputBox->setText(text);
            controls.queryTypeGroup->setIndex(view);
            StrokeTabControls(tab).speedGroup->setIndex(int(SweepSpeed::Fast));
        }
    };

private slots:
    void init() { context = std::make_unique<AppContext>(AppContext{TestData(), TestFonts(), At96, QString()}); }

    void chartFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<int>("strokes");
        QTest::addColumn<int>("s0");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("widthFit");
        QTest::addColumn<int>("fsize");
        QTest::addColumn<int>("left");
        // 340 points would need 1921 pixels; two rows of 349-point cells fit 1040 pixels.
        QTest::newRow("1920×1040, five strokes")
            << QSize(1920, 1080) << QSize(1920, 1040) << 5 << 630 << 4 << 2 << 339 << 339 << 11;
        // One stroke: a single cell, as high as the image allows (the width would allow 1410).
        QTest::newRow("one stroke fills the height")
            << QSize(1920, 1080) << QSize(1920, 1040) << 1 << 1426 << 1 << 1 << 1410 << 750 << 340;
        QTest::newRow("two strokes in one row")
            << QSize(1920, 1080) << QSize(1920, 1040) << 2 << 1004 << 2 << 1 << 696 << 696 << 10;
        QTest::newRow("projector 1024×768")
            << QSize(1024, 768) << QSize(1024, 728) << 8 << 300 << 4 << 2 << 171 << 171 << 11;
    }
    void chartFitsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, image);
        QFETCH(int, strokes);
        const FullScreenChartLayout layout = LayoutFullScreenChart(strokes, qint64(screen.width()) * screen.height(),
                                                                   screen.width(), image, 10, 10, At96);
        QTEST(layout.s0, "s0");
        QTEST(layout.metrics.cols, "cols");
        QTEST(layout.rows, "rows");
        QTEST(layout.widthFit, "widthFit");
        QTEST(layout.metrics.fsize, "fsize");
        QTEST(layout.left, "left");
        QCOMPARE(layout.top, 7);
        QCOMPARE(layout.metrics.cell, layout.metrics.fsize + CellPadding);
        QCOMPARE(layout.metrics.hgap, 7);
        QCOMPARE(layout.metrics.vgap, 7);
        // The rows found fit the image, and one point more would not.
        const auto height = [&](int s) {
            return TruncProduct((s + CellPadding) * layout.rows + (layout.rows - 1) * 7 + 2 * CellPadding,
                                At96.PixelsPerPoint);
        };
        QVERIFY(height(layout.metrics.fsize) <= image.height());
        if (layout.metrics.fsize < layout.widthFit)
            QVERIFY(height(layout.metrics.fsize + 1) > image.height());
    }

    // With the stroke names every row is taller by its name row, and the rows
    // with their names still fit the image.
    void chartWithNamesFitsTheScreen()
    {
        const QSize image(1024, 300); // low: the height decides the size
        const FullScreenChartLayout plain = LayoutFullScreenChart(8, 1024 * 768, 1024, image, 10, 10, At96);
        const FullScreenChartLayout named = LayoutFullScreenChart(8, 1024 * 768, 1024, image, 10, 10, At96, true);
        QCOMPARE(plain.metrics.nameRow, 0);
        QCOMPARE(named.metrics.nameRow, StrokeNameRow(named.metrics.cell));
        QVERIFY(named.metrics.fsize < plain.metrics.fsize);
        const int height = TruncProduct(named.metrics.rowsHeight(named.rows) + 2 * CellPadding, At96.PixelsPerPoint);
        QVERIFY(height <= image.height());
    }

    // Each cell gets its stroke's number in the main colour at its top left
    // corner, and nothing else of the chart changes.
    void strokeNumbersAreDrawnInTheirCells()
    {
        const QString ch = QStringLiteral("赢"); // 17 strokes: one- and two-digit numbers
        StrokeChartSettings settings;
        settings.characterSize = 96; // 72 points
        settings.cellsPerRow = 6;
        settings.frameKind = FrameKind::None;
        settings.mainColour = RgbColour(0xFF0000); // red
        const ChartMetrics m = ChartMetricsFor(settings, At96);
        const auto draw = [&](bool numbers) {
            QImage picture(760, 420, QImage::Format_ARGB32_Premultiplied);
            picture.fill(White);
            QPainter painter(&picture);
            painter.scale(At96.PixelsPerPoint, At96.PixelsPerPoint);
            StrokeChartSettings s = settings;
            s.strokeNumbers = numbers;
            DrawChartCells(painter, TestFonts(), ch, m, 10, 10, s);
            return picture;
        };
        const QImage plain = draw(false);
        const QImage numbered = draw(true);
        QCOMPARE(numbered.size(), plain.size());

        // The number's corner of cell i in pixels: from 4 points left of and
        // above the cell to half the cell's side.
        const auto corner = [&](int i) {
            const qreal x = (10 + (i % m.cols) * m.hstep()) * At96.PixelsPerPoint;
            const qreal y = (10 + (i / m.cols) * m.vstep()) * At96.PixelsPerPoint;
            const qreal reach = (m.cell / 2 + 4) * At96.PixelsPerPoint;
            return QRectF(x - 4 * At96.PixelsPerPoint, y - 4 * At96.PixelsPerPoint, reach, reach).toAlignedRect();
        };
        QList<QRect> inkOfCell(17);
        int outside = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) == numbered.pixel(x, y))
                    continue;
                int cell = -1;
                for (int i = 0; i < 17 && cell < 0; ++i)
                    if (corner(i).contains(x, y))
                        cell = i;
                if (cell < 0) {
                    ++outside;
                    continue;
                }
                inkOfCell[cell] |= QRect(x, y, 1, 1);
                const QRgb p = numbered.pixel(x, y);
                QVERIFY2(qRed(p) >= qGreen(p) && qGreen(p) == qBlue(p), "numbers are drawn in the main colour");
            }
        QCOMPARE(outside, 0);
        for (int i = 0; i < 17; ++i)
            QVERIFY2(!inkOfCell[i].isEmpty(), qPrintable(QStringLiteral("cell %1 has no number").arg(i + 1)));
        // "10" to "17" are two digits: wider than "1" to "9".
        QVERIFY(inkOfCell[9].width() > inkOfCell[0].width() + 5);
        QVERIFY(inkOfCell[16].width() > inkOfCell[6].width() + 5);
        // The first number starts near its cell's corner, not further in.
        QVERIFY(inkOfCell[0].left() < TruncProduct(10 + 8, At96.PixelsPerPoint));
        QVERIFY(inkOfCell[0].top() < TruncProduct(10 + 8, At96.PixelsPerPoint));
    }

    // The bar keeps its 40 pixels: every control in it is whole, none squeezed
    // below the height it needs for its text.
    void theBarHoldsEveryControlWhole()
    {
        Shown shown(*context, QStringLiteral("中国"), 0);
        FullScreenWindow &w = shown.window;
        const FullScreenControls &fs = shown.controls;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(fs.controlBar->height(), 40);
        for (QWidget *control : fs.controlBar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QString name = control->metaObject()->className();
            QVERIFY2(fs.controlBar->rect().contains(control->geometry()), qPrintable(name));
            QVERIFY2(control->height() >= control->minimumSizeHint().height(),
                     qPrintable(name
                                + QStringLiteral(" is %1 high, needs %2")
                                      .arg(control->height())
                                      .arg(control->minimumSizeHint().height())));
        }
    }

    void strokeNumbersOnlyForTheChart()
    {
        Shown shown(*context, QStringLiteral("中国"), 0);
        FullScreenWindow &w = shown.window;
        const FullScreenControls &fs = shown.controls;
        QVERIFY(fs.strokeNumbersCheck->isEnabled());
        QVERIFY(!fs.strokeNumbersCheck->isChecked());
        for (int view : {1, 2, 0}) {
            fs.queryTypeGroup->button(view)->click();
            QCOMPARE(fs.strokeNumbersCheck->isEnabled(), view == 0);
            // Queried again (after an animation, when the pause has ended).
            QTRY_VERIFY_WITH_TIMEOUT(!fs.pauseAfterAnimation->isActive(), 2000);
            QCOMPARE(w.shownCharacter(), QStringLiteral("中"));
            FinishSweep(fs.animation);
            fs.strokeStepTimer->stop();
        }
        // The switch re-queries with the numbers.
        const QImage plain = fs.display->picture();
        fs.strokeNumbersCheck->click();
        QVERIFY(fs.display->picture() != plain);
        QVERIFY(inkPixels(fs.display->picture()) > inkPixels(plain));
    }

    // With the stroke names, the line above the chart ends with the words of
    // 组词 where there is room, as the tab's does, else they are its tooltip.
    void characterLineEndsWithTheWords()
    {
        Shown shown(*context, QStringLiteral("中"), 0);
        StrokeTabControls(shown.tab).strokeNamesCheck->setChecked(true);
        shown.controls.queryButton->click();
        // 800 pixels are too narrow for them at the full screen's size of type.
        QCOMPARE(shown.controls.characterLine->toolTip(), QStringLiteral("组词：中国 其中 中心 中午 集中"));
        shown.window.resize(1366, 768);
        QCoreApplication::processEvents();
        shown.controls.queryButton->click();
        QVERIFY(shown.controls.characterLine->isVisible());
        QVERIFY2(shown.controls.characterLine->text().endsWith(QStringLiteral("　　组词：中国 其中 中心 中午 集中")),
                 qPrintable(shown.controls.characterLine->text()));
    }

    // Opening copies the main window's text only into an empty box and
    // queries nothing; the save command queries the tab first only for a
    // character it does not show.
    void openingAndSharedQuery()
    {
        MainWindow main(*context);
        main.resize(994, 572);
        main.show();
        auto *w = Find<FullScreenWindow>(main, "fullScreenWindow");
        const FullScreenControls fs(*w);
        auto *tab = Find<StrokeTab>(main, "strokeTab");
        const StrokeTabControls ui(*tab);
        QVERIFY(ui.fullScreenButton->isEnabled());
        ui.inputBox->setText(QStringLiteral("中国"));

        bool openedFullScreen = false;
        QString textOnOpening;
        QImage pictureOnOpening;
        const auto modal = [w] { return QApplication::activeModalWidget() == w; };
        QString shownOnOpening;
        whenReady(
            w, [&] { return modal() && !w->shownCharacter().isEmpty(); },
            [&] {
                shownOnOpening = w->shownCharacter();
                openedFullScreen = w->isVisible() && w->windowState().testFlag(Qt::WindowFullScreen)
                                   && QApplication::activeModalWidget() == w;
                textOnOpening = fs.inputBox->text();
                pictureOnOpening = fs.display->picture();
                fs.inputBox->select(1, 1);
                fs.queryButton->click();
                fs.exitButton->click();
            });
        ui.fullScreenButton->click();
        QVERIFY(openedFullScreen);
        QCOMPARE(textOnOpening, QStringLiteral("中国"));
        QCOMPARE(shownOnOpening, QStringLiteral("中")); // shown at once, not a blank screen
        QVERIFY(inkPixels(pictureOnOpening) > 0);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->shownCharacter(), QStringLiteral("国"));
        QVERIFY(w->screenArea() > 0);

        // The full screen goes on where the main window is: its text, its character.
        ui.inputBox->setText(QStringLiteral("人口手"));
        ui.inputBox->select(1, 1);
        ui.queryButton->click();
        whenReady(
            w, [&] { return modal() && w->shownCharacter() == QStringLiteral("口"); },
            [&] {
                textOnOpening = fs.inputBox->text();
                fs.exitButton->click();
            });
        ui.fullScreenButton->click();
        QCOMPARE(textOnOpening, QStringLiteral("人口手"));
        QCOMPARE(w->shownCharacter(), QStringLiteral("口"));

        // The save command finds 国 already shown and does not draw it again.
        ui.inputBox->setText(QStringLiteral("国"));
        ui.inputBox->select(0, 1);
        ui.queryButton->click();
        const QImage tabPicture = ui.display->picture();
        {
            ModalWatcher watcher; // cancels the file dialog
            tab->savePicture();
        }
        QCOMPARE(ui.display->picture(), tabPicture);
        // Another character is queried first.
        ui.inputBox->setText(QStringLiteral("中"));
        ui.inputBox->select(0, 1);
        {
            ModalWatcher watcher;
            tab->savePicture();
        }
        QVERIFY(ui.display->picture() != tabPicture);
    }

    // "退出全屏（ESC）" stops an animation and closes at once; Esc lets it
    // write to its end and closes when it has returned.
    void exitsDuringAnAnimation_data()
    {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("退出全屏（ESC）") << false;
        QTest::newRow("Esc") << true;
    }
    void exitsDuringAnAnimation()
    {
        QFETCH(bool, byEsc);
        Shown shown(*context, QStringLiteral("中"), 1);
        FullScreenWindow &w = shown.window;
        const FullScreenControls &fs = shown.controls;
        fs.queryButton->click();
        FinishSweep(fs.animation);
        const int wholeInk = inkPixels(fs.display->picture());

        // The next query waits for the pause; the exit comes a few ticks
        // into its animation.
        fs.queryButton->click();
        QVERIFY(fs.pauseAfterAnimation->isActive());
        QTRY_VERIFY(fs.animation->running());
        for (int tick = 0; tick < 10; ++tick)
            fs.animation->tick();
        QVERIFY(fs.animation->running());
        if (byEsc)
            QTest::keyClick(fs.inputBox, Qt::Key_Escape);
        else
            fs.exitButton->click();
        QCOMPARE(w.isVisible(), byEsc);
        if (byEsc) {
            QVERIFY(fs.animation->running()); // it writes to its end
            FinishSweep(fs.animation);
            QCOMPARE(inkPixels(fs.display->picture()), wholeInk);
            QTRY_VERIFY(!w.isVisible());
        } else {
            QVERIFY(!fs.animation->running());
            QVERIFY(inkPixels(fs.display->picture()) < wholeInk);
        }
    }

    // The full screen opens in the tab's 查询类型, with its 要求 and 描红.
    void opensWithTheTabsQueryTypeAndPracticeChoices()
    {
        MainWindow main(*context);
        main.show();
        auto *w = Find<FullScreenWindow>(main, "fullScreenWindow");
        const FullScreenControls fs(*w);
        const StrokeTabControls ui(*Find<StrokeTab>(main, "strokeTab"));
        ui.inputBox->setText(QStringLiteral("口"));
        ui.queryTypeGroup->setIndex(int(QueryType::Practice));
        ui.queryButton->click();
        Find<QComboBox>(*ui.practicePanel, "leniencyBox")->setCurrentIndex(ChoiceIndex(Leniencies, Leniency::Strict));
        Find<QCheckBox>(*ui.practicePanel, "guideBox")->setChecked(false);
        int queryType = -1;
        PracticePanel::Choices choices{};
        QString practised;
        whenReady(
            w, [&] { return QApplication::activeModalWidget() == w && !fs.practicePanel->character().isEmpty(); },
            [&] {
                queryType = fs.queryTypeGroup->index();
                choices = fs.practicePanel->choices();
                practised = fs.practicePanel->character();
                fs.exitButton->click();
            });
        ui.fullScreenButton->click();
        QCOMPARE(queryType, int(QueryType::Practice));
        QCOMPARE(practised, QStringLiteral("口"));
        QCOMPARE(choices.leniency, Leniency::Strict);
        QVERIFY(!choices.guide); // 口 was met in the tab: 描红 stays as the child left it
    }

    // In front of the projected chart, stepping through a lesson text opens
    // no box: punctuation is stepped over, and at the end nothing happens.
    void steppingOverPunctuationOpensNoBox()
    {
        const QString lesson = QStringLiteral("小蝌蚪找妈妈。池塘里");
        Shown shown(*context, lesson, 0);
        FullScreenWindow &w = shown.window;
        const FullScreenControls &fs = shown.controls;
        QVERIFY(QTest::qWaitForWindowActive(&w));
        ModalWatcher watcher;
        QTest::mouseClick(fs.display, Qt::LeftButton);
        QString walked;
        for (int press = 0; press < 12; ++press) {
            const int before = fs.inputBox->keptStart();
            QTest::keyClick(fs.display, Qt::Key_PageDown);
            if (fs.inputBox->keptStart() != before || press == 0)
                walked += w.shownCharacter();
        }
        QCOMPARE(walked, QStringLiteral("小蝌蚪找妈妈池塘里"));
        QTest::keyClick(fs.inputBox, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(w.shownCharacter(), QStringLiteral("塘"));
        QCOMPARE(fs.inputBox->text(), lesson);
        QVERIFY2(watcher.texts.isEmpty(), qPrintable(watcher.texts.join(u'|')));
    }

    // The practice's status line and buttons are as large as the line above
    // the display, and side by side without overlapping on a small projector.
    void practiceReadsFromTheBackOfTheClass_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024 x 600") << QSize(1024, 600);
        QTest::newRow("1366 x 768") << QSize(1366, 768);
    }
    void practiceReadsFromTheBackOfTheClass()
    {
        QFETCH(QSize, screen);
        Shown shown(*context, QStringLiteral("口"), 3);
        shown.window.resize(screen);
        shown.controls.queryButton->click();
        QVERIFY(shown.controls.practicePanel->isVisible());
        auto *status = Find<QLabel>(*shown.controls.practicePanel, "status");
        const int lineSize = shown.controls.characterLine->font().pixelSize();
        QCOMPARE(status->font().pixelSize(), lineSize);
        QList<QWidget *> controls{status};
        for (const char *name :
             {"hintButton", "guideBox", "skipButton", "leniencyBox", "againButton", "practiceNextButton"})
            controls << Find<QWidget>(*shown.controls.practicePanel, name);
        const QRect window = shown.window.rect();
        for (QWidget *control : controls) {
            QCOMPARE(control->font().pixelSize(), lineSize);
            const QRect placed(control->mapTo(&shown.window, QPoint(0, 0)), control->size());
            QVERIFY2(window.contains(placed), control->objectName().toUtf8());
            QVERIFY2(control->width() >= control->sizeHint().width(), control->objectName().toUtf8());
            const QRect bar(shown.controls.controlBar->mapTo(&shown.window, QPoint(0, 0)),
                            shown.controls.controlBar->size());
            QVERIFY(!placed.intersects(bar));
            for (QWidget *other : controls) {
                const QRect otherPlaced(other->mapTo(&shown.window, QPoint(0, 0)), other->size());
                QVERIFY2(other == control || !placed.intersects(otherPlaced),
                         (control->objectName() + u' ' + other->objectName()).toUtf8());
            }
        }
    }

    // Esc with nothing running closes at once, whichever control has the focus.
    void escapeClosesFromAnyControl()
    {
        Shown shown(*context, QStringLiteral("中"), 0);
        FullScreenWindow &w = shown.window;
        const FullScreenControls &fs = shown.controls;
        QTest::keyClick(fs.previousButton, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(fs.inputBox, Qt::Key_F11); // leaves as it came in
        QVERIFY(!w.isVisible());
    }

    // The stroke-by-stroke view leaves 40 pixels where the tab leaves 50.
    void strokeStepIsLargerThanTheTabs()
    {
        const QSize image(900, 500);
        QCOMPARE(StrokeStepLayout(image, At96, FullScreenStepMargin).fsize, 345);
        QCOMPARE(StrokeStepLayout(image, At96).fsize, 337);
    }
};

QINGHE_TEST(test_full_screen, TestFullScreen, TestApplication::Widgets)
#include "test_full_screen.moc"

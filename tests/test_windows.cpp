#include "app/app_context.h"
#include "app/main_window.h"
#include "embedded/embedded_data.h"
#include "fullscreen/full_screen_window.h"
#include "lettercopybook/letter_tab.h"
#include "output/batch_export_dialog.h"
#include "pinyin/pinyin_board.h"
#include "tests/control_lookup.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"
#include "widgets/tab_page_on_first_use.h"
#include "windows/about_box.h"
#include "windows/letter_chart_window.h"
#include "tests/test_programs.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

class TestWindows : public QObject {
    Q_OBJECT

private slots:
    void aboutBoxTexts()
    {
        AboutBox box(TestFonts());
        QCOMPARE(box.windowTitle(), QStringLiteral("关于"));
        const QString indent(8, QLatin1Char(' '));
        QCOMPARE(Find<QLabel>(box, "purposeLabel")->text(),
                 indent
                     + QStringLiteral(
                         "本软件共收录了GB2312-1980国标字符集里的6763个汉字，以及《通用规范汉字表》里的另外210个汉字，"
                         "适合学前儿童及上小学的小朋友学习汉字及拼音字母。")
                     + QLatin1Char('\n') + indent
                     + QStringLiteral("为适用更多的使用环境，针对软件进行优化设计，如：在家的小朋友在大人的陪同下"
                                      "直接打开软件学习，辅导老师可保存笔顺为图片使用Office软件进行整理使用，"
                                      "多媒体教室可以使用全屏模式让笔顺以满屏方式显示，出版社可保存笔顺为"
                                      "高分辨率（300dpi或600dpi）图片方便排版印刷等。"));
        QVERIFY(Find<QLabel>(box, "purposeLabel")->wordWrap());
        QVERIFY(!Find<QLabel>(box, "pictureCaption")->text().isEmpty());
        QCOMPARE(Find<QPushButton>(box, "okButton")->text(), QStringLiteral("确定"));
        const QString credit = Find<QLabel>(box, "voiceCredit")->text();
        for (const char *part : {"Chen Wang", "Yue Tan", "audio-cmn", "CC BY-SA"})
            QVERIFY2(credit.contains(QLatin1String(part)), part);
    }

    // Everything is shown whole inside the fixed 634 × 476 box: the
    // description, then the caption over the picture, the voice's credit,
    // then the button.
    void aboutBoxLayout()
    {
        AboutBox box(TestFonts());
        auto *purposeLabel = Find<QLabel>(box, "purposeLabel");
        auto *picture = Find<QLabel>(box, "picture");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.size(), QSize(634, 476));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QCOMPARE(picture->size(), QSize(450, 271));
        QCOMPARE(picture->pixmap().size(), QSize(450, 271));
        QCOMPARE(purposeLabel->width(), 567);
        QVERIFY(purposeLabel->height() >= purposeLabel->heightForWidth(567));
        const QWidget *order[] = {purposeLabel, Find<QLabel>(box, "pictureCaption"), picture,
                                  Find<QLabel>(box, "voiceCredit"), Find<QPushButton>(box, "okButton")};
        for (int i = 0; i < 5; ++i) {
            QVERIFY(box.rect().contains(order[i]->geometry()));
            if (i > 0)
                QVERIFY2(order[i - 1]->geometry().bottom() < order[i]->geometry().top(),
                         qPrintable(QStringLiteral("%1 overlaps the next: %2 %3")
                                        .arg(i - 1)
                                        .arg(order[i - 1]->geometry().bottom())
                                        .arg(order[i]->geometry().top())));
        }
        const QPoint screenCentre = box.screen()->availableGeometry().center();
        // Within a frame's width: the frame may be measured only once the window is up.
        QVERIFY2((box.frameGeometry().center() - screenCentre).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("window centre (%1, %2), screen centre (%3, %4)")
                                .arg(box.frameGeometry().center().x())
                                .arg(box.frameGeometry().center().y())
                                .arg(screenCentre.x())
                                .arg(screenCentre.y())));
    }

    void aboutBoxClosesWithOk()
    {
        AboutBox box(TestFonts());
        QTimer::singleShot(0, Find<QPushButton>(box, "okButton"), &QPushButton::click);
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        QVERIFY(!box.isVisible());
    }

    void letterChartPicture()
    {
        QImage chart;
        QVERIFY(chart.loadFromData(EmbeddedResource(QStringLiteral("letter_chart.png")), "PNG"));
        QCOMPARE(chart.size(), QSize(1518, 1073));
        QVERIFY(chart.hasAlphaChannel());
        chart = chart.convertToFormat(QImage::Format_ARGB32);
        // See-through around the drawing, solid where the letters are.
        QCOMPARE(qAlpha(chart.pixel(0, 0)), 0);
        int opaque = 0;
        for (int y = 0; y < chart.height(); y += 3) {
            const QRgb *line = reinterpret_cast<const QRgb *>(chart.constScanLine(y));
            for (int x = 0; x < chart.width(); x += 3)
                opaque += qAlpha(line[x]) == 255;
        }
        QVERIFY(opaque > chart.width() * chart.height() / 9 / 50);
    }

    void letterChartWindowOpensMaximisedAndKeepsItsShape()
    {
        LetterChartWindow window;
        auto *chartLabel = Find<QLabel>(window, "chartLabel");
        QCOMPARE(window.windowTitle(), QStringLiteral("英文字母书写顺序图"));
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QCOMPARE(window.size(), QSize(784, 562));
        QVERIFY(!chartLabel->hasScaledContents());

        bool maximised = false;
        QRect picture;
        QSize client;
        QSize chart;
        ModalWatcher watcher([&](QWidget *modal) {
            maximised = modal->windowState() & Qt::WindowMaximized;
            chart = chartLabel->pixmap().deviceIndependentSize().toSize();
            picture = chartLabel->geometry();
            client = window.size();
            modal->close();
        });
        window.showChart();
        QVERIFY(maximised);
        QCOMPARE(picture, QRect(QPoint(), client));
        // As wide or as high as the window, the stored chart's shape within a pixel.
        QVERIFY(chart.width() == client.width() || chart.height() == client.height());
        QVERIFY(chart.width() <= client.width() && chart.height() <= client.height());
        QVERIFY(std::abs(chart.width() * 1073.0 / 1518 - chart.height()) <= 1);
        QVERIFY(!window.isVisible());
    }

    // Made once with the main window, in the order full screen, batch export,
    // about box, letter chart, and hidden until asked for.
    void secondaryWindowsAreMadeAtStartUp()
    {
        AppContext context{TestData(), TestFonts(), ScreenScale::fromPixelsPerInch(96), QString()};
        MainWindow window(context);
        const QObjectList made = window.children();
        const qsizetype fullScreen = made.indexOf(Find<FullScreenWindow>(window, "fullScreenWindow"));
        const qsizetype batch = made.indexOf(Find<BatchExportDialog>(window, "batchExportDialog"));
        const qsizetype about = made.indexOf(Find<AboutBox>(window, "aboutBox"));
        const qsizetype chart = made.indexOf(Find<LetterChartWindow>(window, "letterChartWindow"));
        QVERIFY(fullScreen >= 0);
        QVERIFY(fullScreen < batch);
        QVERIFY(batch < about);
        QVERIFY(about < chart);
        QVERIFY(!Find<LetterChartWindow>(window, "letterChartWindow")->isVisible());
    }

    // The three tabs not shown at start are built when first opened, and are
    // then at once visible and as large as their page: nothing is painted
    // on an empty page first, and what measures them gets their real size.
    void laterTabsAreBuiltWhenFirstOpened()
    {
        AppContext context{TestData(), TestFonts(), ScreenScale::fromPixelsPerInch(96), QString()};
        MainWindow window(context);
        window.resize(1100, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (TabPageOnFirstUse *page :
             {Find<TabPageOnFirstUse>(window, "pinyinPage"), Find<TabPageOnFirstUse>(window, "copybookPage"),
              Find<TabPageOnFirstUse>(window, "letterCopybookPage")}) {
            QVERIFY(page->findChildren<QWidget *>().isEmpty());
            Find<QTabWidget>(window, "tabs")->setCurrentWidget(page);
            const QWidget *content = page->content();
            QVERIFY(content->isVisible());
            QCOMPARE(content->geometry(), page->rect());
        }

        // The letter tab's chart button still opens the chart window.
        bool chartOpened = false;
        ModalWatcher watcher([&](QWidget *modal) {
            chartOpened = modal == Find<LetterChartWindow>(window, "letterChartWindow");
            modal->close();
        });
        Find<QPushButton>(*ContentOf<LetterCopybookTab>(Find<TabPageOnFirstUse>(window, "letterCopybookPage")),
                          "letterChartButton")
            ->click();
        QVERIFY(chartOpened);
    }
};

QINGHE_TEST(test_windows, TestWindows, TestApplication::Widgets)
#include "test_windows.moc"

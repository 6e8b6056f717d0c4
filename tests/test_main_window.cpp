#include "app/app_context.h"
#include "app/application_setup.h"
#include "app/main_window.h"
#include "app/stroke_tab.h"
#include "copybook/copybook_tab.h"
#include "output/batch_export_dialog.h"
#include "tests/control_lookup.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"
#include "tests/window_children.h"
#include "widgets/display_image.h"
#include "widgets/tab_page_on_first_use.h"
#include "windows/about_box.h"
#include "tests/test_programs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>

class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<AppContext> context;

private slots:
    void initTestCase()
    {
        UseChineseLocale();
        QVERIFY(ConfigureApplication(*qApp));
        context = std::make_unique<AppContext>(
            AppContext{TestData(), TestFonts(), ScreenScale::fromPixelsPerInch(96), QString()});
    }

    void standardButtonsAndDialogsSpeakChinese()
    {
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
        QCOMPARE(QCoreApplication::translate("QColorDialog", "Select Color"), QStringLiteral("选择颜色"));
    }

    void titleIsTheProgramsOwnWithNoSuffix()
    {
        MainWindow window(*context);
        QCOMPARE(window.windowTitle(), QStringLiteral("青禾汉字笔顺学习软件 v2.0"));
        // A display name would be appended to every window's title.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    }

    void typingAfterStartUpGoesIntoTheInputBox()
    {
        MainWindow window(*context);
        const StrokeTabControls ui(*Find<StrokeTab>(window, "strokeTab"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui.inputBox));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        QCOMPARE(ui.inputBox->text(), QStringLiteral("a"));
    }

    // The keys a desktop program has: each opens what its button opens.
    void windowKeys_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("opened");
        QTest::newRow("F11, full screen") << 0 << QKeySequence(Qt::Key_F11) << "FullScreenWindow";
        QTest::newRow("F1, about") << 0 << QKeySequence(Qt::Key_F1) << "AboutBox";
        QTest::newRow("F1 from a copybook tab") << 2 << QKeySequence(Qt::Key_F1) << "AboutBox";
        QTest::newRow("Ctrl+S, the chart's picture") << 0 << QKeySequence(QKeySequence::Save) << "QFileDialog";
        QTest::newRow("Ctrl+S, the copybook's pages") << 2 << QKeySequence(QKeySequence::Save) << "QFileDialog";
        QTest::newRow("Ctrl+P, the copybook") << 2 << QKeySequence(QKeySequence::Print) << "QPrintDialog";
        QTest::newRow("Ctrl+P, the letter copybook") << 3 << QKeySequence(QKeySequence::Print) << "QPrintDialog";
    }
    void windowKeys()
    {
        QFETCH(int, tab);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, opened);
        MainWindow window(*context);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Find<QTabWidget>(window, "tabs")->setCurrentIndex(tab);
        Find<StrokeTab>(window, "strokeTab")->findChild<SelectionKeepingEdit *>("inputBox")->setText(QStringLiteral("中"));
        ModalWatcher watcher;
        QTest::keySequence(&window, keys);
        QTRY_COMPARE(watcher.texts, QStringList{opened});
    }

    void ctrlQQuits()
    {
        MainWindow window(*context);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_Q));
        QVERIFY(!window.isVisible());
    }

    // Ctrl+Q and closing the batch export's window while it exports ask
    // first: Cancel lets the export run on, OK stops it and quits.
    void quittingDuringABatchExportAsksFirst()
    {
        const QString quitQuestion = QStringLiteral("批量导出正在进行，确定要退出吗？");
        const QString stopQuestion = QStringLiteral("批量导出正在进行，确定要停止吗？");
        const auto cancelling = [](QWidget *modal) { qobject_cast<QMessageBox *>(modal)->reject(); };
        QTemporaryDir folder;
        MainWindow window(*context);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *dialog = Find<BatchExportDialog>(window, "batchExportDialog");
        Find<QLineEdit>(*dialog, "folderField")->setText(folder.path());
        Find<QRadioButton>(*dialog, "allCharactersButton")->setChecked(true);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        Find<QPushButton>(*dialog, "exportButton")->click();
        QVERIFY(dialog->isExporting());
        {
            ModalWatcher cancel(cancelling);
            QTest::keySequence(dialog, QKeySequence(Qt::CTRL | Qt::Key_Q));
            QCOMPARE(cancel.texts, QStringList{quitQuestion});
        }
        QVERIFY(window.isVisible() && dialog->isExporting());
        {
            ModalWatcher cancel(cancelling);
            dialog->close(); // what Alt+F4 and the title bar's close do
            QCOMPARE(cancel.texts, QStringList{stopQuestion});
        }
        QVERIFY(dialog->isVisible() && dialog->isExporting());
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        {
            ModalWatcher confirm; // OK, then the message of what was written
            QTest::keySequence(dialog, QKeySequence(Qt::CTRL | Qt::Key_Q));
            QCOMPARE(confirm.texts.size(), 2);
            QCOMPARE(confirm.texts.first(), quitQuestion);
            QVERIFY2(confirm.texts.last().startsWith(QStringLiteral("已停止")), qPrintable(confirm.texts.last()));
        }
        QVERIFY(!window.isVisible() && !dialog->isVisible() && !dialog->isExporting());

        // With nothing running, Ctrl+Q quits at once from the dialog too.
        window.show();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        ModalWatcher none;
        QTest::keySequence(dialog, QKeySequence(Qt::CTRL | Qt::Key_Q));
        QVERIFY(!window.isVisible());
        QCOMPARE(none.texts, QStringList());
    }

    // A word of 组词 chosen on the stroke-order tab is added to the text of
    // "汉字字帖", after a space, for 词语练习 and 听写.
    void aChosenWordGoesIntoTheCopybookText()
    {
        MainWindow window(*context);
        const StrokeTabControls ui(*Find<StrokeTab>(window, "strokeTab"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!ui.wordsButton->isEnabled());
        ui.inputBox->setText(QStringLiteral("学"));
        ui.queryButton->click();
        QVERIFY(ui.wordsButton->isEnabled());
        const QList<QAction *> words = ui.wordsButton->menu()->actions();
        QCOMPARE(words.size(), 5);
        QCOMPARE(words[0]->text(), QStringLiteral("学校 xué xiào"));
        QLineEdit *copybookText = Find<QLineEdit>(
            *ContentOf<CopybookTab>(Find<TabPageOnFirstUse>(window, "copybookPage")), "textBox");
        copybookText->setText(QStringLiteral("上学"));
        words[0]->trigger();
        words[2]->trigger();
        QCOMPARE(copybookText->text(), QStringLiteral("上学 学校 学习"));
    }

    // The program builds its windows while a second thread still reads the
    // tables and fonts, and puts them into the context before showing the
    // window: nothing built may have read them.
    void theWindowsAreBuiltBeforeTheDataArrives()
    {
        AppContext arriving{EmbeddedData{}, StrokeFontSet{}, ScreenScale::fromPixelsPerInch(96), QString()};
        MainWindow window(arriving);
        const StrokeTabControls ui(*Find<StrokeTab>(window, "strokeTab"));
        arriving.data = TestData();
        arriving.fonts = TestFonts();
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const DisplayImage *display = ui.display;
        auto inked = [display] {
            const QImage &picture = display->picture();
            int dark = 0;
            for (int y = 0; y < picture.height(); y += 2)
                for (int x = 0; x < picture.width(); x += 2)
                    dark += qGray(picture.pixel(x, y)) < 128;
            return dark;
        };
        QTRY_VERIFY(inked() > 0); // the greeting
        const QImage greeting = display->picture();
        ui.inputBox->setText(QStringLiteral("中"));
        ui.queryButton->click();
        QVERIFY(display->picture() != greeting);
        QVERIFY(inked() > 0); // the chart

        AboutBox *aboutBox = Find<AboutBox>(window, "aboutBox");
        aboutBox->show(); // its 永 is written in red
        const QImage about = Find<QLabel>(*aboutBox, "picture")->pixmap().toImage();
        aboutBox->close();
        bool red = false;
        for (int y = 0; y < about.height() && !red; ++y)
            for (int x = 0; x < about.width() && !red; ++x)
                red = qRed(about.pixel(x, y)) > 150 && qGreen(about.pixel(x, y)) < 80;
        QVERIFY(red);
    }

    // A 1024 × 600 screen (a classroom projector, a small laptop) holds the
    // whole window: every control of the settings is inside it and the
    // display keeps most of the height.
    void fitsASmallScreen()
    {
        MainWindow window(*context);
        const StrokeTabControls ui(*Find<StrokeTab>(window, "strokeTab"));
        QVERIFY(window.minimumSizeHint().width() <= 1024);
        QVERIFY(window.minimumSizeHint().height() <= 600);
        window.resize(1024, 570); // less the window manager's title bar
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect inside = window.rect();
        for (QWidget *control : Find<StrokeTab>(window, "strokeTab")->findChildren<QWidget *>()) {
            if (!control->isVisible() || control->parentWidget() == ui.displayScroll->viewport())
                continue;
            const QRect at(control->mapTo(&window, QPoint(0, 0)), control->size());
            QVERIFY2(inside.contains(at), qPrintable(control->metaObject()->className() + QStringLiteral(" ")
                                                     + control->objectName() + QStringLiteral(" at %1,%2 %3x%4")
                                                                                   .arg(at.x())
                                                                                   .arg(at.y())
                                                                                   .arg(at.width())
                                                                                   .arg(at.height())));
        }
        QVERIFY2(ui.displayPanel->height() >= 300, qPrintable(QString::number(ui.displayPanel->height())));
    }
};

QINGHE_TEST(test_main_window, TestMainWindow, TestApplication::Widgets)
#include "test_main_window.moc"

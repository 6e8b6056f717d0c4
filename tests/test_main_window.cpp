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
#include "widgets/control_building.h"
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
#include <QSignalSpy>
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
        Find<StrokeTab>(window, "strokeTab")
            ->findChild<SelectionKeepingEdit *>("inputBox")
            ->setText(QStringLiteral("中"));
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

    void accessKeyCaptions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Chinese") << QStringLiteral("保存") << QChar(u'S') << QStringLiteral("保存(&S)");
        QTest::newRow("Chinese with Latin letters")
            << QStringLiteral("导出PDF") << QChar(u'P') << QStringLiteral("导出PDF(&P)");
        QTest::newRow("English with the letter") << QStringLiteral("Save") << QChar(u'S') << QStringLiteral("&Save");
        QTest::newRow("letter inside the word")
            << QStringLiteral("Full screen") << QChar(u'S') << QStringLiteral("Full &screen");
        QTest::newRow("English without it")
            << QStringLiteral("Look up") << QChar(u'Q') << QStringLiteral("Look up(&Q)");
        QTest::newRow("lower-case key") << QStringLiteral("打印") << QChar(u'p') << QStringLiteral("打印(&P)");
    }

    // The key is shown in the caption; the caption as read, and the name a
    // screen reader or a desktop script finds the button by, stay the plain one.
    void accessKeyCaptions()
    {
        QFETCH(QString, caption);
        QFETCH(QChar, key);
        QFETCH(QString, shown);
        QCOMPARE(WithAccessKey(caption, key), shown);
        QPushButton button(caption);
        ShowAccessKey(&button, key);
        QCOMPARE(button.text(), shown);
        QCOMPARE(button.accessibleName(), caption);
        QCOMPARE(ButtonCaption(&button), caption);
        QCOMPARE(button.shortcut(), QKeySequence(QStringLiteral("Alt+") + key.toUpper()));
    }

    // On every tab (and on the stroke tab while practising, with the practice
    // panel's buttons beside the query bar) each shown access key belongs to
    // one button, and Alt+key clicks it; a hidden tab's button with the same
    // key takes no part. 保存 keeps Ctrl+S beside Alt+S.
    void accessKeysClickTheirButtonsAndNoTwoShareOne()
    {
        MainWindow window(*context);
        window.resize(1100, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTabWidget *tabs = window.findChild<QTabWidget *>();
        QVERIFY(tabs);
        QCOMPARE(Find<QPushButton>(window, "savePictureButton")->shortcut(), QKeySequence(QKeySequence::Save));
        QStringList seen;
        const auto checkShownKeys = [&](const QString &where) {
            QCoreApplication::processEvents();
            QMap<QKeySequence, QAbstractButton *> owners;
            for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
                const QKeySequence key = QKeySequence::mnemonic(button->text());
                if (key.isEmpty() || !button->isVisible())
                    continue;
                if (owners.contains(key))
                    QFAIL(qPrintable(where + QStringLiteral(": ") + button->text() + QStringLiteral(" and ")
                                     + owners.value(key)->text()));
                owners.insert(key, button);
                QCOMPARE(button->accessibleName(), ButtonCaption(button));
                // Only the key's way to the button is under test, not its work.
                QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
                button->setEnabled(true);
            }
            for (auto [key, button] : owners.asKeyValueRange()) {
                QSignalSpy clicks(button, &QAbstractButton::clicked);
                QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
                QTest::keySequence(focus, key);
                QTRY_COMPARE_WITH_TIMEOUT(clicks.count(), 1, 1000);
                seen << ButtonCaption(button);
            }
        };
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            checkShownKeys(tabs->tabText(tab));
            if (QTest::currentTestFailed())
                return;
        }
        tabs->setCurrentIndex(0);
        StrokeTabControls(*Find<StrokeTab>(window, "strokeTab")).queryTypeGroup->setIndex(3);
        checkShownKeys(QStringLiteral("书写练习"));
        if (QTest::currentTestFailed())
            return;
        for (const QString &caption : {QStringLiteral("查笔顺"), QStringLiteral("上一个"), QStringLiteral("下一个"),
                                       QStringLiteral("保存"), QStringLiteral("保存动画"), QStringLiteral("导出PDF"),
                                       QStringLiteral("打印"), QStringLiteral("英文字母书写顺序图")})
            QVERIFY2(seen.contains(caption), qPrintable(caption + QStringLiteral(" not in ") + seen.join(u',')));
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
        QLineEdit *copybookText =
            Find<QLineEdit>(*ContentOf<CopybookTab>(Find<TabPageOnFirstUse>(window, "copybookPage")), "textBox");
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
            QVERIFY2(inside.contains(at),
                     qPrintable(
                         control->metaObject()->className() + QStringLiteral(" ") + control->objectName()
                         + QStringLiteral(" at %1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
        }
        QVERIFY2(ui.displayPanel->height() >= 300, qPrintable(QString::number(ui.displayPanel->height())));
    }
};

QINGHE_TEST(test_main_window, TestMainWindow, TestApplication::Widgets)
#include "test_main_window.moc"

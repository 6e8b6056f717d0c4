#include "app/app_context.h"
#include "app/stroke_tab.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"
#include "tests/window_children.h"
#include "widgets/colour_panel.h"
#include "widgets/display_image.h"
#include "widgets/radio_group.h"
#include "tests/test_programs.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

namespace {


} // namespace

class TestStrokeTab : public QObject {
    Q_OBJECT

    std::unique_ptr<AppContext> context;
    std::unique_ptr<StrokeTab> tab;
    std::optional<StrokeTabControls> ui;

    void type(const QString &text)
    {
        ui->inputBox->setText(text);
        ui->inputBox->deselect();
    }

    QImage shown() const { return ui->display->picture(); }

    // Columns of the display with anything drawn in them: grows with the cells.
    int countDarkColumns() const
    {
        const QImage picture = shown();
        int columns = 0;
        for (int x = 0; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                if (qGray(picture.pixel(x, y)) < 128) {
                    ++columns;
                    break;
                }
            }
        }
        return columns;
    }

    // Picks an item of a list as the mouse would.
    static void choose(QComboBox *box, const QString &item)
    {
        box->setCurrentIndex(box->findText(item));
        emit box->textActivated(item);
    }

    // A click as the mouse makes it: the control takes the focus first.
    static void clickWithMouse(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

private slots:
    void init()
    {
        context = std::make_unique<AppContext>(TestContext());
        tab = std::make_unique<StrokeTab>(*context);
        ui.emplace(*tab);
        tab->resize(1000, 700);
        tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
    }

    void cleanup()
    {
        ui.reset();
        tab.reset();
        context.reset();
    }

    void defaults()
    {
        QCOMPARE(ButtonCaption(ui->queryButton), QStringLiteral("查笔顺"));
        QCOMPARE(ui->queryButton->toolTip(), QStringLiteral("查询汉字笔顺，输入完汉字后可按回车查询"));
        QCOMPARE(ui->queryTypeGroup->index(), 0);
        QCOMPARE(ui->splitModeGroup->index(), 1);
        QCOMPARE(ui->frameKindList->currentText(), QStringLiteral("田字格"));
        QCOMPARE(ui->frameLineStyleList->currentText(), QStringLiteral("外实里虚"));
        QCOMPARE(ui->horizontalGapList->currentText(), QStringLiteral("10"));
        QCOMPARE(ui->verticalGapList->count(), 11);
        QCOMPARE(ui->characterSizeBox->currentText(), QStringLiteral("72"));
        QCOMPARE(ui->characterSizeBox->count(), 12);
        QCOMPARE(ui->cellsPerRowBox->currentText(), QStringLiteral("8"));
        QCOMPARE(ui->cellsPerRowBox->itemText(10), QStringLiteral("50"));
        QVERIFY(!ui->outlineCheck->isChecked());
        QCOMPARE(ui->characterColourPanel->colour(), RgbColour(0x000000));
        QCOMPARE(ui->tracingColourPanel->colour(), RgbColour(0xC0C0C0));
        QVERIFY(!ui->radicalCheck->isChecked());
        QCOMPARE(ui->radicalCheck->text(), QStringLiteral("部首着色"));
        QCOMPARE(ui->radicalColourPanel->colour(), RgbColour(0xFF0000));
        QCOMPARE(ui->frameColourPanel->colour(), RgbColour(0x808000));
        QCOMPARE(ui->pictureTypeGroup->index(), 1);
        QCOMPARE(ui->resolutionGroup->index(), 1);
        QCOMPARE(ui->strokeStepTimer->interval(), 800);
        QCOMPARE(ui->pauseAfterAnimation->interval(), 500);
        QVERIFY(!ui->strokeStepTimer->isActive() && !ui->pauseAfterAnimation->isActive() && !ui->animation->running());
    }

    void enterQueriesFirstCharacterAndKeepsCaret()
    {
        type(QStringLiteral("中国"));
        ui->inputBox->setFocus();
        QCOMPARE(ui->inputBox->cursorPosition(), 2);
        QTest::keyClick(ui->inputBox, Qt::Key_Return);
        QCOMPARE(tab->shownCharacter(), QStringLiteral("中"));
        // The caret goes back where it was: a one-character selection at the end selects nothing.
        QVERIFY(!ui->inputBox->hasSelectedText());
        QCOMPARE(ui->inputBox->cursorPosition(), 2);
        ui->queryButton->click();
        QCOMPARE(tab->shownCharacter(), QStringLiteral("中"));
    }

    void selectionOfTwoShowsTheFirst()
    {
        type(QStringLiteral("一中国"));
        ui->inputBox->setSelection(1, 2);
        ui->queryButton->click();
        QCOMPARE(tab->shownCharacter(), QStringLiteral("中"));
        QCOMPARE(ui->inputBox->selectedText(), QStringLiteral("中"));
    }

    void previousAndNextWithTheMouseWalkBothWays()
    {
        QVERIFY(QTest::qWaitForWindowActive(tab.get()));
        type(QStringLiteral("中国人"));
        ui->inputBox->setFocus();
        ui->inputBox->setSelection(0, 1);
        QTest::keyClick(ui->inputBox, Qt::Key_Return);
        QCOMPARE(tab->shownCharacter(), QStringLiteral("中"));
        QStringList walked;
        for (QAbstractButton *button : {ui->nextButton, ui->nextButton, ui->nextButton, ui->previousButton,
                                        ui->previousButton, ui->previousButton}) {
            clickWithMouse(button);
            walked << tab->shownCharacter();
        }
        QCOMPARE(walked.join(QString()), QStringLiteral("国人人国中中"));
    }

    void aSettingClickedKeepsTheCharacterShown()
    {
        QVERIFY(QTest::qWaitForWindowActive(tab.get()));
        type(QStringLiteral("中国"));
        ui->inputBox->setFocus();
        ui->inputBox->setSelection(1, 1);
        QTest::keyClick(ui->inputBox, Qt::Key_Return);
        QCOMPARE(tab->shownCharacter(), QStringLiteral("国"));
        clickWithMouse(ui->splitModeGroup->button(ChoiceIndex(SplitModes, SplitMode::Trace)));
        QCOMPARE(tab->shownCharacter(), QStringLiteral("国"));
        // The radio button the user works with keeps the focus; the box keeps the selection.
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget *>(ui->splitModeGroup->button(ChoiceIndex(SplitModes, SplitMode::Trace))));
        QCOMPARE(ui->inputBox->keptStart(), 1);
        QCOMPARE(ui->inputBox->keptLength(), 1);
        clickWithMouse(ui->queryButton);
        QCOMPARE(tab->shownCharacter(), QStringLiteral("国"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui->inputBox));
    }

    void previousAndNextStepAndStopAtTheEnds()
    {
        type(QStringLiteral("一中国"));
        ui->nextButton->click(); // nothing selected: the first character
        QCOMPARE(tab->shownCharacter(), QStringLiteral("一"));
        ui->previousButton->click();
        QCOMPARE(tab->shownCharacter(), QStringLiteral("一"));
        ui->nextButton->click();
        ui->nextButton->click();
        QCOMPARE(tab->shownCharacter(), QStringLiteral("国"));
        ui->nextButton->click();
        QCOMPARE(tab->shownCharacter(), QStringLiteral("国"));
        ui->previousButton->click();
        QCOMPARE(tab->shownCharacter(), QStringLiteral("中"));
    }

    // A lesson text pasted with its punctuation: Space on the focused step
    // buttons walks its Han characters only, leaves the text as it was and the
    // focus on the button, and stops quietly at either end.
    void steppingWalksALessonTextWithTheKeyboard()
    {
        QVERIFY(QTest::qWaitForWindowActive(tab.get()));
        const QString lesson = QStringLiteral("小蝌蚪找妈妈。池塘里有一群小蝌蚪，大大的脑袋，黑灰色的身子。");
        type(lesson);
        ui->inputBox->setFocus();
        QTest::keyClick(ui->inputBox, Qt::Key_Return); // nothing selected: the first character
        QCOMPARE(tab->shownCharacter(), QStringLiteral("小"));
        ModalWatcher watcher;
        QString walked = tab->shownCharacter();
        ui->nextButton->setFocus(Qt::TabFocusReason);
        for (int press = 0; press < 30; ++press) {
            const int before = ui->inputBox->keptStart();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            if (ui->inputBox->keptStart() != before)
                walked += tab->shownCharacter();
        }
        QCOMPARE(walked, QStringLiteral("小蝌蚪找妈妈池塘里有一群小蝌蚪大大的脑袋黑灰色的身子"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui->nextButton));
        QCOMPARE(ui->inputBox->text(), lesson);
        QCOMPARE(ui->inputBox->keptStart(), lesson.size() - 2);
        ui->previousButton->setFocus(Qt::TabFocusReason);
        for (const QChar expected : QStringLiteral("身的色")) {
            QTest::keyClick(ui->previousButton, Qt::Key_Space);
            QCOMPARE(tab->shownCharacter(), QString(expected));
        }
        QCOMPARE(ui->inputBox->text(), lesson);
        QVERIFY2(watcher.texts.isEmpty(), qPrintable(watcher.texts.join(u'|')));
    }

    void theFirstNextAfterAQueryShowsTheNextCharacter()
    {
        type(QStringLiteral("一中，国"));
        ui->inputBox->setFocus();
        QTest::keyClick(ui->inputBox, Qt::Key_Return); // nothing selected: the first character
        QCOMPARE(tab->shownCharacter(), QStringLiteral("一"));
        ui->nextButton->click();
        QCOMPARE(tab->shownCharacter(), QStringLiteral("中"));
        ui->nextButton->click();
        QCOMPARE(tab->shownCharacter(), QStringLiteral("国"));
        ui->previousButton->click();
        QCOMPARE(tab->shownCharacter(), QStringLiteral("中"));
    }

    // The stepping keys work in the input box and on the display; they never type.
    void steppingKeysFromTheBoxAndTheDisplay_data()
    {
        QTest::addColumn<bool>("onDisplay");
        QTest::addColumn<int>("forward");
        QTest::addColumn<int>("backward");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("box, Page Down / Up")
            << false << int(Qt::Key_PageDown) << int(Qt::Key_PageUp) << int(Qt::NoModifier);
        QTest::newRow("box, Alt+arrows") << false << int(Qt::Key_Right) << int(Qt::Key_Left) << int(Qt::AltModifier);
        QTest::newRow("display, Page Down / Up")
            << true << int(Qt::Key_PageDown) << int(Qt::Key_PageUp) << int(Qt::NoModifier);
        QTest::newRow("display, Alt+arrows") << true << int(Qt::Key_Right) << int(Qt::Key_Left) << int(Qt::AltModifier);
    }
    void steppingKeysFromTheBoxAndTheDisplay()
    {
        QFETCH(bool, onDisplay);
        QFETCH(int, forward);
        QFETCH(int, backward);
        QFETCH(int, modifiers);
        QVERIFY(QTest::qWaitForWindowActive(tab.get()));
        type(QStringLiteral("中, 国1人"));
        ui->queryButton->click();
        QWidget *target = onDisplay ? static_cast<QWidget *>(ui->display) : ui->inputBox;
        if (onDisplay)
            QTest::mouseClick(ui->display, Qt::LeftButton);
        else
            ui->inputBox->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        const auto press = [&](int key) { QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); };
        press(forward);
        QCOMPARE(tab->shownCharacter(), QStringLiteral("国"));
        press(forward);
        QCOMPARE(tab->shownCharacter(), QStringLiteral("人"));
        press(backward);
        QCOMPARE(tab->shownCharacter(), QStringLiteral("国"));
        QCOMPARE(ui->inputBox->text(), QStringLiteral("中, 国1人"));
        QVERIFY(ui->previousButton->toolTip().contains(QStringLiteral("Alt+←")));
        QVERIFY(ui->previousButton->toolTip().contains(QStringLiteral("Page Up")));
        QVERIFY(ui->nextButton->toolTip().contains(QStringLiteral("Alt+→")));
        QVERIFY(ui->nextButton->toolTip().contains(QStringLiteral("Page Down")));
    }

    // Stepping stops at a Han character the program lacks, and says so; a
    // punctuation mark selected and queried on purpose is refused too.
    void unsupportedStopsAndPunctuationAskedFor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selected"); // -1: stepped to with 下一个 from the first character
        QTest::addColumn<QString>("current");
        QTest::newRow("traditional, stepped to") << QStringLiteral("中。國") << -1 << QStringLiteral("國");
        QTest::newRow("full stop, selected") << QStringLiteral("中。") << 1 << QStringLiteral("。");
        QTest::newRow("comma, selected") << QStringLiteral("中，国") << 1 << QStringLiteral("，");
    }
    void unsupportedStopsAndPunctuationAskedFor()
    {
        QFETCH(QString, text);
        QFETCH(int, selected);
        QFETCH(QString, current);
        type(text);
        ui->inputBox->select(0, 1);
        ui->queryButton->click();
        ModalWatcher watcher;
        if (selected < 0) {
            ui->nextButton->click();
        } else {
            ui->inputBox->select(selected, 1);
            ui->queryButton->click();
        }
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("这个汉字未被支持！")});
        QCOMPARE(tab->shownCharacter(), current);
    }

    void steppingTakesCharactersOutsideTheBasicPlaneWhole()
    {
        type(QStringLiteral("中𠀀国"));
        ui->inputBox->select(0, 1);
        ui->queryButton->click();
        ModalWatcher watcher;
        ui->nextButton->click();
        QCOMPARE(tab->shownCharacter(), QStringLiteral("𠀀"));
        ui->nextButton->click();
        QCOMPARE(tab->shownCharacter(), QStringLiteral("国"));
        ui->previousButton->click();
        QCOMPARE(tab->shownCharacter(), QStringLiteral("𠀀"));
        ui->previousButton->click();
        QCOMPARE(tab->shownCharacter(), QStringLiteral("中"));
        QCOMPARE(watcher.texts.size(), 2); // 𠀀 is not in the tables
    }

    void unsupportedCharactersAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("current");
        QTest::newRow("latin") << QStringLiteral("A中") << QStringLiteral("A");
        QTest::newRow("traditional") << QStringLiteral("國") << QStringLiteral("國");
        QTest::newRow("outside the BMP") << QStringLiteral("😀中") << QStringLiteral("😀");
    }
    void unsupportedCharactersAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, current);
        type(QStringLiteral("中"));
        ui->queryButton->click();
        const QImage before = shown();
        type(text);
        ModalWatcher watcher;
        ui->queryButton->click();
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("这个汉字未被支持！")});
        QCOMPARE(tab->shownCharacter(), current);
        QVERIFY(shown() == before);
        QVERIFY(!ui->pauseAfterAnimation->isActive());
    }

    void emptyInputDoesNothing()
    {
        ModalWatcher watcher;
        ui->queryButton->click();
        ui->previousButton->click();
        ui->nextButton->click();
        QVERIFY(watcher.texts.isEmpty());
        QVERIFY(tab->shownCharacter().isEmpty());
    }

    // Typed as a user types: the box has the focus, every key is a real key event.
    void typeInto(NumberBox *box, const QString &text)
    {
        box->setFocus(Qt::MouseFocusReason);
        box->lineEdit()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(box->lineEdit(), text);
    }

    void typingIntoANumberBoxKeepsTheFocusAndRedrawsAsItGoes()
    {
        type(QStringLiteral("中国"));
        ui->queryButton->click();
        const int cellsAt72 = countDarkColumns();
        ModalWatcher watcher;
        typeInto(ui->characterSizeBox, QStringLiteral("150"));
        QVERIFY(watcher.texts.isEmpty()); // "1" on the way to "150" is too small to draw, and says nothing
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui->characterSizeBox));
        QCOMPARE(ui->characterSizeBox->currentText(), QStringLiteral("150"));
        QCOMPARE(ui->inputBox->text(), QStringLiteral("中国"));
        QCOMPARE(ui->characterSizeBox->value(), 150);
        QCOMPARE(tab->readChartSettings().characterSize, 150);
        QVERIFY(countDarkColumns() > cellsAt72); // the chart was redrawn with larger cells
        QCOMPARE(tab->shownCharacter(), QStringLiteral("中"));
    }

    void badNumbersAreReportedOnceOnEnterOrLeavingAndUndone_data()
    {
        QTest::addColumn<int>("box"); // 5 for "字号", 6 for "每行个数"
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("leave"); // leave the box instead of pressing Enter
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("undoneTo"); // the last good value: typing "99…" was 9, 99 and 999 on its way
        const QString size = QStringLiteral("“字号”必须是2到1000之间的整数，请重新输入。");
        const QString perRow = QStringLiteral("“每行个数”必须是1到1000之间的整数，请重新输入。");
        QTest::newRow("size empty") << 5 << QString() << false << size << "72";
        QTest::newRow("size zero") << 5 << QStringLiteral("0") << false << size << "72";
        QTest::newRow("size too small to draw") << 5 << QStringLiteral("1") << false << size << "72";
        QTest::newRow("size huge") << 5 << QStringLiteral("99999999999") << false << size << "999";
        QTest::newRow("size empty, box left") << 5 << QString() << true << size << "72";
        QTest::newRow("per row empty") << 6 << QString() << false << perRow << "8";
        QTest::newRow("per row zero, box left") << 6 << QStringLiteral("0") << true << perRow << "8";
    }
    void badNumbersAreReportedOnceOnEnterOrLeavingAndUndone()
    {
        QFETCH(int, box);
        QFETCH(QString, value);
        QFETCH(bool, leave);
        QFETCH(QString, message);
        QFETCH(QString, undoneTo);
        NumberBox *numbers = box == 5 ? ui->characterSizeBox : ui->cellsPerRowBox;
        type(QStringLiteral("中"));
        ui->queryButton->click();
        ModalWatcher watcher;
        typeInto(numbers, value);
        QVERIFY2(watcher.texts.isEmpty(), qPrintable(watcher.texts.join('|'))); // nothing while typing
        const QImage before = shown();
        if (leave)
            ui->outlineCheck->setFocus(Qt::TabFocusReason);
        else
            QTest::keyClick(numbers->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(watcher.texts, QStringList{message});
        QCOMPARE(numbers->currentText(), undoneTo);
        QVERIFY(shown() == before);
    }

    void numberBoxesTakeOnlyDigits()
    {
        ModalWatcher watcher;
        typeInto(ui->characterSizeBox, QStringLiteral("a1-b2"));
        QCOMPARE(ui->characterSizeBox->currentText(), QStringLiteral("12"));
    }

    void numberListOpensOnTheCurrentValue()
    {
        QCOMPARE(ui->characterSizeBox->currentIndex(), ui->characterSizeBox->findText(QStringLiteral("72")));
        QCOMPARE(ui->cellsPerRowBox->currentIndex(), ui->cellsPerRowBox->findText(QStringLiteral("8")));
    }

    // The greeting is drawn by the paint that shows the display, once, at the
    // size a burst of resizes ends with; a chart asked for before that paint
    // is not painted over.
    void greetingIsDrawnByThePaintThatShowsIt()
    {
        QTRY_COMPARE(shown().size(), ui->displayPanel->size());
        QVERIFY(countDarkColumns() > 0);

        tab->resize(900, 650);
        tab->resize(1100, 720);
        QVERIFY(shown().size() != ui->displayPanel->size()); // waits for the paint
        QTRY_COMPARE(shown().size(), ui->displayPanel->size());
        QVERIFY(countDarkColumns() > 0);

        tab->resize(1000, 700);
        type(QStringLiteral("一"));
        ui->queryButton->click();
        const QImage chart = shown();
        ui->display->repaint();
        QCOMPARE(shown(), chart);
    }

    void chartFillsVisibleWidthAndGrowsWhenNeeded()
    {
        type(QStringLiteral("中"));
        ui->queryButton->click();
        const QSize visible = ui->displayPanel->size();
        QCOMPARE(ui->display->size(), visible);
        QCOMPARE(ui->displayScroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        choose(ui->cellsPerRowBox, QStringLiteral("1")); // 4 rows of 64pt cells: taller than the panel
        const int rows4 = int((64 * 4 + 3 * 7 + 20) * 4.0 / 3.0);
        QCOMPARE(ui->display->height(), std::max(rows4, visible.height()));

        ui->displayScroll->verticalScrollBar()->setValue(ui->displayScroll->verticalScrollBar()->maximum());
        choose(ui->characterSizeBox, QStringLiteral("500"));
        QVERIFY(ui->display->height() > visible.height());
        QCOMPARE(ui->displayScroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // A new chart is shown from its top left corner, and so are the bars.
        QCOMPARE(ui->displayScroll->verticalScrollBar()->value(), 0);
        QCOMPARE(ui->displayScroll->horizontalScrollBar()->value(), 0);
        QCOMPARE(ui->display->pos(), QPoint(0, 0));
    }

    // The line above the display tells the character's pinyin, radical and
    // stroke count, and its words of 组词 where there is room (else they are
    // its tooltip); with "显示笔画名称" the chart grows a row of names and
    // the stroke-by-stroke view names the stroke just written.
    void characterLineAndStrokeNames()
    {
        QCOMPARE(ui->characterLine->text(), QString());
        QCOMPARE(ui->strokeNamesCheck->text(), QStringLiteral("显示笔画名称"));
        QVERIFY(!ui->strokeNamesCheck->isChecked());
        type(QStringLiteral("中"));
        ui->queryButton->click();
        const QString words = QStringLiteral("组词：中国 其中 中心 中午 集中");
        QCOMPARE(ui->characterLine->text(), QStringLiteral("中 zhōng 部首：丨 笔画：4　　") + words);
        QCOMPARE(ui->characterLine->toolTip(), QString());
        // At the tab's narrowest, 刀's idioms do not fit.
        const QSize wide = tab->size();
        qInfo("min %d", tab->minimumSizeHint().width());
        tab->resize(tab->minimumSizeHint().width(), wide.height());
        QCoreApplication::processEvents();
        type(QStringLiteral("刀"));
        ui->queryButton->click();
        QCOMPARE(ui->characterLine->text(), QStringLiteral("刀 dāo 部首：刀 笔画：2"));
        QCOMPARE(ui->characterLine->toolTip(), QStringLiteral("组词：剪刀 大刀阔斧 借刀杀人 刀光剑影 牛刀小试"));
        tab->resize(wide);
        QCoreApplication::processEvents();
        type(QStringLiteral("中"));
        ui->queryButton->click();
        choose(ui->cellsPerRowBox, QStringLiteral("1")); // one cell a row: the rows decide the height
        const int plainHeight = ui->display->height();

        clickWithMouse(ui->strokeNamesCheck);
        QVERIFY(ui->strokeNamesCheck->isChecked());
        QVERIFY(ui->display->height() > plainHeight);
        QVERIFY(tab->readPictureRequest().chart.strokeNames);

        ui->queryTypeGroup->setIndex(2); // 逐笔显示
        ui->queryButton->click();
        QTRY_COMPARE(ui->characterLine->text(), QStringLiteral("中 zhōng 部首：丨 笔画：4　　第1笔：竖　　") + words);
        QTRY_COMPARE(ui->characterLine->text(), QStringLiteral("中 zhōng 部首：丨 笔画：4　　第2笔：横折　　") + words);
        tab->stopViews();

        ui->inputBox->clear();
        tab->showGreeting(tab->size());
        QCOMPARE(ui->characterLine->text(), QString());
    }

    // The line reads the shown character in the word it stands in, in the
    // text typed; typed alone, the character takes its customary reading.
    void characterLineReadsTheWordAround_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("steps"); // presses of 下一个 after the first character
        QTest::addColumn<QString>("line");
        QTest::newRow("长大") << "长大" << 0 << "长 zhǎng";
        QTest::newRow("长 alone") << "长" << 0 << "长 cháng";
        QTest::newRow("银行") << "银行" << 1 << "行 háng";
        QTest::newRow("睡着") << "睡着" << 1 << "着 zháo";
        QTest::newRow("了解") << "了解" << 0 << "了 liǎo";
        QTest::newRow("重新") << "重新" << 0 << "重 chóng";
        QTest::newRow("大夫") << "大夫" << 0 << "大 dài";
    }

    void characterLineReadsTheWordAround()
    {
        QFETCH(QString, text);
        QFETCH(int, steps);
        QFETCH(QString, line);
        type(text);
        ui->nextButton->click(); // nothing selected: the first character
        for (int step = 0; step < steps; ++step)
            ui->nextButton->click();
        QCOMPARE(tab->shownCharacter(), line.left(1));
        QVERIFY2(ui->characterLine->text().startsWith(line + u' '), qPrintable(ui->characterLine->text()));
    }

    void everySettingRedraws()
    {
        type(QStringLiteral("中"));
        ui->queryButton->click();
        QImage last = shown();
        const auto changed = [&] {
            const bool differs = shown() != last;
            last = shown();
            return differs;
        };
        ui->frameKindList->setCurrentIndex(ChoiceIndex(FrameKinds, FrameKind::RiceGrid));
        QVERIFY(changed());
        ui->frameLineStyleList->setCurrentIndex(ChoiceIndex(FrameLineStyles, FrameLineStyle::AllSolid));
        QVERIFY(changed());
        ui->horizontalGapList->setCurrentIndex(0);
        QVERIFY(changed());
        ui->outlineCheck->click();
        QVERIFY(changed());
        ui->radicalCheck->click();
        QVERIFY(changed());
        ui->splitModeGroup->button(ChoiceIndex(SplitModes, SplitMode::Trace))->click();
        QVERIFY(changed());
    }

    void cancelledColourDialogStillRedraws()
    {
        type(QStringLiteral("中"));
        ui->queryButton->click();
        const QImage chart = shown();
        ui->display->picture().fill(Qt::red);
        ModalWatcher watcher; // rejects the colour dialog
        emit ui->characterColourPanel->clicked();
        QCOMPARE(watcher.texts.size(), 1);
        QCOMPARE(ui->characterColourPanel->colour(), RgbColour(0x000000));
        QVERIFY(shown() == chart);
    }

    void chosenColourIsUsed()
    {
        type(QStringLiteral("一"));
        ui->frameKindList->setCurrentIndex(ChoiceIndex(FrameKinds, FrameKind::None));
        ModalWatcher watcher([](QWidget *dialog) {
            auto *colours = qobject_cast<QColorDialog *>(dialog);
            colours->setCurrentColor(QColor(255, 0, 0));
            colours->accept();
        });
        emit ui->characterColourPanel->clicked();
        QCOMPARE(ui->characterColourPanel->colour(), RgbColour(0xFF0000));
        int red = 0;
        for (int y = 0; y < shown().height(); ++y)
            for (int x = 0; x < shown().width(); ++x)
                red += shown().pixel(x, y) == 0xFFFF0000;
        QVERIFY(red > 100);
    }

    // Tab reaches a radio group at its chosen button, so that Space there
    // changes nothing; the arrows choose, and Tab leaves from the new choice.
    void tabBringsTheFocusToTheChosenButton_data()
    {
        QTest::addColumn<QString>("group");
        QTest::newRow("拆分方式") << QStringLiteral("拆分方式");
        QTest::newRow("图片类型") << QStringLiteral("图片类型");
        QTest::newRow("分辨率dpi") << QStringLiteral("分辨率dpi");
    }
    void tabBringsTheFocusToTheChosenButton()
    {
        QFETCH(QString, group);
        RadioGroup *radios = nullptr;
        for (RadioGroup *candidate : {ui->splitModeGroup, ui->pictureTypeGroup, ui->resolutionGroup})
            if (candidate->title() == group)
                radios = candidate;
        QVERIFY(radios);
        QApplication::setActiveWindow(tab.get());
        const int chosen = radios->index();
        QVERIFY(chosen > 0); // the defaults are not the first button
        // The control before the group in the Tab order.
        QWidget *before = radios->button(0)->previousInFocusChain();
        while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible())
            before = before->previousInFocusChain();
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), radios->button(chosen));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(radios->index(), chosen);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(radios->index(), chosen - 1);
        QCOMPARE(QApplication::focusWidget(), radios->button(chosen - 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), radios->button(chosen - 1));
    }

    // A screen reader reads each colour swatch by the caption beside it.
    void swatchesHaveNames()
    {
        const QList<QPair<ColourPanel *, QString>> swatches{{ui->characterColourPanel, QStringLiteral("字颜色")},
                                                            {ui->tracingColourPanel, QStringLiteral("描红色")},
                                                            {ui->frameColourPanel, QStringLiteral("框颜色")}};
        for (const auto &[swatch, name] : swatches)
            QCOMPARE(QAccessible::queryAccessibleInterface(swatch)->text(QAccessible::Name), name);
    }
};

QINGHE_TEST(test_stroke_tab, TestStrokeTab, TestApplication::Widgets)
#include "test_stroke_tab.moc"

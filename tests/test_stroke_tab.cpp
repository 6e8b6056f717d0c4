#include "app/app_context.h"
#include "app/colour_panel.h"
#include "app/display_image.h"
#include "app/radio_group.h"
#include "app/stroke_tab.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"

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

AppContext makeContext()
{
    return AppContext{TestData(), TestFonts(), ScreenScale::fromPixelsPerInch(96), QString(), QueryState()};
}

} // namespace

class TestStrokeTab : public QObject {
    Q_OBJECT

    std::unique_ptr<AppContext> context;
    std::unique_ptr<StrokeTab> tab;

    void type(const QString &text)
    {
        tab->edt1->setText(text);
        tab->edt1->deselect();
    }

    QImage shown() const { return tab->img1->picture(); }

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
    static void clickWithMouse(QAbstractButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    void init()
    {
        context = std::make_unique<AppContext>(makeContext());
        tab = std::make_unique<StrokeTab>(*context);
        tab->resize(1000, 700);
        tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
    }

    void cleanup()
    {
        tab.reset();
        context.reset();
    }

    void defaults()
    {
        QCOMPARE(tab->btn1->text(), QStringLiteral("查笔顺"));
        QCOMPARE(tab->btn1->toolTip(), QStringLiteral("查询汉字笔顺，输入完汉字后可按回车查询"));
        QCOMPARE(tab->rg11->index(), 0);
        QCOMPARE(tab->rg1->index(), 1);
        QCOMPARE(tab->cbb1->currentText(), QStringLiteral("田字格"));
        QCOMPARE(tab->cbb2->currentText(), QStringLiteral("外实里虚"));
        QCOMPARE(tab->cbb3->currentText(), QStringLiteral("10"));
        QCOMPARE(tab->cbb4->count(), 11);
        QCOMPARE(tab->cbb5->currentText(), QStringLiteral("72"));
        QCOMPARE(tab->cbb5->count(), 12);
        QCOMPARE(tab->cbb6->currentText(), QStringLiteral("8"));
        QCOMPARE(tab->cbb6->itemText(10), QStringLiteral("50"));
        QVERIFY(!tab->chk2->isChecked());
        QCOMPARE(tab->pnl3->colour(), 0x000000u);
        QCOMPARE(tab->pnl4->colour(), 0xC0C0C0u);
        QCOMPARE(tab->pnl5->colour(), 0x008080u);
        QCOMPARE(tab->rg2->index(), 1);
        QCOMPARE(tab->rg3->index(), 1);
        QCOMPARE(tab->tmr1->interval(), 800);
        QCOMPARE(tab->tmr2->interval(), 500);
        QVERIFY(!tab->tmr1->isActive() && !tab->tmr2->isActive());
        QVERIFY(context->query.AnimationStopRequested && context->query.QueryFinished && !context->query.Closing);
    }

    void enterQueriesFirstCharacterAndKeepsCaret()
    {
        type(QStringLiteral("中国"));
        tab->edt1->setFocus();
        QCOMPARE(tab->edt1->cursorPosition(), 2);
        QTest::keyClick(tab->edt1, Qt::Key_Return);
        QCOMPARE(context->query.CurrentChar, QStringLiteral("中"));
        // The caret goes back where it was: a one-character selection at the end selects nothing.
        QVERIFY(!tab->edt1->hasSelectedText());
        QCOMPARE(tab->edt1->cursorPosition(), 2);
        tab->btn1->click();
        QCOMPARE(context->query.CurrentChar, QStringLiteral("中"));
    }

    void selectionOfTwoShowsTheFirst()
    {
        type(QStringLiteral("一中国"));
        tab->edt1->setSelection(1, 2);
        tab->btn1->click();
        QCOMPARE(context->query.CurrentChar, QStringLiteral("中"));
        QCOMPARE(tab->edt1->selectedText(), QStringLiteral("中"));
    }

    void previousAndNextWithTheMouseWalkBothWays()
    {
        QVERIFY(QTest::qWaitForWindowActive(tab.get()));
        type(QStringLiteral("中国人"));
        tab->edt1->setFocus();
        tab->edt1->setSelection(0, 1);
        QTest::keyClick(tab->edt1, Qt::Key_Return);
        QCOMPARE(context->query.CurrentChar, QStringLiteral("中"));
        QStringList walked;
        for (QAbstractButton *button : {tab->btn79, tab->btn79, tab->btn79, tab->btn78, tab->btn78, tab->btn78}) {
            clickWithMouse(button);
            walked << context->query.CurrentChar;

        }
        QCOMPARE(walked.join(QString()), QStringLiteral("国人人国中中"));
    }

    void aSettingClickedKeepsTheCharacterShown()
    {
        QVERIFY(QTest::qWaitForWindowActive(tab.get()));
        type(QStringLiteral("中国"));
        tab->edt1->setFocus();
        tab->edt1->setSelection(1, 1);
        QTest::keyClick(tab->edt1, Qt::Key_Return);
        QCOMPARE(context->query.CurrentChar, QStringLiteral("国"));
        clickWithMouse(tab->rg1->button(TraceSplit));
        QCOMPARE(context->query.CurrentChar, QStringLiteral("国"));
        // The radio button the user works with keeps the focus; the box keeps the selection.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(tab->rg1->button(TraceSplit)));
        QCOMPARE(tab->edt1->keptStart(), 1);
        QCOMPARE(tab->edt1->keptLength(), 1);
        clickWithMouse(tab->btn1);
        QCOMPARE(context->query.CurrentChar, QStringLiteral("国"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(tab->edt1));
    }

    void previousAndNextStepAndStopAtTheEnds()
    {
        type(QStringLiteral("一中国"));
        tab->btn79->click(); // nothing selected: the first character
        QCOMPARE(context->query.CurrentChar, QStringLiteral("一"));
        tab->btn78->click();
        QCOMPARE(context->query.CurrentChar, QStringLiteral("一"));
        tab->btn79->click();
        tab->btn79->click();
        QCOMPARE(context->query.CurrentChar, QStringLiteral("国"));
        tab->btn79->click();
        QCOMPARE(context->query.CurrentChar, QStringLiteral("国"));
        tab->btn78->click();
        QCOMPARE(context->query.CurrentChar, QStringLiteral("中"));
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
        tab->btn1->click();
        const QImage before = shown();
        type(text);
        ModalWatcher watcher;
        tab->btn1->click();
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("这个汉字未被支持！")});
        QCOMPARE(context->query.CurrentChar, current);
        QVERIFY(shown() == before);
        QVERIFY(context->query.QueryFinished && context->query.AnimationStopRequested);
    }

    void emptyInputDoesNothing()
    {
        ModalWatcher watcher;
        tab->btn1->click();
        tab->btn78->click();
        tab->btn79->click();
        QVERIFY(watcher.texts.isEmpty());
        QVERIFY(context->query.CurrentChar.isEmpty());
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
        tab->btn1->click();
        const int cellsAt72 = countDarkColumns();
        ModalWatcher watcher;
        typeInto(tab->cbb5, QStringLiteral("150"));
        QVERIFY(watcher.texts.isEmpty()); // "1" on the way to "150" is too small to draw, and says nothing
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(tab->cbb5));
        QCOMPARE(tab->cbb5->currentText(), QStringLiteral("150"));
        QCOMPARE(tab->edt1->text(), QStringLiteral("中国"));
        QCOMPARE(tab->cbb5->value(), 150);
        QCOMPARE(tab->readChartSettings().size, 150);
        QVERIFY(countDarkColumns() > cellsAt72); // the chart was redrawn with larger cells
        QCOMPARE(context->query.CurrentChar, QStringLiteral("中"));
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
        NumberBox *numbers = box == 5 ? tab->cbb5 : tab->cbb6;
        type(QStringLiteral("中"));
        tab->btn1->click();
        ModalWatcher watcher;
        typeInto(numbers, value);
        QVERIFY2(watcher.texts.isEmpty(), qPrintable(watcher.texts.join('|'))); // nothing while typing
        const QImage before = shown();
        if (leave)
            tab->chk2->setFocus(Qt::TabFocusReason);
        else
            QTest::keyClick(numbers->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(watcher.texts, QStringList{message});
        QCOMPARE(numbers->currentText(), undoneTo);
        QVERIFY(shown() == before);
    }

    void numberBoxesTakeOnlyDigits()
    {
        ModalWatcher watcher;
        typeInto(tab->cbb5, QStringLiteral("a1-b2"));
        QCOMPARE(tab->cbb5->currentText(), QStringLiteral("12"));
    }

    void numberListOpensOnTheCurrentValue()
    {
        QCOMPARE(tab->cbb5->currentIndex(), tab->cbb5->findText(QStringLiteral("72")));
        QCOMPARE(tab->cbb6->currentIndex(), tab->cbb6->findText(QStringLiteral("8")));
    }

    // The greeting is drawn by the paint that shows the display, once, at the
    // size a burst of resizes ends with; a chart asked for before that paint
    // is not painted over.
    void greetingIsDrawnByThePaintThatShowsIt()
    {
        QTRY_COMPARE(shown().size(), tab->pnl10->size());
        QVERIFY(countDarkColumns() > 0);

        tab->resize(900, 650);
        tab->resize(1100, 720);
        QVERIFY(shown().size() != tab->pnl10->size()); // waits for the paint
        QTRY_COMPARE(shown().size(), tab->pnl10->size());
        QVERIFY(countDarkColumns() > 0);

        tab->resize(1000, 700);
        type(QStringLiteral("一"));
        tab->btn1->click();
        const QImage chart = shown();
        tab->img1->repaint();
        QCOMPARE(shown(), chart);
    }

    void chartFillsVisibleWidthAndGrowsWhenNeeded()
    {
        type(QStringLiteral("中"));
        tab->btn1->click();
        const QSize visible = tab->pnl10->size();
        QCOMPARE(tab->img1->size(), visible);
        QCOMPARE(tab->scrlbx1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        choose(tab->cbb6, QStringLiteral("1")); // 4 rows of 64pt cells: taller than the panel
        const int rows4 = int((64 * 4 + 3 * 7 + 20) * 4.0 / 3.0);
        QCOMPARE(tab->img1->height(), std::max(rows4, visible.height()));

        tab->scrlbx1->verticalScrollBar()->setValue(tab->scrlbx1->verticalScrollBar()->maximum());
        choose(tab->cbb5, QStringLiteral("500"));
        QVERIFY(tab->img1->height() > visible.height());
        QCOMPARE(tab->scrlbx1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // A new chart is shown from its top left corner, and so are the bars.
        QCOMPARE(tab->scrlbx1->verticalScrollBar()->value(), 0);
        QCOMPARE(tab->scrlbx1->horizontalScrollBar()->value(), 0);
        QCOMPARE(tab->img1->pos(), QPoint(0, 0));
    }

    // The line above the display tells the character's pinyin, radical and
    // stroke count; with "显示笔画名称" the chart grows a row of names and
    // the stroke-by-stroke view names the stroke just written.
    void characterLineAndStrokeNames()
    {
        QCOMPARE(tab->lblCharacter->text(), QString());
        QCOMPARE(tab->chkNames->text(), QStringLiteral("显示笔画名称"));
        QVERIFY(!tab->chkNames->isChecked());
        type(QStringLiteral("中"));
        tab->btn1->click();
        QCOMPARE(tab->lblCharacter->text(), QStringLiteral("中 zhōng 部首：丨 笔画：4"));
        choose(tab->cbb6, QStringLiteral("1")); // one cell a row: the rows decide the height
        const int plainHeight = tab->img1->height();

        clickWithMouse(tab->chkNames);
        QVERIFY(tab->chkNames->isChecked());
        QVERIFY(tab->img1->height() > plainHeight);
        QVERIFY(tab->readPictureRequest().chart.strokeNames);

        tab->rg11->setIndex(2); // 逐笔显示
        tab->btn1->click();
        QTRY_COMPARE(tab->lblCharacter->text(), QStringLiteral("中 zhōng 部首：丨 笔画：4　　第1笔：竖"));
        QTRY_COMPARE(tab->lblCharacter->text(), QStringLiteral("中 zhōng 部首：丨 笔画：4　　第2笔：横折"));
        tab->stopViews();

        tab->edt1->clear();
        tab->DrawGreeting(tab->size());
        QCOMPARE(tab->lblCharacter->text(), QString());
    }

    void everySettingRedraws()
    {
        type(QStringLiteral("中"));
        tab->btn1->click();
        QImage last = shown();
        const auto changed = [&] {
            const bool differs = shown() != last;
            last = shown();
            return differs;
        };
        tab->cbb1->setCurrentIndex(RiceGrid);
        QVERIFY(changed());
        tab->cbb2->setCurrentIndex(AllSolid);
        QVERIFY(changed());
        tab->cbb3->setCurrentIndex(0);
        QVERIFY(changed());
        tab->chk2->click();
        QVERIFY(changed());
        tab->rg1->button(TraceSplit)->click();
        QVERIFY(changed());
    }

    void cancelledColourDialogStillRedraws()
    {
        type(QStringLiteral("中"));
        tab->btn1->click();
        const QImage chart = shown();
        tab->img1->picture().fill(Qt::red);
        ModalWatcher watcher; // rejects the colour dialog
        emit tab->pnl3->clicked();
        QCOMPARE(watcher.texts.size(), 1);
        QCOMPARE(tab->pnl3->colour(), 0x000000u);
        QVERIFY(shown() == chart);
    }

    void chosenColourIsUsed()
    {
        type(QStringLiteral("一"));
        tab->cbb1->setCurrentIndex(NoFrame);
        ModalWatcher watcher([](QWidget *dialog) {
            auto *colours = qobject_cast<QColorDialog *>(dialog);
            colours->setCurrentColor(QColor(255, 0, 0));
            colours->accept();
        });
        emit tab->pnl3->clicked();
        QCOMPARE(tab->pnl3->colour(), 0x0000FFu);
        int red = 0;
        for (int y = 0; y < shown().height(); ++y)
            for (int x = 0; x < shown().width(); ++x)
                red += shown().pixel(x, y) == 0xFFFF0000;
        QVERIFY(red > 100);
    }
};

QTEST_MAIN(TestStrokeTab)
#include "test_stroke_tab.moc"

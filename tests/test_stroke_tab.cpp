#include "app/app_context.h"
#include "app/colour_panel.h"
#include "app/display_image.h"
#include "app/radio_group.h"
#include "app/stroke_tab.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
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

    // The chart cells' count on the display: each cell's frame meets the top row of cells at y = 7pt.
    QImage shown() const { return tab->img1->picture(); }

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

    void badNumbersAreRefusedAndKeepTheDisplay_data()
    {
        QTest::addColumn<int>("box"); // 5 for "字号", 6 for "每行个数"
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("named");
        QTest::newRow("size empty") << 5 << QString() << QStringLiteral("“字号”");
        QTest::newRow("size zero") << 5 << QStringLiteral("0") << QStringLiteral("“字号”");
        QTest::newRow("size huge") << 5 << QStringLiteral("99999999999") << QStringLiteral("1000");
        QTest::newRow("per row empty") << 6 << QString() << QStringLiteral("“每行个数”");
        QTest::newRow("per row zero") << 6 << QStringLiteral("0") << QStringLiteral("“每行个数”");
    }
    void badNumbersAreRefusedAndKeepTheDisplay()
    {
        QFETCH(int, box);
        QFETCH(QString, value);
        QFETCH(QString, named);
        type(QStringLiteral("中"));
        tab->btn1->click();
        const QImage before = shown();
        ModalWatcher watcher;
        (box == 5 ? tab->cbb5 : tab->cbb6)->setCurrentText(value); // a change redraws at once
        QVERIFY(!watcher.texts.isEmpty());
        QVERIFY2(watcher.texts.last().contains(named), qPrintable(watcher.texts.last()));
        QVERIFY(shown() == before);
    }

    void numberBoxesTakeOnlyDigits()
    {
        tab->cbb5->setCurrentText(QString());
        tab->cbb5->lineEdit()->setFocus();
        ModalWatcher watcher; // emptying the box is refused with a message
        QTest::keyClicks(tab->cbb5->lineEdit(), QStringLiteral("a1-b2"));
        QCOMPARE(tab->cbb5->currentText(), QStringLiteral("12"));
    }

    void chartFillsVisibleWidthAndGrowsWhenNeeded()
    {
        type(QStringLiteral("中"));
        tab->btn1->click();
        const QSize visible = tab->pnl10->size();
        QCOMPARE(tab->img1->size(), visible);
        QCOMPARE(tab->scrlbx1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        tab->cbb6->setCurrentText(QStringLiteral("1")); // 4 rows of 64pt cells: taller than the panel
        const int rows4 = int((64 * 4 + 3 * 7 + 20) * 4.0 / 3.0);
        QCOMPARE(tab->img1->height(), std::max(rows4, visible.height()));

        tab->cbb5->setCurrentText(QStringLiteral("500"));
        QVERIFY(tab->img1->height() > visible.height());
        QCOMPARE(tab->scrlbx1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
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

#include "app/app_context.h"
#include "app/colour_panel.h"
#include "app/display_image.h"
#include "app/radio_group.h"
#include "app/up_down.h"
#include "copybook/page_preview_area.h"
#include "output/folder_chooser.h"
#include "lettercopybook/letter_tab.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QAccessible>
#include <QtTest>

namespace {

AppContext makeContext()
{
    return AppContext{TestData(), TestFonts(), ScreenScale::fromPixelsPerInch(96), QString(), QueryState()};
}

// Olive, the default line colour, on the preview: the first rule of row 1 lies at 33 points (pixel 44).
bool rulesShown(const QImage &preview)
{
    return !preview.isNull() && preview.pixel(600, 44) != 0xFFFFFFFF;
}

} // namespace

class TestLetterTab : public QObject {
    Q_OBJECT

    std::unique_ptr<AppContext> context;
    std::unique_ptr<LetterCopybookTab> tab;

    void clickKind(int index)
    {
        tab->rg8->button(index)->click();
    }

private slots:
    void init()
    {
        context = std::make_unique<AppContext>(makeContext());
        tab = std::make_unique<LetterCopybookTab>(*context);
        tab->resize(1000, 700);
        tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
        tab->pgc1Change();
    }

    void cleanup()
    {
        tab.reset();
        context.reset();
    }

    void defaults()
    {
        QCOMPARE(tab->edt3->text(), QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz"));
        QCOMPARE(tab->cbb11->currentText(), QStringLiteral("3行"));
        QCOMPARE(tab->cbb11->count(), 15);
        QCOMPARE(tab->cbb12->currentText(), QStringLiteral("1行"));
        QCOMPARE(tab->cbb12->itemText(0), QStringLiteral("0行"));
        QCOMPARE(tab->cbb12->count(), 16);
        QVERIFY(tab->chk6->isChecked() && tab->chk7->isChecked());
        QVERIFY(!tab->rg12->isVisible() && tab->btn3->isVisible() && !tab->btn73->isVisible());
        QCOMPARE(tab->rg9->index(), 1);
        QCOMPARE(tab->rg10->index(), 1);
        QCOMPARE(tab->edt5->text(), QStringLiteral("1"));
        QCOMPARE(tab->SavedLetterText, tab->edt3->text());
    }

    // Shown, the tab counts the sample's pages and draws the first at once.
    void showingTheTabDrawsTheFirstPage()
    {
        QCOMPARE(tab->pageCount(), std::optional<int>(11));
        QCOMPARE(tab->lbl27->text(), QStringLiteral("共：11 页"));
        QCOMPARE(tab->ud2->maximum(), 11);
        QVERIFY(rulesShown(tab->img3->picture()));

        LetterCopybookTab hidden(*context);
        QVERIFY(!hidden.pageCount()); // built but never shown: nothing is read or drawn
        QVERIFY(!rulesShown(hidden.img3->picture()));
    }

    // The window fits a 1024 × 600 screen: the tab's controls too, in both kinds.
    void fitsASmallScreen()
    {
        QVERIFY2(tab->minimumSizeHint().width() <= 1024, qPrintable(QString::number(tab->minimumSizeHint().width())));
        clickKind(1);
        QVERIFY2(tab->minimumSizeHint().width() <= 1024, qPrintable(QString::number(tab->minimumSizeHint().width())));
        QVERIFY(tab->minimumSizeHint().height() <= 400);
    }

    void rowsPerCharacterRecounts_data()
    {
        QTest::addColumn<int>("rowsIndex");
        QTest::addColumn<QString>("count");
        QTest::newRow("15 rows: a page per letter") << 14 << QStringLiteral("共：52 页");
        QTest::newRow("1 row") << 0 << QStringLiteral("共：4 页");
        QTest::newRow("4 rows") << 3 << QStringLiteral("共：14 页");
    }
    void rowsPerCharacterRecounts()
    {
        QFETCH(int, rowsIndex);
        QFETCH(QString, count);
        tab->edt5->setText(QStringLiteral("3"));
        QCOMPARE(tab->LetterCopybookPage(), 3);
        tab->cbb11->setCurrentIndex(rowsIndex);
        QCOMPARE(tab->lbl27->text(), count);
        QCOMPARE(tab->edt5->text(), QStringLiteral("1"));
        QCOMPARE(tab->LetterCopybookPage(), 1);
        QVERIFY(rulesShown(tab->img3->picture()));
    }

    void switchingKindsRestoresEachText()
    {
        tab->edt3->setText(QStringLiteral("Hello"));
        clickKind(1);
        QCOMPARE(tab->edt3->text(), QStringLiteral("0123456789"));
        QVERIFY(tab->rg12->isVisible() && !tab->btn3->isVisible());
        QCOMPARE(tab->lbl27->text(), QStringLiteral("共：2 页"));
        tab->edt3->setText(QStringLiteral("2468"));
        clickKind(0);
        QCOMPARE(tab->edt3->text(), QStringLiteral("Hello"));
        QVERIFY(!tab->rg12->isVisible() && tab->btn3->isVisible());
        QCOMPARE(tab->lbl27->text(), QStringLiteral("共：1 页"));
        clickKind(1);
        QCOMPARE(tab->edt3->text(), QStringLiteral("2468"));
    }

    void digitPairsRecount()
    {
        clickKind(1);
        tab->edt3->setText(QStringLiteral("12345"));
        tab->cbb11->setCurrentIndex(14);
        QCOMPARE(tab->lbl27->text(), QStringLiteral("共：5 页"));
        tab->edt5->setText(QStringLiteral("2"));
        tab->rg12->button(1)->click();
        QCOMPARE(tab->lbl27->text(), QStringLiteral("共：3 页"));
        QCOMPARE(tab->edt5->text(), QStringLiteral("1"));
        QVERIFY(tab->settings().digitPairs);
    }

    void inputFilter_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << 0 << QStringLiteral("a5Z.b 中") << QStringLiteral("aZb");
        QTest::newRow("digits") << 1 << QStringLiteral("1a9/0") << QStringLiteral("190");
    }
    void inputFilter()
    {
        QFETCH(int, kind);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        clickKind(kind);
        tab->edt3->clear();
        tab->edt3->setFocus();
        for (QChar ch : keys) // with their texts, as a keyboard or input method types them
            QTest::sendKeyEvent(QTest::Click, tab->edt3, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QCOMPARE(tab->edt3->text(), typed);
        QTest::keyClick(tab->edt3, Qt::Key_Backspace);
        QCOMPARE(tab->edt3->text(), typed.chopped(1));
    }

    // The editing shortcuts pass the key filter; a paste brings in only the
    // letters (or digits) of what was copied.
    void editingShortcutsWork_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("letters") << 0 << QStringLiteral("Ab") << QStringLiteral("x1y z。") << QStringLiteral("Abxyz");
        QTest::newRow("digits") << 1 << QStringLiteral("12") << QStringLiteral("3a4 5") << QStringLiteral("12345");
    }
    void editingShortcutsWork()
    {
        QFETCH(int, kind);
        QFETCH(QString, start);
        QFETCH(QString, copied);
        QFETCH(QString, pasted);
        clickKind(kind);
        QGuiApplication::clipboard()->setText(copied);
        tab->edt3->clear();
        tab->edt3->setFocus();
        for (QChar ch : start) // typed: Ctrl+Z must take back the paste alone
            QTest::sendKeyEvent(QTest::Click, tab->edt3, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::keyClick(tab->edt3, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(tab->edt3->text(), pasted);
        QTest::keyClick(tab->edt3, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tab->edt3->text(), start);
        QTest::keyClick(tab->edt3, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(tab->edt3->selectedText(), start);
        QTest::keyClick(tab->edt3, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), start);
        QCOMPARE(tab->edt3->text(), start);
    }

    // The right click selects the whole text, and no menu opens on top of it
    // (its accelerators would take the next typed letter: "t" cut the text).
    void rightButtonSelectsAllWithoutAMenu()
    {
        tab->edt3->deselect();
        QTest::mouseClick(tab->edt3, Qt::RightButton);
        QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(tab->edt3, &menuAsked);
        QTest::qWait(20);
        QCOMPARE(tab->edt3->selectedText(), tab->edt3->text());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QTest::sendKeyEvent(QTest::Click, tab->edt3, Qt::Key_T, QStringLiteral("t"), Qt::NoModifier);
        QCOMPARE(tab->edt3->text(), QStringLiteral("t"));
    }

    // "第" and "页" stay beside the page field however wide the window is.
    void pageLabelsStayNextToTheField()
    {
        for (int width : {1000, 1366, 1920}) {
            tab->resize(width, 700);
            QApplication::processEvents();
            QLabel *before = nullptr;
            QLabel *after = nullptr;
            for (QLabel *label : tab->findChildren<QLabel *>()) {
                if (label->text() == QStringLiteral("第"))
                    before = label;
                if (label->text() == QStringLiteral("页"))
                    after = label;
            }
            QVERIFY(before && after);
            const auto left = [&](QWidget *w) { return w->mapTo(tab.get(), QPoint()).x(); };
            const auto right = [&](QWidget *w) { return left(w) + w->width(); };
            const int gapBefore = left(tab->edt5) - right(before);
            const int gapAfter = left(after) - right(tab->ud2);
            QVERIFY2(gapBefore <= 6 && gapAfter <= 6, qPrintable(QStringLiteral("%1: %2 and %3 px")
                                                                      .arg(width)
                                                                      .arg(gapBefore)
                                                                      .arg(gapAfter)));
            // The label's text itself sits at its right edge, not in a stretched box.
            QVERIFY(before->width() <= before->sizeHint().width() + 2);
        }
    }

    void swatchesAndPageArrowsHaveNames()
    {
        auto name = [](QWidget *widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
        QCOMPARE(name(tab->pnl18), QStringLiteral("字颜色"));
        QCOMPARE(name(tab->pnl19), QStringLiteral("描红色"));
        QCOMPARE(name(tab->pnl20), QStringLiteral("线颜色"));
        QCOMPARE(name(tab->ud2->upButton()), QStringLiteral("下一页"));
        QCOMPARE(name(tab->ud2->downButton()), QStringLiteral("上一页"));
    }

    void pdfOffersTheCopybooksTitle_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("letters") << 0 << QStringLiteral("英文字母字帖.pdf");
        QTest::newRow("digits") << 1 << QStringLiteral("数学数字字帖.pdf");
    }
    void pdfOffersTheCopybooksTitle()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        clickKind(kind);
        QString offered;
        ModalWatcher watcher([&](QWidget *modal) {
            if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                offered = QFileInfo(files->selectedFiles().value(0)).fileName();
                static_cast<QDialog *>(files)->reject();
            }
        });
        tab->btnPdf->click();
        QCOMPARE(offered, name);
    }

    void pageField()
    {
        tab->cbb11->setCurrentIndex(3); // works the count out

        tab->cbb11->setCurrentIndex(2);
        QCOMPARE(tab->pageCount(), std::optional<int>(11));
        tab->ud2->downButton()->click();
        QCOMPARE(tab->edt5->text(), QStringLiteral("1"));
        tab->ud2->upButton()->click();
        QCOMPARE(tab->LetterCopybookPage(), 2);
        tab->edt5->setText(QStringLiteral("11"));
        tab->ud2->upButton()->click();
        QCOMPARE(tab->LetterCopybookPage(), 11);

        // The field takes the pages there are; a page past them is not taken.
        tab->edt5->setText(QStringLiteral("40"));
        QCOMPARE(tab->LetterCopybookPage(), 11);
        tab->edt5->setText(QStringLiteral("2"));
        QCOMPARE(tab->LetterCopybookPage(), 2);
        QVERIFY(rulesShown(tab->img3->picture()));
    }

    // 0 and pages past the last are reported once, when the field is left,
    // with the pages there are, and the last good page comes back; typing
    // keeps the focus.
    void badPageNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("lastGood"); // the page of the longest usable start of what was typed
        QTest::newRow("zero") << QStringLiteral("0") << 3;
        QTest::newRow("past the last page") << QStringLiteral("12") << 1;
        QTest::newRow("too large") << QStringLiteral("99999999999") << 9;
    }
    void badPageNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(int, lastGood);
        tab->edt5->setText(QStringLiteral("3"));
        tab->edt5->setText(QStringLiteral("3"));
        ModalWatcher watcher;
        tab->edt5->setFocus();
        tab->edt5->selectAll();
        QTest::keyClicks(tab->edt5, typed);
        QCOMPARE(tab->edt5->text(), typed);
        QVERIFY(tab->edt5->hasFocus());
        QVERIFY(watcher.texts.isEmpty());
        QCOMPARE(tab->LetterCopybookPage(), lastGood);
        QTest::keyClick(tab->edt5, Qt::Key_Return);
        // One wording on both copybook tabs.
        QTRY_COMPARE(watcher.texts, QStringList{QStringLiteral("“页码”必须是1到11之间的整数，请重新输入。")});
        QCOMPARE(tab->edt5->text(), QString::number(lastGood));
        QCOMPARE(tab->LetterCopybookPage(), lastGood);
    }

    void emptyTextKeepsEverything()
    {
        tab->cbb11->setCurrentIndex(0);
        tab->edt5->setText(QStringLiteral("2"));
        const QImage before = tab->img3->picture();
        tab->edt3->clear();
        QCOMPARE(tab->lbl27->text(), QStringLiteral("共：4 页"));
        QCOMPARE(tab->LetterCopybookPage(), 2);
        QVERIFY(tab->img3->picture() == before);
    }

    void wheelTurnsAPage()
    {
        tab->cbb11->setCurrentIndex(0);
        QScrollBar *bar = tab->scrlbx3->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        const QPoint centre = tab->scrlbx3->viewport()->rect().center();
        QWheelEvent down(centre, tab->scrlbx3->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tab->scrlbx3->viewport(), &down);
        QCOMPARE(bar->value(), std::min(bar->pageStep(), bar->maximum()));
        QWheelEvent up(centre, tab->scrlbx3->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tab->scrlbx3->viewport(), &up);
        QCOMPARE(bar->value(), 0);
        // Turned over the tab's own background, away from every control.
        QApplication::sendEvent(tab.get(), &down);
        QCOMPARE(bar->value(), std::min(bar->pageStep(), bar->maximum()));
    }

    // The default letters as jpg at 300 dpi: 1.jpg … 11.jpg, the preview's page kept.
    void saveWritesEveryPage()
    {
        tab->edt5->setText(QStringLiteral("3"));
        tab->edt5->setText(QStringLiteral("3"));
        QTemporaryDir folder;
        LastFolder().clear();
        {
            ModalWatcher watcher(ChoosingPath(folder.path()));
            tab->btn74->click();
            QCOMPARE(watcher.texts, (QStringList{QStringLiteral("QFileDialog"), QStringLiteral("保存完毕！")}));
        }
        QCOMPARE(LastFolder(), folder.path() + QLatin1Char('/'));
        QStringList written = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(written.size(), 11);
        for (int page = 1; page <= 11; ++page)
            QVERIFY(written.contains(QStringLiteral("%1.jpg").arg(page)));
        const QImage last(folder.filePath(QStringLiteral("11.jpg")));
        QCOMPARE(last.size(), QSize(2480, 3508));
        QCOMPARE(qRound(last.dotsPerMeterX() * 0.0254), 300);
        // Page 11 holds Z (rows 1–3) and z (rows 4–6); row 7 on has rules only.
        auto darkIn = [&](int row) {
            const qreal k = 300.0 / 72;
            for (int y = int((33 + row * 52) * k); y < int((33 + row * 52 + 30) * k); ++y)
                for (int x = int(40 * k); x < int(74 * k); ++x)
                    if (qGray(last.pixel(x, y)) < 60)
                        return true;
            return false;
        };
        QVERIFY(darkIn(0) && darkIn(3));
        QVERIFY(!darkIn(1) && !darkIn(6));
        QCOMPARE(tab->LetterCopybookPage(), 3);
        QCOMPARE(tab->edt5->text(), QStringLiteral("3"));
    }

    void cancelledFolderChoiceWritesNothing()
    {
        ModalWatcher watcher; // rejects the folder dialog
        tab->btn74->click();
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("QFileDialog")});
    }

    // The job's pages replace the last job's in the work folder, under the
    // report name of the kind; the buttons are off while it runs.
    void printWritesTheJobUnderItsName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("jobName");
        QTest::addColumn<int>("pages");
        QTest::newRow("letters") << 0 << QStringLiteral("英文字母字帖") << 11;
        QTest::newRow("digits") << 1 << QStringLiteral("数学数字字帖") << 2;
    }
    void printWritesTheJobUnderItsName()
    {
        QFETCH(int, kind);
        QFETCH(QString, jobName);
        QFETCH(int, pages);
        QTemporaryDir work;
        context->WorkFolder = work.path() + QLatin1Char('/');
        clickKind(kind);
        tab->rg10->setIndex(0);
        tab->edt5->setText(QStringLiteral("2"));
        {
            QFile stale(work.filePath(QStringLiteral("%1.jpg").arg(pages + 1)));
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        QFile older(work.filePath(QStringLiteral("1.jpg")));
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.close();
        bool disabledDuringJob = false;
        QString printedAs;
        ModalWatcher watcher([&](QWidget *modal) {
            disabledDuringJob = !tab->btn75->isEnabled() && !tab->grp5->isEnabled();
            if (auto *print = qobject_cast<QPrintDialog *>(modal))
                printedAs = print->printer()->docName();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject(); // nothing is printed
        });
        tab->btn75->click();
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY(disabledDuringJob);
        QCOMPARE(printedAs, jobName);
        QVERIFY(tab->btn75->isEnabled() && tab->grp5->isEnabled());
        for (int page = 1; page <= pages; ++page)
            QCOMPARE(QImage(work.filePath(QStringLiteral("%1.jpg").arg(page))).size(), QSize(794, 1123));
        QCOMPARE(tab->LetterCopybookPage(), 2);
    }

    void pdfHoldsEveryPage()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("letters.pdf"));
        ModalWatcher watcher(ChoosingPath(path));
        tab->btnPdf->click();
        QCOMPARE(watcher.texts, (QStringList{QStringLiteral("QFileDialog"), QStringLiteral("PDF已保存！")}));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        QCOMPARE(int(QString::fromLatin1(bytes).count(page)), 11);
        QCOMPARE(int(bytes.count("/Subtype /Image")), 0);
    }

    void letterChartButton()
    {
        QSignalSpy spy(tab.get(), &LetterCopybookTab::letterChartRequested);
        tab->btn3->click();
        QCOMPARE(spy.size(), 1);
    }
};

QTEST_MAIN(TestLetterTab)
#include "test_letter_tab.moc"

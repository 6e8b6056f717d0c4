#include "app/app_context.h"
#include "app/display_image.h"
#include "app/radio_group.h"
#include "app/up_down.h"
#include "copybook/page_preview_area.h"
#include "output/folder_chooser.h"
#include "lettercopybook/letter_tab.h"
#include "tests/fault_injection.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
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
        QVERIFY(!tab->pageCount());
        QVERIFY(tab->lbl27->text().isEmpty());
        // Start-up and activating the tab draw nothing.
        QVERIFY(!rulesShown(tab->img3->picture()));
        QCOMPARE(tab->SavedLetterText, tab->edt3->text());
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
        QCOMPARE(tab->LetterCopybookPage(), 1); // no count yet: the first page number works it out and starts at 1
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

    void clipboardShortcutsAreRefused()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
        tab->edt3->setText(QStringLiteral("Ab"));
        tab->edt3->setFocus();
        tab->edt3->setCursorPosition(2);
        QTest::keyClick(tab->edt3, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(tab->edt3, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(tab->edt3->text(), QStringLiteral("Ab"));
        QVERIFY(!tab->edt3->hasSelectedText());
    }

    void rightButtonSelectsAll()
    {
        tab->edt3->deselect();
        QTest::mousePress(tab->edt3, Qt::RightButton);
        QCOMPARE(tab->edt3->selectedText(), tab->edt3->text());
        QTest::mouseRelease(tab->edt3, Qt::RightButton);
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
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

        // A page past the text shows just its number.
        tab->edt5->setText(QStringLiteral("40"));
        QCOMPARE(tab->LetterCopybookPage(), 40);
        QVERIFY(!rulesShown(tab->img3->picture()));
        tab->edt5->setText(QStringLiteral("2"));
        QVERIFY(rulesShown(tab->img3->picture()));
    }

    // 0 and numbers past the integers are reported once, when the field is
    // left, and the last good page comes back; typing keeps the focus.
    void badPageNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("lastGood"); // the page of the longest usable start of what was typed
        QTest::newRow("zero") << QStringLiteral("0") << 3;
        QTest::newRow("too large") << QStringLiteral("99999999999") << 999999999;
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
        QTRY_COMPARE(watcher.texts.size(), 1);
        QVERIFY(watcher.texts.first().contains(QStringLiteral("页码")));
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

    // The job's pages go into a folder of the job's own inside the work
    // folder, under the report name of the kind, and go with it when the job
    // ends; the buttons are off while it runs.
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
        QFile older(work.filePath(QStringLiteral("1.jpg"))); // another copy's, or an older version's
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.close();
        bool disabledDuringJob = false;
        QString printedAs;
        QStringList jobPages;
        ModalWatcher watcher([&](QWidget *modal) {
            disabledDuringJob = !tab->btn75->isEnabled() && !tab->grp5->isEnabled();
            if (auto *print = qobject_cast<QPrintDialog *>(modal))
                printedAs = print->printer()->docName();
            const QStringList jobs = QDir(work.path()).entryList({QStringLiteral("job-*")}, QDir::Dirs);
            if (jobs.size() == 1) {
                const QDir job(work.filePath(jobs.first()));
                for (const QString &name : job.entryList(QDir::Files))
                    if (QImage(job.filePath(name)).size() == QSize(794, 1123))
                        jobPages << name;
            }
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject(); // nothing is printed
        });
        tab->btn75->click();
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY(disabledDuringJob);
        QCOMPARE(printedAs, jobName);
        QVERIFY(tab->btn75->isEnabled() && tab->grp5->isEnabled());
        QCOMPARE(jobPages.size(), pages);
        QCOMPARE(EveryEntry(work.path()), QStringList{QStringLiteral("1.jpg")});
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

#include "app/app_context.h"
#include "copybook/page_preview_area.h"
#include "lettercopybook/letter_tab.h"
#include "output/folder_chooser.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"
#include "widgets/display_image.h"
#include "widgets/radio_group.h"
#include "widgets/up_down.h"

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
        tab->kindGroup->button(index)->click();
    }

private slots:
    void init()
    {
        context = std::make_unique<AppContext>(makeContext());
        tab = std::make_unique<LetterCopybookTab>(*context);
        tab->resize(1000, 700);
        tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
        tab->tabOpened();
    }

    void cleanup()
    {
        tab.reset();
        context.reset();
    }

    void defaults()
    {
        QCOMPARE(tab->textBox->text(), QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz"));
        QCOMPARE(tab->rowsPerUnitList->currentText(), QStringLiteral("3行"));
        QCOMPARE(tab->rowsPerUnitList->count(), 15);
        QCOMPARE(tab->tracingRowsList->currentText(), QStringLiteral("1行"));
        QCOMPARE(tab->tracingRowsList->itemText(0), QStringLiteral("0行"));
        QCOMPARE(tab->tracingRowsList->count(), 16);
        QVERIFY(tab->modelCheck->isChecked() && tab->pageNumbersCheck->isChecked());
        QVERIFY(!tab->digitCountGroup->isVisible() && tab->letterChartButton->isVisible() && !tab->previewButton->isVisible());
        QCOMPARE(tab->pictureTypeGroup->index(), 1);
        QCOMPARE(tab->resolutionGroup->index(), 1);
        QCOMPARE(tab->pageField->text(), QStringLiteral("1"));
        QVERIFY(!tab->pageCount());
        QVERIFY(tab->pageCountLabel->text().isEmpty());
        // Start-up and activating the tab draw nothing.
        QVERIFY(!rulesShown(tab->preview->picture()));
        QCOMPARE(tab->SavedLetterText, tab->textBox->text());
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
        tab->pageField->setText(QStringLiteral("3"));
        QCOMPARE(tab->LetterCopybookPage(), 1); // no count yet: the first page number works it out and starts at 1
        tab->pageField->setText(QStringLiteral("3"));
        QCOMPARE(tab->LetterCopybookPage(), 3);
        tab->rowsPerUnitList->setCurrentIndex(rowsIndex);
        QCOMPARE(tab->pageCountLabel->text(), count);
        QCOMPARE(tab->pageField->text(), QStringLiteral("1"));
        QCOMPARE(tab->LetterCopybookPage(), 1);
        QVERIFY(rulesShown(tab->preview->picture()));
    }

    void switchingKindsRestoresEachText()
    {
        tab->textBox->setText(QStringLiteral("Hello"));
        clickKind(1);
        QCOMPARE(tab->textBox->text(), QStringLiteral("0123456789"));
        QVERIFY(tab->digitCountGroup->isVisible() && !tab->letterChartButton->isVisible());
        QCOMPARE(tab->pageCountLabel->text(), QStringLiteral("共：2 页"));
        tab->textBox->setText(QStringLiteral("2468"));
        clickKind(0);
        QCOMPARE(tab->textBox->text(), QStringLiteral("Hello"));
        QVERIFY(!tab->digitCountGroup->isVisible() && tab->letterChartButton->isVisible());
        QCOMPARE(tab->pageCountLabel->text(), QStringLiteral("共：1 页"));
        clickKind(1);
        QCOMPARE(tab->textBox->text(), QStringLiteral("2468"));
    }

    void digitPairsRecount()
    {
        clickKind(1);
        tab->textBox->setText(QStringLiteral("12345"));
        tab->rowsPerUnitList->setCurrentIndex(14);
        QCOMPARE(tab->pageCountLabel->text(), QStringLiteral("共：5 页"));
        tab->pageField->setText(QStringLiteral("2"));
        tab->digitCountGroup->button(1)->click();
        QCOMPARE(tab->pageCountLabel->text(), QStringLiteral("共：3 页"));
        QCOMPARE(tab->pageField->text(), QStringLiteral("1"));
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
        tab->textBox->clear();
        tab->textBox->setFocus();
        for (QChar ch : keys) // with their texts, as a keyboard or input method types them
            QTest::sendKeyEvent(QTest::Click, tab->textBox, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QCOMPARE(tab->textBox->text(), typed);
        QTest::keyClick(tab->textBox, Qt::Key_Backspace);
        QCOMPARE(tab->textBox->text(), typed.chopped(1));
    }

    void clipboardShortcutsAreRefused()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
        tab->textBox->setText(QStringLiteral("Ab"));
        tab->textBox->setFocus();
        tab->textBox->setCursorPosition(2);
        QTest::keyClick(tab->textBox, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(tab->textBox, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(tab->textBox->text(), QStringLiteral("Ab"));
        QVERIFY(!tab->textBox->hasSelectedText());
    }

    void rightButtonSelectsAll()
    {
        tab->textBox->deselect();
        QTest::mousePress(tab->textBox, Qt::RightButton);
        QCOMPARE(tab->textBox->selectedText(), tab->textBox->text());
        QTest::mouseRelease(tab->textBox, Qt::RightButton);
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    }

    void pageField()
    {
        tab->rowsPerUnitList->setCurrentIndex(3); // works the count out

        tab->rowsPerUnitList->setCurrentIndex(2);
        QCOMPARE(tab->pageCount(), std::optional<int>(11));
        tab->pageArrows->downButton()->click();
        QCOMPARE(tab->pageField->text(), QStringLiteral("1"));
        tab->pageArrows->upButton()->click();
        QCOMPARE(tab->LetterCopybookPage(), 2);
        tab->pageField->setText(QStringLiteral("11"));
        tab->pageArrows->upButton()->click();
        QCOMPARE(tab->LetterCopybookPage(), 11);

        // A page past the text shows just its number.
        tab->pageField->setText(QStringLiteral("40"));
        QCOMPARE(tab->LetterCopybookPage(), 40);
        QVERIFY(!rulesShown(tab->preview->picture()));
        tab->pageField->setText(QStringLiteral("2"));
        QVERIFY(rulesShown(tab->preview->picture()));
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
        tab->pageField->setText(QStringLiteral("3"));
        tab->pageField->setText(QStringLiteral("3"));
        ModalWatcher watcher;
        tab->pageField->setFocus();
        tab->pageField->selectAll();
        QTest::keyClicks(tab->pageField, typed);
        QCOMPARE(tab->pageField->text(), typed);
        QVERIFY(tab->pageField->hasFocus());
        QVERIFY(watcher.texts.isEmpty());
        QCOMPARE(tab->LetterCopybookPage(), lastGood);
        QTest::keyClick(tab->pageField, Qt::Key_Return);
        QTRY_COMPARE(watcher.texts.size(), 1);
        QVERIFY(watcher.texts.first().contains(QStringLiteral("页码")));
        QCOMPARE(tab->pageField->text(), QString::number(lastGood));
        QCOMPARE(tab->LetterCopybookPage(), lastGood);
    }

    void emptyTextKeepsEverything()
    {
        tab->rowsPerUnitList->setCurrentIndex(0);
        tab->pageField->setText(QStringLiteral("2"));
        const QImage before = tab->preview->picture();
        tab->textBox->clear();
        QCOMPARE(tab->pageCountLabel->text(), QStringLiteral("共：4 页"));
        QCOMPARE(tab->LetterCopybookPage(), 2);
        QVERIFY(tab->preview->picture() == before);
    }

    void wheelTurnsAPage()
    {
        tab->rowsPerUnitList->setCurrentIndex(0);
        QScrollBar *bar = tab->previewScroll->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        const QPoint centre = tab->previewScroll->viewport()->rect().center();
        QWheelEvent down(centre, tab->previewScroll->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tab->previewScroll->viewport(), &down);
        QCOMPARE(bar->value(), std::min(bar->pageStep(), bar->maximum()));
        QWheelEvent up(centre, tab->previewScroll->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tab->previewScroll->viewport(), &up);
        QCOMPARE(bar->value(), 0);
        // Turned over the tab's own background, away from every control.
        QApplication::sendEvent(tab.get(), &down);
        QCOMPARE(bar->value(), std::min(bar->pageStep(), bar->maximum()));
    }

    // The default letters as jpg at 300 dpi: 1.jpg … 11.jpg, the preview's page kept.
    void saveWritesEveryPage()
    {
        tab->pageField->setText(QStringLiteral("3"));
        tab->pageField->setText(QStringLiteral("3"));
        QTemporaryDir folder;
        LastFolder().clear();
        {
            ModalWatcher watcher(ChoosingPath(folder.path()));
            tab->saveButton->click();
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
        QCOMPARE(tab->pageField->text(), QStringLiteral("3"));
    }

    void cancelledFolderChoiceWritesNothing()
    {
        ModalWatcher watcher; // rejects the folder dialog
        tab->saveButton->click();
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
        tab->resolutionGroup->setIndex(0);
        tab->pageField->setText(QStringLiteral("2"));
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
            disabledDuringJob = !tab->printButton->isEnabled() && !tab->saveGroup->isEnabled();
            if (auto *print = qobject_cast<QPrintDialog *>(modal))
                printedAs = print->printer()->docName();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject(); // nothing is printed
        });
        tab->printButton->click();
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY(disabledDuringJob);
        QCOMPARE(printedAs, jobName);
        QVERIFY(tab->printButton->isEnabled() && tab->saveGroup->isEnabled());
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
        tab->letterChartButton->click();
        QCOMPARE(spy.size(), 1);
    }
};

QTEST_MAIN(TestLetterTab)
#include "test_letter_tab.moc"

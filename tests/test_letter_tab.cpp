#include "app/app_context.h"
#include "copybook/page_preview_area.h"
#include "lettercopybook/letter_tab.h"
#include "output/folder_chooser.h"
#include "tests/control_lookup.h"
#include "tests/fault_injection.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"
#include "widgets/colour_panel.h"
#include "widgets/display_image.h"
#include "widgets/radio_group.h"
#include "widgets/up_down.h"
#include "tests/test_programs.h"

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

    void clickKind(int index) { Find<RadioGroup>(*tab, "kindGroup")->button(index)->click(); }

private slots:
    void init()
    {
        context = std::make_unique<AppContext>(TestContext());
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
        auto *tracingRowsList = Find<QComboBox>(*tab, "tracingRowsList");
        QCOMPARE(Find<QLineEdit>(*tab, "textBox")->text(),
                 QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz"));
        QCOMPARE(Find<QComboBox>(*tab, "rowsPerUnitList")->currentText(), QStringLiteral("3行"));
        QCOMPARE(Find<QComboBox>(*tab, "rowsPerUnitList")->count(), 15);
        QCOMPARE(tracingRowsList->currentText(), QStringLiteral("1行"));
        QCOMPARE(tracingRowsList->itemText(0), QStringLiteral("0行"));
        QCOMPARE(tracingRowsList->count(), 16);
        QVERIFY(Find<QCheckBox>(*tab, "modelCheck")->isChecked()
                && Find<QCheckBox>(*tab, "pageNumbersCheck")->isChecked());
        QVERIFY(!Find<RadioGroup>(*tab, "digitCountGroup")->isVisible()
                && Find<QPushButton>(*tab, "letterChartButton")->isVisible());
        QCOMPARE(Find<RadioGroup>(*tab, "pictureTypeGroup")->index(), 1);
        QCOMPARE(Find<RadioGroup>(*tab, "resolutionGroup")->index(), 1);
        QCOMPARE(Find<QLineEdit>(*tab, "pageField")->text(), QStringLiteral("1"));
        QCOMPARE(tab->savedLetterText(), Find<QLineEdit>(*tab, "textBox")->text());
    }

    // Shown, the tab counts the sample's pages and draws the first at once.
    void showingTheTabDrawsTheFirstPage()
    {
        QCOMPARE(tab->pageCount(), std::optional<int>(11));
        QCOMPARE(Find<QLabel>(*tab, "pageCountLabel")->text(), QStringLiteral("共：11 页"));
        QCOMPARE(Find<UpDown>(*tab, "pageArrows")->maximum(), 11);
        QVERIFY(rulesShown(Find<DisplayImage>(*tab, "preview")->picture()));

        LetterCopybookTab hidden(*context);
        QVERIFY(!hidden.pageCount()); // built but never shown: nothing is read or drawn
        QVERIFY(!rulesShown(Find<DisplayImage>(hidden, "preview")->picture()));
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
        Find<QLineEdit>(*tab, "pageField")->setText(QStringLiteral("3"));
        QCOMPARE(tab->currentPage(), 3);
        Find<QComboBox>(*tab, "rowsPerUnitList")->setCurrentIndex(rowsIndex);
        QCOMPARE(Find<QLabel>(*tab, "pageCountLabel")->text(), count);
        QCOMPARE(Find<QLineEdit>(*tab, "pageField")->text(), QStringLiteral("1"));
        QCOMPARE(tab->currentPage(), 1);
        QVERIFY(rulesShown(Find<DisplayImage>(*tab, "preview")->picture()));
    }

    void switchingKindsRestoresEachText()
    {
        auto *textBox = Find<QLineEdit>(*tab, "textBox");
        textBox->setText(QStringLiteral("Hello"));
        clickKind(1);
        QCOMPARE(textBox->text(), QStringLiteral("0123456789"));
        QVERIFY(Find<RadioGroup>(*tab, "digitCountGroup")->isVisible()
                && !Find<QPushButton>(*tab, "letterChartButton")->isVisible());
        QCOMPARE(Find<QLabel>(*tab, "pageCountLabel")->text(), QStringLiteral("共：2 页"));
        textBox->setText(QStringLiteral("2468"));
        clickKind(0);
        QCOMPARE(textBox->text(), QStringLiteral("Hello"));
        QVERIFY(!Find<RadioGroup>(*tab, "digitCountGroup")->isVisible()
                && Find<QPushButton>(*tab, "letterChartButton")->isVisible());
        QCOMPARE(Find<QLabel>(*tab, "pageCountLabel")->text(), QStringLiteral("共：1 页"));
        clickKind(1);
        QCOMPARE(textBox->text(), QStringLiteral("2468"));
    }

    void digitPairsRecount()
    {
        clickKind(1);
        Find<QLineEdit>(*tab, "textBox")->setText(QStringLiteral("12345"));
        Find<QComboBox>(*tab, "rowsPerUnitList")->setCurrentIndex(14);
        QCOMPARE(Find<QLabel>(*tab, "pageCountLabel")->text(), QStringLiteral("共：5 页"));
        Find<QLineEdit>(*tab, "pageField")->setText(QStringLiteral("2"));
        Find<RadioGroup>(*tab, "digitCountGroup")->button(1)->click();
        QCOMPARE(Find<QLabel>(*tab, "pageCountLabel")->text(), QStringLiteral("共：3 页"));
        QCOMPARE(Find<QLineEdit>(*tab, "pageField")->text(), QStringLiteral("1"));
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
        auto *textBox = Find<QLineEdit>(*tab, "textBox");
        QFETCH(int, kind);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        clickKind(kind);
        textBox->clear();
        textBox->setFocus();
        for (QChar ch : keys) // with their texts, as a keyboard or input method types them
            QTest::sendKeyEvent(QTest::Click, textBox, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QCOMPARE(textBox->text(), typed);
        QTest::keyClick(textBox, Qt::Key_Backspace);
        QCOMPARE(textBox->text(), typed.chopped(1));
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
        auto *textBox = Find<QLineEdit>(*tab, "textBox");
        QFETCH(int, kind);
        QFETCH(QString, start);
        QFETCH(QString, copied);
        QFETCH(QString, pasted);
        clickKind(kind);
        QGuiApplication::clipboard()->setText(copied);
        textBox->clear();
        textBox->setFocus();
        for (QChar ch : start) // typed: Ctrl+Z must take back the paste alone
            QTest::sendKeyEvent(QTest::Click, textBox, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::keyClick(textBox, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(textBox->text(), pasted);
        QTest::keyClick(textBox, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(textBox->text(), start);
        QTest::keyClick(textBox, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(textBox->selectedText(), start);
        QTest::keyClick(textBox, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), start);
        QCOMPARE(textBox->text(), start);
    }

    // The right click selects the whole text, and no menu opens on top of it
    // (its accelerators would take the next typed letter: "t" cut the text).
    void rightButtonSelectsAllWithoutAMenu()
    {
        auto *textBox = Find<QLineEdit>(*tab, "textBox");
        textBox->deselect();
        QTest::mouseClick(textBox, Qt::RightButton);
        QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(textBox, &menuAsked);
        QTest::qWait(20);
        QCOMPARE(textBox->selectedText(), textBox->text());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QTest::sendKeyEvent(QTest::Click, textBox, Qt::Key_T, QStringLiteral("t"), Qt::NoModifier);
        QCOMPARE(textBox->text(), QStringLiteral("t"));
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
            const int gapBefore = left(Find<QLineEdit>(*tab, "pageField")) - right(before);
            const int gapAfter = left(after) - right(Find<UpDown>(*tab, "pageArrows"));
            QVERIFY2(gapBefore <= 6 && gapAfter <= 6,
                     qPrintable(QStringLiteral("%1: %2 and %3 px").arg(width).arg(gapBefore).arg(gapAfter)));
            // The label's text itself sits at its right edge, not in a stretched box.
            QVERIFY(before->width() <= before->sizeHint().width() + 2);
        }
    }

    void swatchesAndPageArrowsHaveNames()
    {
        auto name = [](QWidget *widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        QCOMPARE(name(Find<ColourPanel>(*tab, "modelColourPanel")), QStringLiteral("字颜色"));
        QCOMPARE(name(Find<ColourPanel>(*tab, "tracingColourPanel")), QStringLiteral("描红色"));
        QCOMPARE(name(Find<ColourPanel>(*tab, "frameColourPanel")), QStringLiteral("线颜色"));
        QCOMPARE(name(Find<UpDown>(*tab, "pageArrows")->upButton()), QStringLiteral("下一页"));
        QCOMPARE(name(Find<UpDown>(*tab, "pageArrows")->downButton()), QStringLiteral("上一页"));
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
        Find<QPushButton>(*tab, "pdfButton")->click();
        QCOMPARE(offered, name);
    }

    void pageField()
    {
        auto *pageField = Find<QLineEdit>(*tab, "pageField");
        auto *pageArrows = Find<UpDown>(*tab, "pageArrows");
        Find<QComboBox>(*tab, "rowsPerUnitList")->setCurrentIndex(3); // works the count out

        Find<QComboBox>(*tab, "rowsPerUnitList")->setCurrentIndex(2);
        QCOMPARE(tab->pageCount(), std::optional<int>(11));
        pageArrows->downButton()->click();
        QCOMPARE(pageField->text(), QStringLiteral("1"));
        pageArrows->upButton()->click();
        QCOMPARE(tab->currentPage(), 2);
        pageField->setText(QStringLiteral("11"));
        pageArrows->upButton()->click();
        QCOMPARE(tab->currentPage(), 11);

        // The field takes the pages there are; a page past them is not taken.
        pageField->setText(QStringLiteral("40"));
        QCOMPARE(tab->currentPage(), 11);
        pageField->setText(QStringLiteral("2"));
        QCOMPARE(tab->currentPage(), 2);
        QVERIFY(rulesShown(Find<DisplayImage>(*tab, "preview")->picture()));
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
        auto *pageField = Find<QLineEdit>(*tab, "pageField");
        QFETCH(QString, typed);
        QFETCH(int, lastGood);
        pageField->setText(QStringLiteral("3"));
        pageField->setText(QStringLiteral("3"));
        ModalWatcher watcher;
        pageField->setFocus();
        pageField->selectAll();
        QTest::keyClicks(pageField, typed);
        QCOMPARE(pageField->text(), typed);
        QVERIFY(pageField->hasFocus());
        QVERIFY(watcher.texts.isEmpty());
        QCOMPARE(tab->currentPage(), lastGood);
        QTest::keyClick(pageField, Qt::Key_Return);
        // One wording on both copybook tabs.
        QTRY_COMPARE(watcher.texts, QStringList{QStringLiteral("“页码”必须是1到11之间的整数，请重新输入。")});
        QCOMPARE(pageField->text(), QString::number(lastGood));
        QCOMPARE(tab->currentPage(), lastGood);
    }

    void emptyTextKeepsEverything()
    {
        Find<QComboBox>(*tab, "rowsPerUnitList")->setCurrentIndex(0);
        Find<QLineEdit>(*tab, "pageField")->setText(QStringLiteral("2"));
        const QImage before = Find<DisplayImage>(*tab, "preview")->picture();
        Find<QLineEdit>(*tab, "textBox")->clear();
        QCOMPARE(Find<QLabel>(*tab, "pageCountLabel")->text(), QStringLiteral("共：4 页"));
        QCOMPARE(tab->currentPage(), 2);
        QVERIFY(Find<DisplayImage>(*tab, "preview")->picture() == before);
    }

    void wheelTurnsAPage()
    {
        auto *previewArea = Find<PagePreviewArea>(*tab, "previewArea");
        Find<QComboBox>(*tab, "rowsPerUnitList")->setCurrentIndex(0);
        QScrollBar *bar = previewArea->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        const QPoint centre = previewArea->viewport()->rect().center();
        QWheelEvent down(centre, previewArea->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(previewArea->viewport(), &down);
        QCOMPARE(bar->value(), std::min(bar->pageStep(), bar->maximum()));
        QWheelEvent up(centre, previewArea->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(previewArea->viewport(), &up);
        QCOMPARE(bar->value(), 0);
        // Turned over the tab's own background, away from every control.
        QApplication::sendEvent(tab.get(), &down);
        QCOMPARE(bar->value(), std::min(bar->pageStep(), bar->maximum()));
    }

    // The default letters as jpg at 300 dpi: 1.jpg … 11.jpg, the preview's page kept.
    void saveWritesEveryPage()
    {
        auto *pageField = Find<QLineEdit>(*tab, "pageField");
        pageField->setText(QStringLiteral("3"));
        pageField->setText(QStringLiteral("3"));
        QTemporaryDir folder;
        LastFolder().clear();
        {
            ModalWatcher watcher(ChoosingPath(folder.path()));
            Find<QPushButton>(*tab, "saveButton")->click();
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
        QCOMPARE(tab->currentPage(), 3);
        QCOMPARE(pageField->text(), QStringLiteral("3"));
    }

    void cancelledFolderChoiceWritesNothing()
    {
        ModalWatcher watcher; // rejects the folder dialog
        Find<QPushButton>(*tab, "saveButton")->click();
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
        auto *printButton = Find<QPushButton>(*tab, "printButton");
        QFETCH(int, kind);
        QFETCH(QString, jobName);
        QFETCH(int, pages);
        QTemporaryDir work;
        context->WorkFolder = work.path() + QLatin1Char('/');
        clickKind(kind);
        Find<RadioGroup>(*tab, "resolutionGroup")->setIndex(0);
        Find<QLineEdit>(*tab, "pageField")->setText(QStringLiteral("2"));
        QFile older(work.filePath(QStringLiteral("1.jpg"))); // another copy's, or an older version's
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.close();
        bool disabledDuringJob = false;
        QString printedAs;
        QStringList jobPages;
        ModalWatcher watcher([&](QWidget *modal) {
            disabledDuringJob = !printButton->isEnabled() && !Find<QGroupBox>(*tab, "saveGroup")->isEnabled();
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
        printButton->click();
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY(disabledDuringJob);
        QCOMPARE(printedAs, jobName);
        QVERIFY(printButton->isEnabled() && Find<QGroupBox>(*tab, "saveGroup")->isEnabled());
        QCOMPARE(jobPages.size(), pages);
        QCOMPARE(EveryEntry(work.path()), QStringList{QStringLiteral("1.jpg")});
        QCOMPARE(tab->currentPage(), 2);
    }

    void pdfHoldsEveryPage()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("letters.pdf"));
        ModalWatcher watcher(ChoosingPath(path));
        Find<QPushButton>(*tab, "pdfButton")->click();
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
        Find<QPushButton>(*tab, "letterChartButton")->click();
        QCOMPARE(spy.size(), 1);
    }
};

QINGHE_TEST(test_letter_tab, TestLetterTab, TestApplication::Widgets)
#include "test_letter_tab.moc"

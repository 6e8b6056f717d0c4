#include "app/app_context.h"
#include "app/colour_panel.h"
#include "app/display_image.h"
#include "app/font_list.h"
#include "app/number_box.h"
#include "app/radio_group.h"
#include "app/simplified_chinese_fonts.h"
#include "app/up_down.h"
#include "copybook/copybook_tab.h"
#include "copybook/page_files.h"
#include "copybook/page_preview_area.h"
#include "copybook/page_print_dialog.h"
#include "output/folder_chooser.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QAbstractItemView>
#include <QToolButton>
#include <QAccessible>
#include <QtTest>

namespace {

AppContext &context()
{
    static AppContext app = [] {
        AppContext c;
        c.data = TestData();
        QString error;
        c.fonts = *StrokeFontSet::create(TestData().fonts, &error);
        c.scale = ScreenScale::fromPixelsPerInch(96);
        return c;
    }();
    return app;
}

bool previewHasInk(const CopybookTab &tab)
{
    const QImage &picture = tab.img2->picture();
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

int pdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

// Types text into a box key by key, each key with its character, as a
// keyboard or an input method sends it.
void typeKeys(QWidget *box, const QString &text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Types a page number over the page field's text, as a person does.
void typePage(CopybookTab &tab, const QString &page)
{
    tab.edt4->lineEdit()->selectAll();
    QTest::keyClicks(tab.edt4->lineEdit(), page);
}

} // namespace

class TestCopybookTab : public QObject {
    Q_OBJECT
private slots:
    void startsWithItsDefaultsAndDrawsNothing();
    void showingTheTabDrawsTheFirstPageAtOnce();
    void textAndRowsWorkOutThePageCount();
    void pageFieldAndArrowsMoveThePage();
    void pageFieldRefusesZeroAndHugeNumbersOnce_data();
    void pageFieldRefusesZeroAndHugeNumbersOnce();
    void offsetsRedrawOnlyForUsableValues_data();
    void offsetsRedrawOnlyForUsableValues();
    void offsetKeyFilter();
    void systemFontShowsTheOffsets();
    void lessonTextLeavesOutWhatHasNoStrokes();
    void textOfNothingButPunctuationHasNoPages();
    void rightClickSelectsAllWithoutAMenu();
    void swatchesAndPageArrowsHaveNames();
    void pdfOffersTheCopybooksTitle();
    void previewStaysCentredAndTheWheelTurnsAPage();
    void saveWritesEveryPageAndKeepsThePage();
    void cancelledFolderChoiceWritesNothing();
    void printWritesTheJobAfterClearingTheLastOne();
    void printingToPdfGivesOneSheetPerPage();
    void fontListWritesEachNameInItsFont();
    void fontListOffersOnlySimplifiedChineseFaces();
    void fontChoiceKeepsTheSimplifiedVariantByItsChineseName();
};

void TestCopybookTab::startsWithItsDefaultsAndDrawsNothing()
{
    CopybookTab tab(context());
    QCOMPARE(tab.edt2->text(), CopybookSampleText);
    QCOMPARE(tab.cbb9->currentText(), QStringLiteral("3行"));
    QCOMPARE(tab.cbb9->count(), 15);
    QCOMPARE(tab.cbb10->currentText(), QStringLiteral("1行"));
    QCOMPARE(tab.cbb10->count(), 16);
    QCOMPARE(tab.cbb7->currentText(), QStringLiteral("田字格"));
    QCOMPARE(tab.cbb8->currentText(), QStringLiteral("外实里虚"));
    QVERIFY(tab.chk3->isChecked() && tab.chk4->isChecked());
    QVERIFY(!tab.rg4->isEnabled());
    QCOMPARE(tab.rg5->index(), 0);
    QCOMPARE(tab.rg6->index(), 1);
    QCOMPARE(tab.rg7->index(), 1);
    QCOMPARE(tab.cbb13->currentText(), QStringLiteral("楷体（默认）"));
    QVERIFY(tab.grp6->isHidden());
    QVERIFY(tab.btn71->isHidden());
    QCOMPARE(tab.lbl24->text(), QString());
    QCOMPARE(tab.edt4->currentText(), QStringLiteral("1"));
    QCOMPARE(tab.img2->size(), QSize(794, 1123));
    QVERIFY(!previewHasInk(tab));
    const CopybookSettings settings = tab.readSettings();
    QCOMPARE(settings.modelColour, UserColour(0x000000));
    QCOMPARE(settings.tracingColour, UserColour(0xC0C0C0));
    QCOMPARE(settings.frameColour, UserColour(0x008080));
}

// Opened, the tab shows the sample's first page and its page count at once,
// before any setting is touched.
void TestCopybookTab::showingTheTabDrawsTheFirstPageAtOnce()
{
    CopybookTab tab(context());
    tab.resize(1000, 650);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QCOMPARE(tab.lbl24->text(), QStringLiteral("共：7 页A4纸"));
    QVERIFY(previewHasInk(tab));
    QCOMPARE(tab.CopybookPage(), 1);
    QCOMPARE(tab.edt4->maximum(), 7);
    QCOMPARE(tab.ud1->maximum(), 7);
    QVERIFY(tab.skippedLine->isHidden());
}

void TestCopybookTab::textAndRowsWorkOutThePageCount()
{
    CopybookTab tab(context());
    tab.edt2->setText(CopybookSampleText + QStringLiteral("天"));
    tab.edt2->setText(CopybookSampleText);
    QCOMPARE(tab.lbl24->text(), QStringLiteral("共：7 页A4纸"));
    QVERIFY(previewHasInk(tab));
    typePage(tab, QStringLiteral("4"));
    QCOMPARE(tab.CopybookPage(), 4);
    tab.cbb9->setCurrentIndex(4); // "5行"
    QCOMPARE(tab.lbl24->text(), QStringLiteral("共：11 页A4纸"));
    QCOMPARE(tab.CopybookPage(), 1);
    QCOMPARE(tab.edt4->currentText(), QStringLiteral("1"));
    QCOMPARE(tab.ud1->maximum(), 11);

    // An emptied text keeps what the page count and the preview showed.
    tab.edt2->clear();
    QCOMPARE(tab.lbl24->text(), QStringLiteral("共：11 页A4纸"));
    QVERIFY(previewHasInk(tab));
}

void TestCopybookTab::pageFieldAndArrowsMoveThePage()
{
    CopybookTab tab(context());
    QSignalSpy redraws(tab.btn71, &QPushButton::clicked);
    // The first page typed works out the page count first.
    typePage(tab, QStringLiteral("3"));
    QCOMPARE(tab.lbl24->text(), QStringLiteral("共：7 页A4纸"));
    QCOMPARE(tab.CopybookPage(), 1);
    typePage(tab, QStringLiteral("3"));
    QCOMPARE(tab.CopybookPage(), 3);
    QVERIFY(redraws.count() > 0);
    tab.ud1->upButton()->click();
    QCOMPARE(tab.edt4->currentText(), QStringLiteral("4"));
    QCOMPARE(tab.CopybookPage(), 4);
    tab.ud1->downButton()->click();
    tab.ud1->downButton()->click();
    QCOMPARE(tab.CopybookPage(), 2);
    for (int i = 0; i < 10; ++i)
        tab.ud1->upButton()->click();
    QCOMPARE(tab.CopybookPage(), 7);
    // The field takes the pages there are: "20" stops at its usable "2".
    typePage(tab, QStringLiteral("20"));
    QCOMPARE(tab.CopybookPage(), 2);
    // Letters never get in; the list offers every page.
    typePage(tab, QStringLiteral("a5"));
    QCOMPARE(tab.edt4->currentText(), QStringLiteral("5"));
    QCOMPARE(tab.CopybookPage(), 5);
    QCOMPARE(tab.edt4->count(), 7);
}

void TestCopybookTab::pageFieldRefusesZeroAndHugeNumbersOnce_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kept"); // the last good page typed on the way
    QTest::newRow("zero") << QStringLiteral("0") << 2;
    QTest::newRow("past the last page") << QStringLiteral("8") << 2;
    QTest::newRow("too large for an integer") << QStringLiteral("99999999999") << 2;
}

void TestCopybookTab::pageFieldRefusesZeroAndHugeNumbersOnce()
{
    QFETCH(QString, typed);
    QFETCH(int, kept);
    CopybookTab tab(context());
    tab.show();
    tab.RefreshCopybookPages();
    typePage(tab, QStringLiteral("2"));
    tab.edt4->setFocus();
    tab.edt4->lineEdit()->selectAll();
    ModalWatcher watcher;
    QTest::keyClicks(tab.edt4->lineEdit(), typed);
    QCOMPARE(tab.CopybookPage(), kept);
    QVERIFY(watcher.texts.isEmpty()); // nothing while typing
    QTest::keyClick(tab.edt4->lineEdit(), Qt::Key_Return);
    // One wording on both copybook tabs, with the pages there are.
    QTRY_COMPARE(watcher.texts, QStringList{QStringLiteral("“页码”必须是1到7之间的整数，请重新输入。")});
    QCOMPARE(tab.edt4->currentText(), QString::number(kept));
    QCOMPARE(tab.CopybookPage(), kept);
    tab.edt2->setFocus();
    QTest::qWait(50);
    QCOMPARE(watcher.texts.size(), 1);
}

void TestCopybookTab::offsetsRedrawOnlyForUsableValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("redraws");
    QTest::newRow("lone minus") << QStringLiteral("-") << false;
    QTest::newRow("lone point") << QStringLiteral(".") << false;
    QTest::newRow("minus point") << QStringLiteral("-.") << false;
    QTest::newRow("-12.5") << QStringLiteral("-12.5") << true;
    QTest::newRow("-30") << QStringLiteral("-30") << true;
    QTest::newRow("30") << QStringLiteral("30") << true;
    QTest::newRow("30.5") << QStringLiteral("30.5") << false;
}

void TestCopybookTab::offsetsRedrawOnlyForUsableValues()
{
    QFETCH(QString, text);
    QFETCH(bool, redraws);
    CopybookTab tab(context());
    if (tab.cbb13->count() > 1)
        tab.cbb13->setCurrentIndex(1);
    QSignalSpy redrawn(tab.btn71, &QPushButton::clicked);
    tab.edt6->setText(text);
    QCOMPARE(redrawn.count() > 0, redraws);
    // A text that is no number never reaches the page as one.
    if (tab.cbb13->currentIndex() > 0 && !redraws && text != QStringLiteral("30.5"))
        QCOMPARE(tab.readSettings().offsetX, 0.0);
}

void TestCopybookTab::offsetKeyFilter()
{
    CopybookTab tab(context());
    tab.edt6->clear();
    QTest::keyClicks(tab.edt6, QStringLiteral("1-2.5.x"));
    QCOMPARE(tab.edt6->text(), QStringLiteral("12.5"));
    tab.edt6->setCursorPosition(0);
    QTest::keyClicks(tab.edt6, QStringLiteral("-"));
    QCOMPARE(tab.edt6->text(), QStringLiteral("-12.5"));
    tab.edt6->setCursorPosition(0);
    QTest::keyClicks(tab.edt6, QStringLiteral("-"));
    QCOMPARE(tab.edt6->text(), QStringLiteral("-12.5"));
}

void TestCopybookTab::systemFontShowsTheOffsets()
{
    CopybookTab tab(context());
    if (tab.cbb13->count() < 2)
        QSKIP("no Chinese system font installed");
    tab.edt6->setText(QStringLiteral("5"));
    tab.cbb13->setCurrentIndex(1);
    QVERIFY(!tab.grp6->isHidden());
    QCOMPARE(tab.edt6->text(), QStringLiteral("0"));
    tab.edt6->setText(QStringLiteral("5"));
    tab.edt7->setText(QStringLiteral("-2"));
    CopybookSettings settings = tab.readSettings();
    QCOMPARE(settings.systemFamily, tab.cbb13->family(1));
    QCOMPARE(settings.offsetX, 5.0);
    QCOMPARE(settings.offsetY, -2.0);
    tab.cbb13->setCurrentIndex(0);
    QVERIFY(tab.grp6->isHidden());
    QCOMPARE(tab.edt6->text(), QStringLiteral("0"));
    QCOMPARE(tab.edt7->text(), QStringLiteral("0"));
    settings = tab.readSettings();
    QVERIFY(settings.systemFamily.isEmpty());
}

// A lesson sentence typed key by key: the punctuation is left out of the
// blocks and the page count and named on one line; no box interrupts the typing.
void TestCopybookTab::lessonTextLeavesOutWhatHasNoStrokes()
{
    CopybookTab tab(context());
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    ModalWatcher watcher;
    tab.edt2->clear();
    tab.edt2->setFocus();
    typeKeys(tab.edt2, QStringLiteral("春天来了，小草绿了。"));
    QTest::qWait(50);
    QCOMPARE(watcher.texts, QStringList());
    QCOMPARE(tab.edt2->text(), QStringLiteral("春天来了，小草绿了。"));
    QCOMPARE(tab.readSettings().text, QStringLiteral("春天来了小草绿了"));
    QCOMPARE(tab.lbl24->text(), QStringLiteral("共：2 页A4纸")); // 8 characters × 3 rows
    QVERIFY(!tab.skippedLine->isHidden());
    QCOMPARE(tab.skippedLine->text(), QStringLiteral("已略过：，。"));
    QVERIFY(previewHasInk(tab));

    // Spaces, letters, digits and characters outside the set go the same way.
    tab.edt2->setText(QStringLiteral("天 地a1龘"));
    QCOMPARE(tab.skippedLine->text(), QStringLiteral("已略过：（空格）a1龘"));
    QCOMPARE(tab.lbl24->text(), QStringLiteral("共：1 页A4纸"));
    tab.edt2->setText(QStringLiteral("天地"));
    QVERIFY(tab.skippedLine->isHidden());
    QCOMPARE(watcher.texts, QStringList());
}

void TestCopybookTab::textOfNothingButPunctuationHasNoPages()
{
    CopybookTab tab(context());
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.edt2->setText(QStringLiteral("，。"));
    QCOMPARE(tab.lbl24->text(), QStringLiteral("共：0 页A4纸"));
    QCOMPARE(tab.skippedLine->text(), QStringLiteral("已略过：，。"));
    QVERIFY(!previewHasInk(tab));
    for (QPushButton *button : {tab.btn72, tab.btnPdf, tab.btn76}) {
        ModalWatcher watcher;
        button->click();
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("没有可练习的汉字。")});
    }
}

// The right click selects the text to be typed over; no menu opens on top,
// which would take the next typed letter as its accelerator.
void TestCopybookTab::rightClickSelectsAllWithoutAMenu()
{
    CopybookTab tab(context());
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.edt2->deselect();
    QTest::mouseClick(tab.edt2, Qt::RightButton);
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(tab.edt2, &menuAsked);
    QTest::qWait(20);
    QCOMPARE(tab.edt2->selectedText(), tab.edt2->text());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestCopybookTab::swatchesAndPageArrowsHaveNames()
{
    CopybookTab tab(context());
    auto name = [](QWidget *widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
    QCOMPARE(name(tab.pnl14), QStringLiteral("字颜色"));
    QCOMPARE(name(tab.pnl16), QStringLiteral("描红色"));
    QCOMPARE(name(tab.pnl15), QStringLiteral("框颜色"));
    QCOMPARE(name(tab.ud1->upButton()), QStringLiteral("下一页"));
    QCOMPARE(name(tab.ud1->downButton()), QStringLiteral("上一页"));
}

void TestCopybookTab::pdfOffersTheCopybooksTitle()
{
    CopybookTab tab(context());
    QString offered;
    ModalWatcher watcher([&](QWidget *modal) {
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            offered = QFileInfo(files->selectedFiles().value(0)).fileName();
            static_cast<QDialog *>(files)->reject();
        }
    });
    tab.btnPdf->click();
    QCOMPARE(offered, QStringLiteral("语文汉字字帖.pdf"));
}

void TestCopybookTab::previewStaysCentredAndTheWheelTurnsAPage()
{
    CopybookTab tab(context());
    tab.resize(1200, 700);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto centred = [&] {
        return tab.img2->x() == (tab.scrlbx2->viewport()->width() - tab.img2->width()) / 2;
    };
    QTRY_VERIFY(centred());
    tab.resize(1000, 650);
    QTRY_VERIFY(centred());

    QScrollBar *bar = tab.scrlbx2->verticalScrollBar();
    QVERIFY(bar->maximum() > bar->pageStep());
    QCOMPARE(bar->value(), 0);
    const QPoint inside = tab.scrlbx2->viewport()->rect().center();
    QWheelEvent down(inside, tab.scrlbx2->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tab.scrlbx2->viewport(), &down);
    QCOMPARE(bar->value(), bar->pageStep());
    QWheelEvent up(inside, tab.scrlbx2->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tab.scrlbx2->viewport(), &up);
    QCOMPARE(bar->value(), 0);
    // A turn that no control of the tab takes reaches the tab: it pages the preview as well.
    QWheelEvent onTab(QPointF(1, 1), tab.mapToGlobal(QPoint(1, 1)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&tab, &onTab);
    QCOMPARE(bar->value(), bar->pageStep());
}

void TestCopybookTab::saveWritesEveryPageAndKeepsThePage()
{
    CopybookTab tab(context());
    tab.RefreshCopybookPages();
    typePage(tab, QStringLiteral("3"));
    tab.rg7->setIndex(0);
    QTemporaryDir folder;
    LastFolder().clear();
    {
        ModalWatcher watcher(ChoosingPath(folder.path()));
        tab.btn72->click();
        QCOMPARE(watcher.texts,
                 (QStringList{QStringLiteral("QFileDialog"), QStringLiteral("保存完毕！")}));
    }
    QCOMPARE(LastFolder(), folder.path() + QLatin1Char('/'));
    QStringList expected;
    for (int page = 1; page <= 7; ++page)
        expected << QStringLiteral("%1.jpg").arg(page);
    QStringList written = QDir(folder.path()).entryList(QDir::Files);
    std::sort(written.begin(), written.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(written, expected);
    QCOMPARE(QImage(folder.filePath(QStringLiteral("7.jpg"))).size(), QSize(794, 1123));
    QCOMPARE(tab.CopybookPage(), 3);
    QCOMPARE(tab.edt4->currentText(), QStringLiteral("3"));
}

void TestCopybookTab::cancelledFolderChoiceWritesNothing()
{
    CopybookTab tab(context());
    ModalWatcher watcher; // rejects the folder dialog
    tab.btn72->click();
    QCOMPARE(watcher.texts, QStringList{QStringLiteral("QFileDialog")});
}

void TestCopybookTab::printWritesTheJobAfterClearingTheLastOne()
{
    QTemporaryDir work;
    AppContext &c = context();
    const QString keptWorkFolder = c.WorkFolder;
    c.WorkFolder = work.path() + QLatin1Char('/');
    CopybookTab tab(c);
    tab.rg7->setIndex(0);
    tab.cbb9->setCurrentIndex(14); // one character per page; the space is left out
    tab.edt2->setText(QStringLiteral("天地 人"));
    typePage(tab, QStringLiteral("2"));
    {
        QFile stale(work.filePath(QStringLiteral("3.jpg")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("an earlier job's page");
    }
    bool disabledDuringJob = false;
    ModalWatcher watcher([&](QWidget *modal) {
        disabledDuringJob = !tab.btn76->isEnabled() && !tab.grp4->isEnabled();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->accept();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject(); // the print dialog: nothing is printed
    });
    tab.btn76->click();
    QCOMPARE(watcher.texts, QStringList{QStringLiteral("QPrintDialog")});
    QVERIFY(disabledDuringJob);
    QVERIFY(tab.btn76->isEnabled() && tab.grp4->isEnabled());
    QVERIFY(QFile::exists(work.filePath(QStringLiteral("1.jpg"))));
    // The earlier job's file gave way to this job's third page, 人.
    QCOMPARE(QImage(work.filePath(QStringLiteral("3.jpg"))).size(), QSize(794, 1123));
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("4.jpg"))));
    QCOMPARE(tab.CopybookPage(), 2);
    c.WorkFolder = keptWorkFolder;
}

void TestCopybookTab::printingToPdfGivesOneSheetPerPage()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    CopybookSettings settings;
    settings.text = CopybookSampleText;
    PageFileJob job{7, folder, PictureType::Jpg, Resolution::Dpi96, {}};
    job.drawPage = [settings](QPainter &p, const StrokeFontSet &fonts, QSizeF sheet, int page) {
        return CopybookPageLayout(p, fonts, settings, sheet.width(), sheet.height(), page).complete
                   ? QString()
                   : QStringLiteral("stopped");
    };
    QCOMPARE(WritePageFiles(TestData().fonts, job, 2).written, 7);
    const QStringList files = PageFilePaths(folder, 7, PictureType::Jpg);

    const QString all = dir.filePath(QStringLiteral("all.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPagePrinter(printer, QStringLiteral("语文汉字字帖"), 7);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(all);
        QVERIFY(PrintPageFilesOn(printer, files));
    }
    QCOMPARE(pdfPageCount(all), 7);

    const QString range = dir.filePath(QStringLiteral("range.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPagePrinter(printer, QStringLiteral("语文汉字字帖"), 7);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(range);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 4);
        QVERIFY(PrintPageFilesOn(printer, files));
    }
    QCOMPARE(pdfPageCount(range), 3);
}

void TestCopybookTab::fontListWritesEachNameInItsFont()
{
    FontList list;
    QCOMPARE(list.itemText(0), QStringLiteral("楷体（默认）"));
    QCOMPARE(list.maxVisibleItems(), 26);
    QCOMPARE(list.font().pointSize(), FontList::ChosenPointSize);
    QCOMPARE(list.displayFamily(0), QStringLiteral("楷体"));
    QStyleOptionViewItem option;
    option.initFrom(list.view());
    QCOMPARE(list.itemDelegate()->sizeHint(option, list.model()->index(0, 0)).height(), FontList::ItemHeight);
    for (int i = 1; i < list.count(); ++i) {
        QVERIFY(!list.itemText(i).startsWith(QLatin1Char('@')));
        QCOMPARE(list.displayFamily(i), list.family(i));
    }

    // Opened, the list is wide enough for every name in its own family.
    list.show();
    list.showPopup();
    for (int i = 0; i < list.count(); ++i) {
        const QFontMetrics metrics(QFont(list.displayFamily(i), FontList::ListPointSize));
        QVERIFY2(list.view()->viewport()->width() >= metrics.horizontalAdvance(list.itemText(i)),
                 qPrintable(list.itemText(i)));
    }
    list.hidePopup();
}

// On this machine: Noto's collections offer their SC faces only, never the
// Japanese, Korean, traditional or monospaced ones.
void TestCopybookTab::fontListOffersOnlySimplifiedChineseFaces()
{
    FontList list;
    QStringList families;
    for (int i = 1; i < list.count(); ++i)
        families << list.family(i);
    static const QRegularExpression otherForms(QStringLiteral("\\b(JP|KR|TC|HK|TW|Mono)\\b"));
    for (const QString &family : families)
        QVERIFY2(!otherForms.match(family).hasMatch(), qPrintable(family));
    for (const QString &expected : {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC")})
        if (QFontDatabase::hasFamily(expected))
            QVERIFY2(families.contains(expected), qPrintable(families.join(u',')));
}

void TestCopybookTab::fontChoiceKeepsTheSimplifiedVariantByItsChineseName()
{
    const QString noto = QStringLiteral("/fonts/NotoSansCJK-Regular.ttc");
    const QString notoBold = QStringLiteral("/fonts/NotoSansCJK-Bold.ttc");
    const QString wqy = QStringLiteral("/fonts/wqy-zenhei.ttc");
    const QString ukai = QStringLiteral("/fonts/ukai.ttc");
    auto face = [](const QString &family, const QString &file, const QString &chinese = {}) {
        InstalledFace f{family, {{family, QStringLiteral("en")}}, file};
        if (!chinese.isEmpty())
            f.names.append({chinese, QStringLiteral("zh-cn")});
        return f;
    };
    QList<InstalledFace> faces;
    for (const QString &file : {noto, notoBold})
        for (const QString &region : {"JP", "KR", "SC", "TC", "HK"}) {
            faces << face(QStringLiteral("Noto Sans CJK ") + region, file);
            faces << face(QStringLiteral("Noto Sans Mono CJK ") + region, file);
        }
    faces << face(QStringLiteral("WenQuanYi Zen Hei"), wqy, QStringLiteral("文泉驿正黑"))
          << face(QStringLiteral("WenQuanYi Zen Hei Mono"), wqy, QStringLiteral("文泉驿等宽正黑"))
          << face(QStringLiteral("WenQuanYi Zen Hei Sharp"), wqy, QStringLiteral("文泉驿点阵正黑"));
    faces << face(QStringLiteral("AR PL UKai TW"), ukai) << face(QStringLiteral("AR PL UKai CN"), ukai, QStringLiteral("文鼎PL中楷"))
          << face(QStringLiteral("AR PL UKai HK"), ukai) << face(QStringLiteral("AR PL UKai TW MBE"), ukai);
    faces << face(QStringLiteral("Source Han Serif JP"), QStringLiteral("/fonts/SourceHanSerifJP.otf"))
          << face(QStringLiteral("LXGW WenKai"), QStringLiteral("/fonts/LXGWWenKai.ttf"), QStringLiteral("霞鹜文楷"))
          << face(QStringLiteral("@SimSun"), QStringLiteral("/fonts/simsun-vertical.ttf"));
    QStringList chosen; // family = name shown, in the list's order
    for (const FontChoice &choice : ChooseSimplifiedChineseFonts(faces))
        chosen << choice.family + QStringLiteral(" = ") + choice.displayName;
    QCOMPARE(chosen, (QStringList{QStringLiteral("Noto Sans CJK SC = Noto Sans CJK SC"),
                                  QStringLiteral("WenQuanYi Zen Hei = 文泉驿正黑"),
                                  QStringLiteral("AR PL UKai CN = 文鼎PL中楷"),
                                  QStringLiteral("LXGW WenKai = 霞鹜文楷")}));
}

QTEST_MAIN(TestCopybookTab)
#include "test_copybook_tab.moc"

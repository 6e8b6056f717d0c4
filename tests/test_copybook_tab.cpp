#include "app/app_context.h"
#include "copybook/character_cards.h"
#include "copybook/copybook_page_view.h"
#include "copybook/copybook_pages.h"
#include "copybook/copybook_tab.h"
#include "pages/page_files.h"
#include "copybook/page_preview_area.h"
#include "copybook/page_print_dialog.h"
#include "output/folder_chooser.h"
#include "tests/control_lookup.h"
#include "tests/fault_injection.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"
#include "widgets/colour_panel.h"
#include "widgets/display_image.h"
#include "widgets/font_list.h"
#include "widgets/number_box.h"
#include "widgets/radio_group.h"
#include "widgets/simplified_chinese_fonts.h"
#include "widgets/text_length_limit.h"
#include "widgets/up_down.h"
#include "tests/test_programs.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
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
    const QImage &picture = Find<DisplayImage>(tab, "preview")->picture();
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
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
    Find<NumberBox>(tab, "pageField")->lineEdit()->selectAll();
    QTest::keyClicks(Find<NumberBox>(tab, "pageField")->lineEdit(), page);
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
    void previewZoomsToThePageOrItsWidth();
    void saveWritesEveryPageAndKeepsThePage();
    void saveNamesThePagesItDidNotWrite();
    void cancelledFolderChoiceWritesNothing();
    void longTextsAreTakenWholeAndACutIsSaid();
    void aLongTitleIsCutAndSaid();
    void printUsesAFolderOfItsOwnAndReadsThePagesFirst();
    void printingToAFileKeepsTheOldFileOnAFault();
    void printingToPdfGivesOneSheetPerPage();
    void fontListWritesEachNameInItsFont();
    void fontListOffersOnlySimplifiedChineseFaces();
    void fontChoiceKeepsTheSimplifiedVariantByItsChineseName();
    void schoolPartsRecountAndRedrawAtOnce();
    void controlsFitA1024By600Screen();
    void cardsAreAPageKindWithTheirOwnCount();
};

void TestCopybookTab::startsWithItsDefaultsAndDrawsNothing()
{
    CopybookTab tab(context());
    QCOMPARE(Find<QLineEdit>(tab, "textBox")->text(), CopybookSampleText);
    QCOMPARE(Find<QComboBox>(tab, "rowsPerCharacterList")->currentText(), QStringLiteral("3行"));
    QCOMPARE(Find<QComboBox>(tab, "rowsPerCharacterList")->count(), 15);
    QCOMPARE(Find<QComboBox>(tab, "tracingRowsList")->currentText(), QStringLiteral("1行"));
    QCOMPARE(Find<QComboBox>(tab, "tracingRowsList")->count(), 16);
    QCOMPARE(Find<QComboBox>(tab, "frameKindList")->currentText(), QStringLiteral("田字格"));
    QCOMPARE(Find<QComboBox>(tab, "frameLineStyleList")->currentText(), QStringLiteral("外实里虚"));
    QVERIFY(Find<QCheckBox>(tab, "modelCheck")->isChecked() && Find<QCheckBox>(tab, "pageNumbersCheck")->isChecked());
    QVERIFY(!Find<RadioGroup>(tab, "pageLayoutGroup")->isEnabled());
    QCOMPARE(Find<RadioGroup>(tab, "sidesGroup")->index(), 0);
    QCOMPARE(Find<RadioGroup>(tab, "pictureTypeGroup")->index(), 1);
    QCOMPARE(Find<RadioGroup>(tab, "resolutionGroup")->index(), 1);
    QCOMPARE(Find<FontList>(tab, "fontList")->currentText(), QStringLiteral("楷体（默认）"));
    QVERIFY(Find<QGroupBox>(tab, "offsetGroup")->isHidden());
    QCOMPARE(Find<QLabel>(tab, "pageCountLabel")->text(), QString());
    QCOMPARE(Find<NumberBox>(tab, "pageField")->currentText(), QStringLiteral("1"));
    QCOMPARE(Find<DisplayImage>(tab, "preview")->size(), QSize(794, 1123));
    QVERIFY(!previewHasInk(tab));
    const CopybookSettings settings = tab.readSettings();
    QCOMPARE(settings.modelColour, RgbColour(0x000000));
    QCOMPARE(settings.tracingColour, RgbColour(0xC0C0C0));
    QCOMPARE(settings.frameColour, RgbColour(0x808000));
}

// Opened, the tab shows the sample's first page and its page count at once,
// before any setting is touched.
void TestCopybookTab::showingTheTabDrawsTheFirstPageAtOnce()
{
    CopybookTab tab(context());
    tab.resize(1000, 650);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QCOMPARE(Find<QLabel>(tab, "pageCountLabel")->text(), QStringLiteral("共：7 页A4纸"));
    QVERIFY(previewHasInk(tab));
    QCOMPARE(tab.currentPage(), 1);
    QCOMPARE(Find<NumberBox>(tab, "pageField")->maximum(), 7);
    QCOMPARE(Find<UpDown>(tab, "pageArrows")->maximum(), 7);
    QVERIFY(Find<QLabel>(tab, "skippedLine")->isHidden());
}

void TestCopybookTab::textAndRowsWorkOutThePageCount()
{
    CopybookTab tab(context());
    auto *pageCountLabel = Find<QLabel>(tab, "pageCountLabel");
    auto *textBox = Find<QLineEdit>(tab, "textBox");
    textBox->setText(CopybookSampleText + QStringLiteral("天"));
    textBox->setText(CopybookSampleText);
    QCOMPARE(pageCountLabel->text(), QStringLiteral("共：7 页A4纸"));
    QVERIFY(previewHasInk(tab));
    typePage(tab, QStringLiteral("4"));
    QCOMPARE(tab.currentPage(), 4);
    Find<QComboBox>(tab, "rowsPerCharacterList")->setCurrentIndex(4); // "5行"
    QCOMPARE(pageCountLabel->text(), QStringLiteral("共：11 页A4纸"));
    QCOMPARE(tab.currentPage(), 1);
    QCOMPARE(Find<NumberBox>(tab, "pageField")->currentText(), QStringLiteral("1"));
    QCOMPARE(Find<UpDown>(tab, "pageArrows")->maximum(), 11);

    // An emptied text keeps what the page count and the preview showed.
    textBox->clear();
    QCOMPARE(pageCountLabel->text(), QStringLiteral("共：11 页A4纸"));
    QVERIFY(previewHasInk(tab));
}

void TestCopybookTab::pageFieldAndArrowsMoveThePage()
{
    CopybookTab tab(context());
    auto *pageField = Find<NumberBox>(tab, "pageField");
    auto *pageArrows = Find<UpDown>(tab, "pageArrows");
    QSignalSpy redraws(Find<CopybookPageView>(tab, "pageView"), &CopybookPageView::previewDrawn);
    // The first page typed works out the page count first.
    typePage(tab, QStringLiteral("3"));
    QCOMPARE(Find<QLabel>(tab, "pageCountLabel")->text(), QStringLiteral("共：7 页A4纸"));
    QCOMPARE(tab.currentPage(), 1);
    typePage(tab, QStringLiteral("3"));
    QCOMPARE(tab.currentPage(), 3);
    QVERIFY(redraws.count() > 0);
    pageArrows->upButton()->click();
    QCOMPARE(pageField->currentText(), QStringLiteral("4"));
    QCOMPARE(tab.currentPage(), 4);
    pageArrows->downButton()->click();
    pageArrows->downButton()->click();
    QCOMPARE(tab.currentPage(), 2);
    for (int i = 0; i < 10; ++i)
        pageArrows->upButton()->click();
    QCOMPARE(tab.currentPage(), 7);
    // The field takes the pages there are: "20" stops at its usable "2".
    typePage(tab, QStringLiteral("20"));
    QCOMPARE(tab.currentPage(), 2);
    // Letters never get in; the list offers every page.
    typePage(tab, QStringLiteral("a5"));
    QCOMPARE(pageField->currentText(), QStringLiteral("5"));
    QCOMPARE(tab.currentPage(), 5);
    QCOMPARE(pageField->count(), 7);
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
    auto *pageField = Find<NumberBox>(tab, "pageField");
    tab.show();
    tab.countPages();
    typePage(tab, QStringLiteral("2"));
    pageField->setFocus();
    pageField->lineEdit()->selectAll();
    ModalWatcher watcher;
    QTest::keyClicks(pageField->lineEdit(), typed);
    QCOMPARE(tab.currentPage(), kept);
    QVERIFY(watcher.texts.isEmpty()); // nothing while typing
    QTest::keyClick(pageField->lineEdit(), Qt::Key_Return);
    // One wording on both copybook tabs, with the pages there are.
    QTRY_COMPARE(watcher.texts, QStringList{QStringLiteral("“页码”必须是1到7之间的整数，请重新输入。")});
    QCOMPARE(pageField->currentText(), QString::number(kept));
    QCOMPARE(tab.currentPage(), kept);
    Find<QLineEdit>(tab, "textBox")->setFocus();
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
    auto *fontList = Find<FontList>(tab, "fontList");
    if (fontList->count() > 1)
        fontList->setCurrentIndex(1);
    QSignalSpy redrawn(Find<CopybookPageView>(tab, "pageView"), &CopybookPageView::previewDrawn);
    Find<QLineEdit>(tab, "horizontalOffsetField")->setText(text);
    QCOMPARE(redrawn.count() > 0, redraws);
    // A text that is no number never reaches the page as one.
    if (fontList->currentIndex() > 0 && !redraws && text != QStringLiteral("30.5"))
        QCOMPARE(tab.readSettings().offsetX, 0.0);
}

void TestCopybookTab::offsetKeyFilter()
{
    CopybookTab tab(context());
    auto *horizontalOffsetField = Find<QLineEdit>(tab, "horizontalOffsetField");
    horizontalOffsetField->clear();
    QTest::keyClicks(horizontalOffsetField, QStringLiteral("1-2.5.x"));
    QCOMPARE(horizontalOffsetField->text(), QStringLiteral("12.5"));
    horizontalOffsetField->setCursorPosition(0);
    QTest::keyClicks(horizontalOffsetField, QStringLiteral("-"));
    QCOMPARE(horizontalOffsetField->text(), QStringLiteral("-12.5"));
    horizontalOffsetField->setCursorPosition(0);
    QTest::keyClicks(horizontalOffsetField, QStringLiteral("-"));
    QCOMPARE(horizontalOffsetField->text(), QStringLiteral("-12.5"));
}

void TestCopybookTab::systemFontShowsTheOffsets()
{
    CopybookTab tab(context());
    auto *horizontalOffsetField = Find<QLineEdit>(tab, "horizontalOffsetField");
    auto *fontList = Find<FontList>(tab, "fontList");
    if (fontList->count() < 2)
        QSKIP("no Chinese system font installed");
    horizontalOffsetField->setText(QStringLiteral("5"));
    fontList->setCurrentIndex(1);
    QVERIFY(!Find<QGroupBox>(tab, "offsetGroup")->isHidden());
    QCOMPARE(horizontalOffsetField->text(), QStringLiteral("0"));
    horizontalOffsetField->setText(QStringLiteral("5"));
    Find<QLineEdit>(tab, "verticalOffsetField")->setText(QStringLiteral("-2"));
    CopybookSettings settings = tab.readSettings();
    QCOMPARE(settings.systemFamily, fontList->family(1));
    QCOMPARE(settings.offsetX, 5.0);
    QCOMPARE(settings.offsetY, -2.0);
    fontList->setCurrentIndex(0);
    QVERIFY(Find<QGroupBox>(tab, "offsetGroup")->isHidden());
    QCOMPARE(horizontalOffsetField->text(), QStringLiteral("0"));
    QCOMPARE(Find<QLineEdit>(tab, "verticalOffsetField")->text(), QStringLiteral("0"));
    settings = tab.readSettings();
    QVERIFY(settings.systemFamily.isEmpty());
}

// A lesson sentence typed key by key: the punctuation is left out of the
// blocks and the page count and named on one line; no box interrupts the typing.
void TestCopybookTab::lessonTextLeavesOutWhatHasNoStrokes()
{
    CopybookTab tab(context());
    auto *skippedLine = Find<QLabel>(tab, "skippedLine");
    auto *textBox = Find<QLineEdit>(tab, "textBox");
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    ModalWatcher watcher;
    textBox->clear();
    textBox->setFocus();
    typeKeys(textBox, QStringLiteral("春天来了，小草绿了。"));
    QTest::qWait(50);
    QCOMPARE(watcher.texts, QStringList());
    QCOMPARE(textBox->text(), QStringLiteral("春天来了，小草绿了。"));
    QCOMPARE(tab.readSettings().text, QStringLiteral("春天来了小草绿了"));
    QCOMPARE(Find<QLabel>(tab, "pageCountLabel")->text(), QStringLiteral("共：2 页A4纸")); // 8 characters × 3 rows
    QVERIFY(!skippedLine->isHidden());
    QCOMPARE(skippedLine->text(), QStringLiteral("已略过：，。"));
    QVERIFY(previewHasInk(tab));

    // Spaces, letters, digits and characters outside the set go the same way.
    textBox->setText(QStringLiteral("天 地a1龘"));
    QCOMPARE(skippedLine->text(), QStringLiteral("已略过：a1龘"));
    QCOMPARE(Find<QLabel>(tab, "pageCountLabel")->text(), QStringLiteral("共：1 页A4纸"));
    textBox->setText(QStringLiteral("天地"));
    QVERIFY(skippedLine->isHidden());
    QCOMPARE(watcher.texts, QStringList());
}

void TestCopybookTab::textOfNothingButPunctuationHasNoPages()
{
    CopybookTab tab(context());
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    Find<QLineEdit>(tab, "textBox")->setText(QStringLiteral("，。"));
    QCOMPARE(Find<QLabel>(tab, "pageCountLabel")->text(), QStringLiteral("共：0 页A4纸"));
    QCOMPARE(Find<QLabel>(tab, "skippedLine")->text(), QStringLiteral("已略过：，。"));
    QVERIFY(!previewHasInk(tab));
    for (QPushButton *button : {Find<QPushButton>(tab, "saveButton"), Find<QPushButton>(tab, "pdfButton"),
                                Find<QPushButton>(tab, "printButton")}) {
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
    auto *textBox = Find<QLineEdit>(tab, "textBox");
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    textBox->deselect();
    QTest::mouseClick(textBox, Qt::RightButton);
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(textBox, &menuAsked);
    QTest::qWait(20);
    QCOMPARE(textBox->selectedText(), textBox->text());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestCopybookTab::swatchesAndPageArrowsHaveNames()
{
    CopybookTab tab(context());
    auto name = [](QWidget *widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
    QCOMPARE(name(Find<ColourPanel>(tab, "modelColourPanel")), QStringLiteral("字颜色"));
    QCOMPARE(name(Find<ColourPanel>(tab, "tracingColourPanel")), QStringLiteral("描红色"));
    QCOMPARE(name(Find<ColourPanel>(tab, "frameColourPanel")), QStringLiteral("框颜色"));
    QCOMPARE(name(Find<UpDown>(tab, "pageArrows")->upButton()), QStringLiteral("下一页"));
    QCOMPARE(name(Find<UpDown>(tab, "pageArrows")->downButton()), QStringLiteral("上一页"));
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
    Find<QPushButton>(tab, "pdfButton")->click();
    QCOMPARE(offered, QStringLiteral("语文汉字字帖.pdf"));
}

void TestCopybookTab::previewStaysCentredAndTheWheelTurnsAPage()
{
    CopybookTab tab(context());
    auto *previewArea = Find<PagePreviewArea>(tab, "previewArea");
    tab.resize(1200, 700);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto centred = [&] {
        return Find<DisplayImage>(tab, "preview")->x()
               == (previewArea->viewport()->width() - Find<DisplayImage>(tab, "preview")->width()) / 2;
    };
    QTRY_VERIFY(centred());
    tab.resize(1000, 650);
    QTRY_VERIFY(centred());

    QScrollBar *bar = previewArea->verticalScrollBar();
    QVERIFY(bar->maximum() > bar->pageStep());
    QCOMPARE(bar->value(), 0);
    const QPoint inside = previewArea->viewport()->rect().center();
    QWheelEvent down(inside, previewArea->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(previewArea->viewport(), &down);
    QCOMPARE(bar->value(), bar->pageStep());
    QWheelEvent up(inside, previewArea->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(previewArea->viewport(), &up);
    QCOMPARE(bar->value(), 0);
    // A turn that no control of the tab takes reaches the tab: it pages the preview as well.
    QWheelEvent onTab(QPointF(1, 1), tab.mapToGlobal(QPoint(1, 1)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&tab, &onTab);
    QCOMPARE(bar->value(), bar->pageStep());
}

// 整页 shows the whole sheet in the scroll box, 页宽 its width, 100% the sheet
// at 96 dpi; Ctrl+wheel walks the three and Ctrl+0 goes back to 100%.
void TestCopybookTab::previewZoomsToThePageOrItsWidth()
{
    CopybookTab tab(context());
    auto *previewArea = Find<PagePreviewArea>(tab, "previewArea");
    auto *preview = Find<DisplayImage>(tab, "preview");
    auto *zoom = Find<QComboBox>(tab, "zoomList");
    tab.resize(1024, 600);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QCOMPARE(zoom->currentText(), QStringLiteral("100%"));
    QCOMPARE(preview->size(), QSize(794, 1123));
    QVERIFY(zoom->isVisible());
    const QRect zoomPlaced(zoom->mapTo(&tab, QPoint()), zoom->size());
    QVERIFY(tab.rect().contains(zoomPlaced));
    const auto inkRows = [&] {
        const QImage page = preview->picture();
        int rows = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) {
                    ++rows;
                    break;
                }
        return rows;
    };
    const int actualRows = inkRows();

    zoom->setCurrentIndex(zoom->findText(QStringLiteral("整页")));
    QVERIFY(preview->height() <= previewArea->viewport()->height());
    QVERIFY(preview->height() >= previewArea->viewport()->height() - 20);
    QVERIFY(std::abs(preview->width() * 1123.0 / 794 - preview->height()) <= 1.5);
    QCOMPARE(preview->picture().size(), preview->size() * preview->devicePixelRatioF());
    QVERIFY(inkRows() < actualRows); // the page drawn smaller, not cut
    QVERIFY(inkRows() > 0);

    const QPoint inside = previewArea->viewport()->rect().center();
    QWheelEvent larger(inside, previewArea->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(previewArea->viewport(), &larger);
    QCOMPARE(zoom->currentText(), QStringLiteral("页宽"));
    QTRY_VERIFY(std::abs(preview->width() - previewArea->viewport()->width()) <= 2);
    QTRY_VERIFY(!previewArea->horizontalScrollBar()->isVisible());

    Find<QLineEdit>(tab, "textBox")->setFocus();
    QTest::keyClick(Find<QLineEdit>(tab, "textBox"), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(zoom->currentText(), QStringLiteral("100%"));
    QCOMPARE(preview->size(), QSize(794, 1123));
}

void TestCopybookTab::saveWritesEveryPageAndKeepsThePage()
{
    CopybookTab tab(context());
    tab.countPages();
    typePage(tab, QStringLiteral("3"));
    Find<RadioGroup>(tab, "resolutionGroup")->setIndex(0);
    QTemporaryDir folder;
    LastFolder().clear();
    {
        ModalWatcher watcher(ChoosingPath(folder.path()));
        Find<QPushButton>(tab, "saveButton")->click();
        QCOMPARE(watcher.texts, (QStringList{QStringLiteral("QFileDialog"), QStringLiteral("保存完毕！")}));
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
    QCOMPARE(tab.currentPage(), 3);
    QCOMPARE(Find<NumberBox>(tab, "pageField")->currentText(), QStringLiteral("3"));
}

// A shorter job saved over a longer one leaves the longer one's last pages:
// they stay (nothing of the user's is deleted) and are named.
void TestCopybookTab::saveNamesThePagesItDidNotWrite()
{
    CopybookTab tab(context());
    Find<RadioGroup>(tab, "resolutionGroup")->setIndex(0);
    QTemporaryDir folder;
    for (const char *name : {"8.jpg", "9.jpg", "10.jpg", "12.jpg", "3.png"}) {
        QFile earlier(folder.filePath(name));
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
    }
    ModalWatcher watcher(ChoosingPath(folder.path()));
    Find<QPushButton>(tab, "saveButton")->click();
    QCOMPARE(watcher.texts, (QStringList{QStringLiteral("QFileDialog"),
                                         QStringLiteral("保存完毕！\n文件夹里还有不是这次保存的第3、8–10、12页。")}));
    QCOMPARE(EveryEntry(folder.path()).size(), 7 + 5);
}

void TestCopybookTab::cancelledFolderChoiceWritesNothing()
{
    CopybookTab tab(context());
    ModalWatcher watcher; // rejects the folder dialog
    Find<QPushButton>(tab, "saveButton")->click();
    QCOMPARE(watcher.texts, QStringList{QStringLiteral("QFileDialog")});
}

// A lesson of 100,000 characters is all practised (Qt's own limit of
// 32,767 cut it to a third without a word); a paste beyond what the box
// takes is cut at the limit and said so.
void TestCopybookTab::longTextsAreTakenWholeAndACutIsSaid()
{
    CopybookTab tab(context());
    auto *textBox = Find<QLineEdit>(tab, "textBox");
    textBox->setText(QString(100'000, QChar(0x5929)));
    QCOMPARE(textBox->text().size(), 100'000);
    QCOMPARE(Find<QLabel>(tab, "pageCountLabel")->text(), QStringLiteral("共：20000 页A4纸"));

    // A paste into a nearly full box: Qt's line edit copies the whole text once
    // per pasted character, so a short paste shows the cut as well as a long
    // one, without minutes of copying under the sanitizers.
    const int room = 10;
    textBox->setText(QChar(0x5929) + QString(MaxTextLength - room - 1, QChar(0x5730)));
    textBox->setCursorPosition(1);
    QApplication::clipboard()->setText(QString(100, QChar(0x4EBA)));
    ModalWatcher watcher;
    textBox->paste();
    QTRY_COMPARE(watcher.texts, QStringList{QStringLiteral("文字太长，只保留了前%1个字。").arg(MaxTextLength)});
    const QString text = textBox->text();
    QCOMPARE(text.size(), MaxTextLength);
    QCOMPARE(text.front(), QChar(0x5929)); // what was there stays; the paste's end goes
    QCOMPARE(text.back(), QChar(0x5730));
    QCOMPARE(text.count(QChar(0x4EBA)), room);
    QCOMPARE(text.mid(1, room), QString(room, QChar(0x4EBA)));
}

// The title takes as many characters as the command line's --title, and a
// paste beyond them is cut and said, not dropped without a word.
void TestCopybookTab::aLongTitleIsCutAndSaid()
{
    CopybookTab tab(context());
    Find<QCheckBox>(tab, "nameLineCheck")->setChecked(true);
    auto *titleBox = Find<QLineEdit>(tab, "titleBox");
    QApplication::clipboard()->setText(QString(MaxTitleLength + 20, QChar(0x8BFE)));
    ModalWatcher watcher;
    titleBox->paste();
    QTRY_COMPARE(watcher.texts, QStringList{QStringLiteral("文字太长，只保留了前%1个字。").arg(MaxTitleLength)});
    QCOMPARE(titleBox->text(), QString(MaxTitleLength, QChar(0x8BFE)));
}

// Each job writes its pages into a private folder of its own inside the work
// folder and reads them all before the print dialog opens: whatever happens
// to the files meanwhile (another copy of the program printing) changes
// nothing that is printed. The folder goes when the job ends.
void TestCopybookTab::printUsesAFolderOfItsOwnAndReadsThePagesFirst()
{
    QTemporaryDir work;
    QTemporaryDir out;
    AppContext &c = context();
    const QString keptWorkFolder = c.WorkFolder;
    c.WorkFolder = work.path() + QLatin1Char('/');
    CopybookTab tab(c);
    auto *printButton = Find<QPushButton>(tab, "printButton");
    Find<RadioGroup>(tab, "resolutionGroup")->setIndex(0);
    Find<QComboBox>(tab, "rowsPerCharacterList")->setCurrentIndex(14); // one character per page; the space is left out
    Find<QLineEdit>(tab, "textBox")->setText(QStringLiteral("天地 人"));
    typePage(tab, QStringLiteral("2"));
    QFile other(work.filePath(QStringLiteral("1.jpg"))); // an older version's, never touched
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("another job's page") > 0);
    other.close();
    const QString printed = out.filePath(QStringLiteral("printed.pdf"));
    bool disabledDuringJob = false;
    QStringList jobFolders;
    QFileDevice::Permissions jobPermissions;
    ModalWatcher watcher([&](QWidget *modal) {
        disabledDuringJob = !printButton->isEnabled() && !Find<QGroupBox>(tab, "saveGroup")->isEnabled();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->accept();
            return;
        }
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        if (!dialog)
            return;
        jobFolders = QDir(work.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (jobFolders.size() == 1) {
            const QString job = work.filePath(jobFolders.first());
            jobPermissions = QFile::permissions(job);
            // Another program empties the folder while the dialog is open.
            for (const QString &name : QDir(job).entryList(QDir::Files))
                QFile::remove(QDir(job).filePath(name));
        }
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        if (printers && fileName) {
            printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
            fileName->setText(printed);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    printButton->click();
    QCOMPARE(watcher.texts, QStringList{QStringLiteral("QPrintDialog")});
    QVERIFY(disabledDuringJob);
    QVERIFY(printButton->isEnabled() && Find<QGroupBox>(tab, "saveGroup")->isEnabled());
    QCOMPARE(jobFolders.size(), 1);
    QVERIFY(jobFolders.first().startsWith(QStringLiteral("job-")));
    QCOMPARE(jobPermissions & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(EveryEntry(work.path()), QStringList{QStringLiteral("1.jpg")});
    QCOMPARE(PdfPageCount(FileBytes(printed)), 3);
    QFile pdf(printed);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.readAll().count("/Subtype /Image"), 3); // one picture per sheet
    QCOMPARE(tab.currentPage(), 2);
    c.WorkFolder = keptWorkFolder;
}

// Printing to a file writes like every other writer: on a full disk the
// old PDF stays byte for byte and the reason is given; a pipe standing at
// the name is not replaced.
void TestCopybookTab::printingToAFileKeepsTheOldFileOnAFault()
{
    QTemporaryDir pages;
    const QString folder = pages.path() + QLatin1Char('/');
    CopybookSettings settings;
    settings.text = CopybookSampleText;
    PageFileJob job{7, folder, PictureType::Jpg, Resolution::Dpi96, CopybookPageDrawer(settings)};
    QCOMPARE(WritePageFiles(TestData().fonts, job, 2).written, 7);
    const QList<QByteArray> pictures = ReadPagePictureFiles(PageFilePaths(folder, 7, PictureType::Jpg));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("字帖.pdf"));
    const QByteArray old("%PDF-1.4 last week's copybook");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    file.close();
    const QString pipe = dir.filePath(QStringLiteral("pipe.pdf"));
    QVERIFY(MakeSpecialFile(SpecialFile::Fifo, pipe));

    QString error;
    for (const QString &target : {path, pipe}) {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPagePrinter(printer, QStringLiteral("语文汉字字帖"), 7);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        const FileSizeLimit fullDisk(4096);
        QVERIFY(!PrintPagePicturesOn(printer, pictures, &error));
        QVERIFY2(error.endsWith(target == path ? QStringLiteral("文件太大，超出了允许的大小")
                                               : QStringLiteral("这不是普通文件（是设备、管道或套接字），不能覆盖")),
                 qPrintable(error));
        QVERIFY(error.contains(target));
    }
    QCOMPARE(EveryEntry(dir.path()), (QStringList{QStringLiteral("pipe.pdf"), QStringLiteral("字帖.pdf")}));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(FileTypeAt(pipe), mode_t(S_IFIFO));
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
    QString error;

    const QString all = dir.filePath(QStringLiteral("all.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPagePrinter(printer, QStringLiteral("语文汉字字帖"), 7);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(all);
        QVERIFY2(PrintPagePicturesOn(printer, ReadPagePictureFiles(files), &error), qPrintable(error));
    }
    QCOMPARE(PdfPageCount(FileBytes(all)), 7);

    const QString range = dir.filePath(QStringLiteral("range.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPagePrinter(printer, QStringLiteral("语文汉字字帖"), 7);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(range);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 4);
        QVERIFY2(PrintPagePicturesOn(printer, ReadPagePictureFiles(files), &error), qPrintable(error));
    }
    QCOMPARE(PdfPageCount(FileBytes(range)), 3);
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
    faces << face(QStringLiteral("AR PL UKai TW"), ukai)
          << face(QStringLiteral("AR PL UKai CN"), ukai, QStringLiteral("文鼎PL中楷"))
          << face(QStringLiteral("AR PL UKai HK"), ukai) << face(QStringLiteral("AR PL UKai TW MBE"), ukai);
    faces << face(QStringLiteral("Source Han Serif JP"), QStringLiteral("/fonts/SourceHanSerifJP.otf"))
          << face(QStringLiteral("LXGW WenKai"), QStringLiteral("/fonts/LXGWWenKai.ttf"), QStringLiteral("霞鹜文楷"))
          << face(QStringLiteral("@SimSun"), QStringLiteral("/fonts/simsun-vertical.ttf"));
    QStringList chosen; // family = name shown, in the list's order
    for (const FontChoice &choice : ChooseSimplifiedChineseFonts(faces))
        chosen << choice.family + QStringLiteral(" = ") + choice.displayName;
    QCOMPARE(chosen,
             (QStringList{QStringLiteral("Noto Sans CJK SC = Noto Sans CJK SC"),
                          QStringLiteral("WenQuanYi Zen Hei = 文泉驿正黑"),
                          QStringLiteral("AR PL UKai CN = 文鼎PL中楷"), QStringLiteral("LXGW WenKai = 霞鹜文楷")}));
}

void TestCopybookTab::schoolPartsRecountAndRedrawAtOnce()
{
    CopybookTab tab(context());
    auto *nameLineCheck = Find<QCheckBox>(tab, "nameLineCheck");
    auto *orderRowCheck = Find<QCheckBox>(tab, "orderRowCheck");
    auto *preview = Find<DisplayImage>(tab, "preview");
    auto *titleBox = Find<QLineEdit>(tab, "titleBox");
    auto *strokeNamesCheck = Find<QCheckBox>(tab, "strokeNamesCheck");
    auto *pageCountLabel = Find<QLabel>(tab, "pageCountLabel");
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QCOMPARE(pageCountLabel->text(), QStringLiteral("共：7 页A4纸"));
    QVERIFY(!strokeNamesCheck->isEnabled());
    QVERIFY(!titleBox->isEnabled());
    const QImage plain = preview->picture().copy();

    // Each part is a click away and shows at once, with the page count it brings.
    const struct {
        QCheckBox *box;
        const char *pages;
    } parts[] = {{Find<QCheckBox>(tab, "pinyinCheck"), "10"}, {orderRowCheck, "9"}, {nameLineCheck, "8"}};
    for (const auto &part : parts) {
        part.box->click();
        QCOMPARE(pageCountLabel->text(), QStringLiteral("共：%1 页A4纸").arg(part.pages));
        QVERIFY(preview->picture() != plain);
        part.box->click();
        QCOMPARE(preview->picture(), plain);
    }

    orderRowCheck->click();
    QVERIFY(strokeNamesCheck->isEnabled());
    const QImage unnamed = preview->picture().copy();
    strokeNamesCheck->click();
    QVERIFY(preview->picture() != unnamed);
    QVERIFY(tab.readSettings().strokeNames);
    orderRowCheck->click();
    QVERIFY(!tab.readSettings().strokeNames); // the names belong to the order row

    // A title takes a row of its own only with the name line; typing it on keeps the page.
    nameLineCheck->click();
    QVERIFY(titleBox->isEnabled());
    typePage(tab, QStringLiteral("3"));
    QCOMPARE(tab.currentPage(), 3);
    typeKeys(titleBox, QStringLiteral("第一课"));
    QCOMPARE(tab.readSettings().title, QStringLiteral("第一课"));
    QCOMPARE(pageCountLabel->text(), QStringLiteral("共：8 页A4纸"));
    QCOMPARE(tab.currentPage(), 1); // the first key brought the title row: the pages were counted again
    typePage(tab, QStringLiteral("2"));
    QCOMPARE(tab.currentPage(), 2);
    const QImage titled = preview->picture().copy();
    typeKeys(titleBox, QStringLiteral("二"));
    QCOMPARE(tab.currentPage(), 2);
    QVERIFY(preview->picture() != titled);
    nameLineCheck->click();
    QCOMPARE(tab.readSettings().title, QString());

    // Words come from the spaces and punctuation of the text, the readings from its context.
    Find<QLineEdit>(tab, "textBox")->setText(QStringLiteral("银行，行走"));
    Find<QCheckBox>(tab, "wordsCheck")->click();
    Find<QCheckBox>(tab, "pinyinCheck")->click();
    const CopybookSettings settings = tab.readSettings();
    QVERIFY(settings.words && settings.pinyin);
    QCOMPARE(settings.wordLengths, (QList<int>{2, 2}));
    QCOMPARE(settings.readings, (QStringList{"yín", "háng", "xíng", "zǒu"}));
}

void TestCopybookTab::controlsFitA1024By600Screen()
{
    CopybookTab tab(context());
    QVERIFY2(tab.minimumSizeHint().width() <= 1024, qPrintable(QString::number(tab.minimumSizeHint().width())));
    Find<QLabel>(tab, "skippedLine")->setText(QStringLiteral("已略过：") + QString(200, QChar(u'，')));
    Find<QLabel>(tab, "skippedLine")->setVisible(true);
    QVERIFY2(tab.minimumSizeHint().width() <= 1024, qPrintable(QString::number(tab.minimumSizeHint().width())));
}

void TestCopybookTab::cardsAreAPageKindWithTheirOwnCount()
{
    CopybookTab tab(context());
    auto *pageKindList = Find<QComboBox>(tab, "pageKindList");
    auto *cardCountList = Find<QComboBox>(tab, "cardCountList");
    auto *preview = Find<DisplayImage>(tab, "preview");
    auto *pageCountLabel = Find<QLabel>(tab, "pageCountLabel");
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    const QImage sheet = preview->picture().copy();
    QVERIFY(!cardCountList->isEnabled());

    // The sample's 33 characters: 9 pages of four cards, 17 of two, 6 of six.
    pageKindList->setCurrentIndex(ChoiceIndex(CopybookPageKinds, CopybookPageKind::Cards));
    QVERIFY(cardCountList->isEnabled());
    QCOMPARE(pageCountLabel->text(), QStringLiteral("共：9 页A4纸"));
    QVERIFY(preview->picture() != sheet);
    QVERIFY(previewHasInk(tab));
    const QImage four = preview->picture().copy();
    for (const auto &[count, pages] : {std::pair{2, 17}, std::pair{6, 6}}) {
        cardCountList->setCurrentIndex(ChoiceIndex(CardCounts, count));
        QCOMPARE(pageCountLabel->text(), QStringLiteral("共：%1 页A4纸").arg(pages));
        QVERIFY(preview->picture() != four);
    }

    pageKindList->setCurrentIndex(ChoiceIndex(CopybookPageKinds, CopybookPageKind::Sheet));
    QVERIFY(!cardCountList->isEnabled());
    QCOMPARE(pageCountLabel->text(), QStringLiteral("共：7 页A4纸"));
    QCOMPARE(preview->picture(), sheet);
}

QINGHE_TEST(test_copybook_tab, TestCopybookTab, TestApplication::Widgets)
#include "test_copybook_tab.moc"

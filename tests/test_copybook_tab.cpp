#include "app/app_context.h"
#include "copybook/copybook_tab.h"
#include "copybook/page_files.h"
#include "copybook/page_preview_area.h"
#include "copybook/page_print_dialog.h"
#include "output/folder_chooser.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"
#include "widgets/display_image.h"
#include "widgets/font_list.h"
#include "widgets/number_box.h"
#include "widgets/radio_group.h"
#include "widgets/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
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
    const QImage &picture = tab.preview->picture();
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

// Types a page number over the page field's text, as a person does.
void typePage(CopybookTab &tab, const QString &page)
{
    tab.pageField->lineEdit()->selectAll();
    QTest::keyClicks(tab.pageField->lineEdit(), page);
}

} // namespace

class TestCopybookTab : public QObject {
    Q_OBJECT
private slots:
    void startsWithItsDefaultsAndDrawsNothing();
    void textAndRowsWorkOutThePageCount();
    void pageFieldAndArrowsMoveThePage();
    void pageFieldRefusesZeroAndHugeNumbersOnce_data();
    void pageFieldRefusesZeroAndHugeNumbersOnce();
    void offsetsRedrawOnlyForUsableValues_data();
    void offsetsRedrawOnlyForUsableValues();
    void offsetKeyFilter();
    void systemFontShowsTheOffsets();
    void spaceInTheTextIsReported();
    void previewStaysCentredAndTheWheelTurnsAPage();
    void saveWritesEveryPageAndKeepsThePage();
    void cancelledFolderChoiceWritesNothing();
    void printWritesTheJobAfterClearingTheLastOne();
    void printingToPdfGivesOneSheetPerPage();
    void fontListWritesEachNameInItsFont();
};

void TestCopybookTab::startsWithItsDefaultsAndDrawsNothing()
{
    CopybookTab tab(context());
    QCOMPARE(tab.textBox->text(), CopybookSampleText);
    QCOMPARE(tab.rowsPerCharacterList->currentText(), QStringLiteral("3行"));
    QCOMPARE(tab.rowsPerCharacterList->count(), 15);
    QCOMPARE(tab.tracingRowsList->currentText(), QStringLiteral("1行"));
    QCOMPARE(tab.tracingRowsList->count(), 16);
    QCOMPARE(tab.frameKindList->currentText(), QStringLiteral("田字格"));
    QCOMPARE(tab.frameLineStyleList->currentText(), QStringLiteral("外实里虚"));
    QVERIFY(tab.modelCheck->isChecked() && tab.pageNumbersCheck->isChecked());
    QVERIFY(!tab.pageLayoutGroup->isEnabled());
    QCOMPARE(tab.sidesGroup->index(), 0);
    QCOMPARE(tab.pictureTypeGroup->index(), 1);
    QCOMPARE(tab.resolutionGroup->index(), 1);
    QCOMPARE(tab.fontList->currentText(), QStringLiteral("楷体（默认）"));
    QVERIFY(tab.offsetGroup->isHidden());
    QVERIFY(tab.previewButton->isHidden());
    QCOMPARE(tab.pageCountLabel->text(), QString());
    QCOMPARE(tab.pageField->currentText(), QStringLiteral("1"));
    QCOMPARE(tab.preview->size(), QSize(794, 1123));
    QVERIFY(!previewHasInk(tab));
    const CopybookSettings settings = tab.readSettings();
    QCOMPARE(settings.modelColour, UserColour(0x000000));
    QCOMPARE(settings.tracingColour, UserColour(0xC0C0C0));
    QCOMPARE(settings.frameColour, UserColour(0x008080));
}

void TestCopybookTab::textAndRowsWorkOutThePageCount()
{
    CopybookTab tab(context());
    tab.textBox->setText(CopybookSampleText + QStringLiteral("天"));
    tab.textBox->setText(CopybookSampleText);
    QCOMPARE(tab.pageCountLabel->text(), QStringLiteral("共：7 页A4纸"));
    QVERIFY(previewHasInk(tab));
    typePage(tab, QStringLiteral("4"));
    QCOMPARE(tab.CopybookPage(), 4);
    tab.rowsPerCharacterList->setCurrentIndex(4); // "5行"
    QCOMPARE(tab.pageCountLabel->text(), QStringLiteral("共：11 页A4纸"));
    QCOMPARE(tab.CopybookPage(), 1);
    QCOMPARE(tab.pageField->currentText(), QStringLiteral("1"));
    QCOMPARE(tab.pageArrows->maximum(), 11);

    // An emptied text keeps what the page count and the preview showed.
    tab.textBox->clear();
    QCOMPARE(tab.pageCountLabel->text(), QStringLiteral("共：11 页A4纸"));
    QVERIFY(previewHasInk(tab));
}

void TestCopybookTab::pageFieldAndArrowsMoveThePage()
{
    CopybookTab tab(context());
    QSignalSpy redraws(tab.previewButton, &QPushButton::clicked);
    // The first page typed works out the page count first.
    typePage(tab, QStringLiteral("3"));
    QCOMPARE(tab.pageCountLabel->text(), QStringLiteral("共：7 页A4纸"));
    QCOMPARE(tab.CopybookPage(), 1);
    typePage(tab, QStringLiteral("3"));
    QCOMPARE(tab.CopybookPage(), 3);
    QVERIFY(redraws.count() > 0);
    tab.pageArrows->upButton()->click();
    QCOMPARE(tab.pageField->currentText(), QStringLiteral("4"));
    QCOMPARE(tab.CopybookPage(), 4);
    tab.pageArrows->downButton()->click();
    tab.pageArrows->downButton()->click();
    QCOMPARE(tab.CopybookPage(), 2);
    for (int i = 0; i < 10; ++i)
        tab.pageArrows->upButton()->click();
    QCOMPARE(tab.CopybookPage(), 7);
    // A page beyond the count may be typed; it shows only its number.
    typePage(tab, QStringLiteral("20"));
    QCOMPARE(tab.CopybookPage(), 20);
    // Letters never get in; the list offers every page.
    typePage(tab, QStringLiteral("a5"));
    QCOMPARE(tab.pageField->currentText(), QStringLiteral("5"));
    QCOMPARE(tab.CopybookPage(), 5);
    QCOMPARE(tab.pageField->count(), 7);
}

void TestCopybookTab::pageFieldRefusesZeroAndHugeNumbersOnce_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kept"); // the last good page typed on the way
    QTest::newRow("zero") << QStringLiteral("0") << 2;
    QTest::newRow("too large for an integer") << QStringLiteral("99999999999") << 999999999;
}

void TestCopybookTab::pageFieldRefusesZeroAndHugeNumbersOnce()
{
    QFETCH(QString, typed);
    QFETCH(int, kept);
    CopybookTab tab(context());
    tab.show();
    tab.RefreshCopybookPages();
    typePage(tab, QStringLiteral("2"));
    tab.pageField->setFocus();
    tab.pageField->lineEdit()->selectAll();
    ModalWatcher watcher;
    QTest::keyClicks(tab.pageField->lineEdit(), typed);
    QCOMPARE(tab.CopybookPage(), kept);
    QVERIFY(watcher.texts.isEmpty()); // nothing while typing
    QTest::keyClick(tab.pageField->lineEdit(), Qt::Key_Return);
    QTRY_COMPARE(watcher.texts, QStringList{tab.pageField->rangeMessage()});
    QVERIFY(watcher.texts.first().contains(QStringLiteral("2147483647")));
    QCOMPARE(tab.pageField->currentText(), QString::number(kept));
    QCOMPARE(tab.CopybookPage(), kept);
    tab.textBox->setFocus();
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
    if (tab.fontList->count() > 1)
        tab.fontList->setCurrentIndex(1);
    QSignalSpy redrawn(tab.previewButton, &QPushButton::clicked);
    tab.horizontalOffsetField->setText(text);
    QCOMPARE(redrawn.count() > 0, redraws);
    // A text that is no number never reaches the page as one.
    if (tab.fontList->currentIndex() > 0 && !redraws && text != QStringLiteral("30.5"))
        QCOMPARE(tab.readSettings().offsetX, 0.0);
}

void TestCopybookTab::offsetKeyFilter()
{
    CopybookTab tab(context());
    tab.horizontalOffsetField->clear();
    QTest::keyClicks(tab.horizontalOffsetField, QStringLiteral("1-2.5.x"));
    QCOMPARE(tab.horizontalOffsetField->text(), QStringLiteral("12.5"));
    tab.horizontalOffsetField->setCursorPosition(0);
    QTest::keyClicks(tab.horizontalOffsetField, QStringLiteral("-"));
    QCOMPARE(tab.horizontalOffsetField->text(), QStringLiteral("-12.5"));
    tab.horizontalOffsetField->setCursorPosition(0);
    QTest::keyClicks(tab.horizontalOffsetField, QStringLiteral("-"));
    QCOMPARE(tab.horizontalOffsetField->text(), QStringLiteral("-12.5"));
}

void TestCopybookTab::systemFontShowsTheOffsets()
{
    CopybookTab tab(context());
    if (tab.fontList->count() < 2)
        QSKIP("no Chinese system font installed");
    tab.horizontalOffsetField->setText(QStringLiteral("5"));
    tab.fontList->setCurrentIndex(1);
    QVERIFY(!tab.offsetGroup->isHidden());
    QCOMPARE(tab.horizontalOffsetField->text(), QStringLiteral("0"));
    tab.horizontalOffsetField->setText(QStringLiteral("5"));
    tab.verticalOffsetField->setText(QStringLiteral("-2"));
    CopybookSettings settings = tab.readSettings();
    QCOMPARE(settings.systemFamily, tab.fontList->itemText(1));
    QCOMPARE(settings.offsetX, 5.0);
    QCOMPARE(settings.offsetY, -2.0);
    tab.fontList->setCurrentIndex(0);
    QVERIFY(tab.offsetGroup->isHidden());
    QCOMPARE(tab.horizontalOffsetField->text(), QStringLiteral("0"));
    QCOMPARE(tab.verticalOffsetField->text(), QStringLiteral("0"));
    settings = tab.readSettings();
    QVERIFY(settings.systemFamily.isEmpty());
}

void TestCopybookTab::spaceInTheTextIsReported()
{
    CopybookTab tab(context());
    ModalWatcher watcher;
    tab.textBox->setText(QStringLiteral("天 地"));
    QTRY_COMPARE(watcher.texts, QStringList{QStringLiteral("暂时不能读取笔画数据！")});
    QVERIFY(previewHasInk(tab)); // the cells before the space stay
}

void TestCopybookTab::previewStaysCentredAndTheWheelTurnsAPage()
{
    CopybookTab tab(context());
    tab.resize(1200, 700);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto centred = [&] {
        return tab.preview->x() == (tab.previewScroll->viewport()->width() - tab.preview->width()) / 2;
    };
    QTRY_VERIFY(centred());
    tab.resize(1000, 650);
    QTRY_VERIFY(centred());

    QScrollBar *bar = tab.previewScroll->verticalScrollBar();
    QVERIFY(bar->maximum() > bar->pageStep());
    QCOMPARE(bar->value(), 0);
    const QPoint inside = tab.previewScroll->viewport()->rect().center();
    QWheelEvent down(inside, tab.previewScroll->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tab.previewScroll->viewport(), &down);
    QCOMPARE(bar->value(), bar->pageStep());
    QWheelEvent up(inside, tab.previewScroll->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tab.previewScroll->viewport(), &up);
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
    tab.resolutionGroup->setIndex(0);
    QTemporaryDir folder;
    LastFolder().clear();
    {
        ModalWatcher watcher(ChoosingPath(folder.path()));
        tab.saveButton->click();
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
    QCOMPARE(tab.pageField->currentText(), QStringLiteral("3"));
}

void TestCopybookTab::cancelledFolderChoiceWritesNothing()
{
    CopybookTab tab(context());
    ModalWatcher watcher; // rejects the folder dialog
    tab.saveButton->click();
    QCOMPARE(watcher.texts, QStringList{QStringLiteral("QFileDialog")});
}

void TestCopybookTab::printWritesTheJobAfterClearingTheLastOne()
{
    QTemporaryDir work;
    AppContext &c = context();
    const QString keptWorkFolder = c.WorkFolder;
    c.WorkFolder = work.path() + QLatin1Char('/');
    CopybookTab tab(c);
    tab.resolutionGroup->setIndex(0);
    tab.rowsPerCharacterList->setCurrentIndex(14); // one character per page: page 3 is the space
    tab.textBox->setText(QStringLiteral("天地 人"));
    typePage(tab, QStringLiteral("2"));
    {
        QFile stale(work.filePath(QStringLiteral("3.jpg")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("an earlier job's page");
    }
    bool disabledDuringJob = false;
    ModalWatcher watcher([&](QWidget *modal) {
        disabledDuringJob = !tab.printButton->isEnabled() && !tab.saveGroup->isEnabled();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->accept();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject(); // the print dialog: nothing is printed
    });
    tab.printButton->click();
    QCOMPARE(watcher.texts.size(), 2);
    QVERIFY(watcher.texts.first().contains(QStringLiteral("第3页")));
    QVERIFY(disabledDuringJob);
    QVERIFY(tab.printButton->isEnabled() && tab.saveGroup->isEnabled());
    QVERIFY(QFile::exists(work.filePath(QStringLiteral("1.jpg"))));
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("3.jpg"))));
    QCOMPARE(QImage(work.filePath(QStringLiteral("4.jpg"))).size(), QSize(794, 1123));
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
    QCOMPARE(FontList::DisplayFamily(0, list.itemText(0)), QStringLiteral("楷体"));
    QStyleOptionViewItem option;
    option.initFrom(list.view());
    QCOMPARE(list.itemDelegate()->sizeHint(option, list.model()->index(0, 0)).height(), FontList::ItemHeight);
    for (int i = 1; i < list.count(); ++i) {
        QVERIFY(!list.itemText(i).startsWith(QLatin1Char('@')));
        QCOMPARE(FontList::DisplayFamily(i, list.itemText(i)), list.itemText(i));
    }

    // Opened, the list is wide enough for every name in its own family.
    list.show();
    list.showPopup();
    for (int i = 0; i < list.count(); ++i) {
        const QFontMetrics metrics(QFont(FontList::DisplayFamily(i, list.itemText(i)), FontList::ListPointSize));
        QVERIFY2(list.view()->viewport()->width() >= metrics.horizontalAdvance(list.itemText(i)),
                 qPrintable(list.itemText(i)));
    }
    list.hidePopup();
}

QTEST_MAIN(TestCopybookTab)
#include "test_copybook_tab.moc"

#include "app/app_context.h"
#include "app/display_image.h"
#include "app/font_list.h"
#include "app/number_box.h"
#include "app/radio_group.h"
#include "app/text_length_limit.h"
#include "app/up_down.h"
#include "copybook/copybook_pages.h"
#include "copybook/copybook_tab.h"
#include "copybook/page_files.h"
#include "copybook/page_preview_area.h"
#include "copybook/page_print_dialog.h"
#include "output/folder_chooser.h"
#include "tests/fault_injection.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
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
    void saveNamesThePagesItDidNotWrite();
    void cancelledFolderChoiceWritesNothing();
    void longTextsAreTakenWholeAndACutIsSaid();
    void printUsesAFolderOfItsOwnAndReadsThePagesFirst();
    void printingToAFileKeepsTheOldFileOnAFault();
    void printingToPdfGivesOneSheetPerPage();
    void fontListWritesEachNameInItsFont();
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
    // A page beyond the count may be typed; it shows only its number.
    typePage(tab, QStringLiteral("20"));
    QCOMPARE(tab.CopybookPage(), 20);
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
    tab.edt4->setFocus();
    tab.edt4->lineEdit()->selectAll();
    ModalWatcher watcher;
    QTest::keyClicks(tab.edt4->lineEdit(), typed);
    QCOMPARE(tab.CopybookPage(), kept);
    QVERIFY(watcher.texts.isEmpty()); // nothing while typing
    QTest::keyClick(tab.edt4->lineEdit(), Qt::Key_Return);
    QTRY_COMPARE(watcher.texts, QStringList{tab.edt4->rangeMessage()});
    QVERIFY(watcher.texts.first().contains(QStringLiteral("2147483647")));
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
    QCOMPARE(settings.systemFamily, tab.cbb13->itemText(1));
    QCOMPARE(settings.offsetX, 5.0);
    QCOMPARE(settings.offsetY, -2.0);
    tab.cbb13->setCurrentIndex(0);
    QVERIFY(tab.grp6->isHidden());
    QCOMPARE(tab.edt6->text(), QStringLiteral("0"));
    QCOMPARE(tab.edt7->text(), QStringLiteral("0"));
    settings = tab.readSettings();
    QVERIFY(settings.systemFamily.isEmpty());
}

void TestCopybookTab::spaceInTheTextIsReported()
{
    CopybookTab tab(context());
    ModalWatcher watcher;
    tab.edt2->setText(QStringLiteral("天 地"));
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

// A shorter job saved over a longer one leaves the longer one's last pages:
// they stay (nothing of the user's is deleted) and are named.
void TestCopybookTab::saveNamesThePagesItDidNotWrite()
{
    CopybookTab tab(context());
    tab.rg7->setIndex(0);
    QTemporaryDir folder;
    for (const char *name : {"8.jpg", "9.jpg", "10.jpg", "12.jpg", "3.png"}) {
        QFile earlier(folder.filePath(name));
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
    }
    ModalWatcher watcher(ChoosingPath(folder.path()));
    tab.btn72->click();
    QCOMPARE(watcher.texts, (QStringList{QStringLiteral("QFileDialog"),
                                         QStringLiteral("保存完毕！\n文件夹里还有不是这次保存的第3、8–10、12页。")}));
    QCOMPARE(EveryEntry(folder.path()).size(), 7 + 5);
}

void TestCopybookTab::cancelledFolderChoiceWritesNothing()
{
    CopybookTab tab(context());
    ModalWatcher watcher; // rejects the folder dialog
    tab.btn72->click();
    QCOMPARE(watcher.texts, QStringList{QStringLiteral("QFileDialog")});
}

// A lesson of 100,000 characters is all practised (Qt's own limit of
// 32,767 cut it to a third without a word); a paste beyond what the box
// takes is cut at the limit and said so.
void TestCopybookTab::longTextsAreTakenWholeAndACutIsSaid()
{
    CopybookTab tab(context());
    tab.edt2->setText(QString(100'000, QChar(0x5929)));
    QCOMPARE(tab.edt2->text().size(), 100'000);
    QCOMPARE(tab.lbl24->text(), QStringLiteral("共：20000 页A4纸"));

    tab.edt2->setText(QStringLiteral("天地"));
    tab.edt2->setCursorPosition(1);
    QApplication::clipboard()->setText(QString(MaxTextLength, QChar(0x4EBA)));
    ModalWatcher watcher;
    tab.edt2->paste();
    QTRY_COMPARE(watcher.texts, QStringList{QStringLiteral("文字太长，只保留了前1000000个字。")});
    const QString text = tab.edt2->text();
    QCOMPARE(text.size(), MaxTextLength);
    QCOMPARE(text.front(), QChar(0x5929)); // what was there stays; the paste's end goes
    QCOMPARE(text.back(), QChar(0x5730));
    QCOMPARE(text.count(QChar(0x4EBA)), MaxTextLength - 2);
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
    tab.rg7->setIndex(0);
    tab.cbb9->setCurrentIndex(14); // one character per page: page 3 is the space
    tab.edt2->setText(QStringLiteral("天地 人"));
    typePage(tab, QStringLiteral("2"));
    QFile other(work.filePath(QStringLiteral("1.jpg"))); // an older version's, never touched
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("another job's page") > 0);
    other.close();
    const QString printed = out.filePath(QStringLiteral("printed.pdf"));
    bool disabledDuringJob = false;
    QStringList jobFolders;
    QFileDevice::Permissions jobPermissions;
    ModalWatcher watcher([&](QWidget *modal) {
        disabledDuringJob = !tab.btn76->isEnabled() && !tab.grp4->isEnabled();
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
    tab.btn76->click();
    QCOMPARE(watcher.texts.size(), 2);
    QVERIFY(watcher.texts.first().contains(QStringLiteral("第3页")));
    QVERIFY(disabledDuringJob);
    QVERIFY(tab.btn76->isEnabled() && tab.grp4->isEnabled());
    QCOMPARE(jobFolders.size(), 1);
    QVERIFY(jobFolders.first().startsWith(QStringLiteral("job-")));
    QCOMPARE(jobPermissions & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(EveryEntry(work.path()), QStringList{QStringLiteral("1.jpg")});
    QCOMPARE(pdfPageCount(printed), 4);
    QFile pdf(printed);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.readAll().count("/Subtype /Image"), 3); // the space's page is an empty sheet
    QCOMPARE(tab.CopybookPage(), 2);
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
    QCOMPARE(pdfPageCount(all), 7);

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

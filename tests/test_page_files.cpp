#include "copybook/copybook_pages.h"
#include "copybook/copybook_plan.h"
#include "pages/page_pdf.h"
#include "pages/page_printing.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include <QImageReader>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

CopybookSettings sampleSettings(const QString &text = CopybookSampleText, int rows = 3)
{
    CopybookSettings settings;
    settings.text = text;
    settings.rowsPerCharacter = rows;
    return settings;
}


// The fonts a PDF embeds, by the names it gives them, sorted.
QStringList pdfFontNames(const QByteArray &pdf)
{
    QStringList names;
    // A subset's name starts with six capitals and a plus.
    const QRegularExpression baseFont(QStringLiteral("/FontName /(?:[A-Z]{6}\\+)?([^\\s/]+)"));
    for (auto match = baseFont.globalMatch(QString::fromLatin1(pdf)); match.hasNext();)
        names << match.next().captured(1);
    names.sort();
    names.removeDuplicates();
    return names;
}

// The first pixel where two grey pages differ by more than rounding away from
// the ink's edges (where the first page's 5 × 5 neighbourhood is all one
// level); (-1, -1) when there is none. Two rasterisers spread the coverage of
// an edge's pixels differently, but a glyph in the wrong place, a hole where
// strokes overlap or a missing character shows inside the ink or the paper.
QPoint differenceAwayFromEdges(const QImage &expected, const QImage &actual)
{
    constexpr int Rounding = 8;
    constexpr int Reach = 2;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (std::abs(expected.constScanLine(y)[x] - actual.constScanLine(y)[x]) <= Rounding)
                continue;
            int low = 255;
            int high = 0;
            for (int ny = std::max(0, y - Reach); ny <= std::min(expected.height() - 1, y + Reach); ++ny) {
                for (int nx = std::max(0, x - Reach); nx <= std::min(expected.width() - 1, x + Reach); ++nx) {
                    low = std::min<int>(low, expected.constScanLine(ny)[nx]);
                    high = std::max<int>(high, expected.constScanLine(ny)[nx]);
                }
            }
            if (high - low <= Rounding)
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

int pdfImageCount(const QByteArray &pdf)
{
    return int(pdf.count("/Subtype /Image"));
}

// The page content streams of a PDF, inflated: Qt compresses them with Flate.
QList<QByteArray> pdfStreams(const QByteArray &pdf)
{
    QList<QByteArray> streams;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        const qsizetype begin = at + 7;
        if (at >= 3 && pdf.mid(at - 3, 3) == "end") {
            at = begin;
            continue;
        }
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0)
            break;
        QByteArray raw = pdf.mid(begin, end - begin);
        // qUncompress wants the inflated size first; a generous guess will do.
        QByteArray sized(4, '\0');
        qToBigEndian<quint32>(quint32(64u << 20), sized.data());
        const QByteArray inflated = qUncompress(sized + raw);
        streams << (inflated.isEmpty() ? raw : inflated);
        at = end;
    }
    return streams;
}

} // namespace

class TestPageFiles : public QObject {
    Q_OBJECT
private slots:
    void printingReadsA600DpiPage();
    void sheetSizes_data();
    void sheetSizes();
    void pageFilesAreA4AtTheirResolution_data();
    void pageFilesAreA4AtTheirResolution();
    void sampleTextGivesSevenPagesWithEitherWorkerCount();
    void pngPageKeepsATransparentBackground();
    void stoppedPageLeavesNoFileAndIsNamed();
    void unwritableFolderIsReported();
    void pdfIsCommittedOnlyWhenEveryPageWasDrawn();
    void printedPageOrder_data();
    void printedPageOrder();
    void pageNumbersAsRanges();
    void pdfHasOnePageOfVectorsPerCopybookPage();
    void printingGivesOneSheetPerPictureAndAnEmptyOneForAGap();
    void pdfWithEverySchoolPartHasItsPagesInVectors();
    void lessonPdfIsSmallTextThatLooksLikeItsPictures();
};

void TestPageFiles::printingReadsA600DpiPage()
{
    // Larger than the image reader allows by default: it must not print as an empty sheet.
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const PageFilesResult result = WriteCopybookPageFiles(TestData().fonts, sampleSettings(QStringLiteral("天"), 15),
                                                          folder, PictureType::Jpg, Resolution::Dpi600, 1);
    QCOMPARE(result.written, 1);
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    {
        QPdfWriter sheets(path);
        sheets.setPageMargins(QMarginsF(0, 0, 0, 0));
        QVERIFY(PrintPagePictures(sheets, ReadPagePictureFiles(PageFilePaths(folder, 1, PictureType::Jpg)), {1}));
    }
    QCOMPARE(pdfImageCount(FileBytes(path)), 1);
}

void TestPageFiles::sheetSizes_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QPoint>("numberOrigin");
    QTest::newRow("96") << int(Resolution::Dpi96) << QSize(794, 1123) << QPoint(550, 815);
    QTest::newRow("300") << int(Resolution::Dpi300) << QSize(2480, 3508) << QPoint(550, 814);
    QTest::newRow("600") << int(Resolution::Dpi600) << QSize(4961, 7016) << QPoint(550, 814);
}

void TestPageFiles::sheetSizes()
{
    QFETCH(int, resolution);
    QFETCH(QSize, pixels);
    QFETCH(QPoint, numberOrigin);
    QCOMPARE(A4PagePixels(Resolution(resolution)), pixels);
    const QSizeF points = A4PagePoints(Resolution(resolution));
    QCOMPARE(CopybookPageNumberOrigin(points.width(), points.height(), 1, false), numberOrigin);
}

void TestPageFiles::pageFilesAreA4AtTheirResolution_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("jpg 96") << int(PictureType::Jpg) << int(Resolution::Dpi96) << QSize(794, 1123);
    QTest::newRow("bmp 300") << int(PictureType::Bmp) << int(Resolution::Dpi300) << QSize(2480, 3508);
    QTest::newRow("png 600") << int(PictureType::Png) << int(Resolution::Dpi600) << QSize(4961, 7016);
}

void TestPageFiles::pageFilesAreA4AtTheirResolution()
{
    QFETCH(int, type);
    QFETCH(int, resolution);
    QFETCH(QSize, pixels);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const PageFilesResult result = WriteCopybookPageFiles(TestData().fonts, sampleSettings(QStringLiteral("天"), 15),
                                                          folder, PictureType(type), Resolution(resolution), 2);
    QCOMPARE(result.written, 1);
    QVERIFY(result.failures.isEmpty());
    const QString path = PageFilePath(folder, 1, PictureType(type));
    QVERIFY(path.endsWith(QStringLiteral("/1") + PictureExtension(PictureType(type))));
    QImageReader::setAllocationLimit(256); // a 600-dpi page takes 133 MB
    QImageReader reader(path);
    QCOMPARE(reader.size(), pixels);
    const QImage page = reader.read();
    QCOMPARE(qRound(page.dotsPerMeterX() * 0.0254), DotsPerInch(Resolution(resolution)));
    QCOMPARE(qRound(page.dotsPerMeterY() * 0.0254), DotsPerInch(Resolution(resolution)));
}

void TestPageFiles::sampleTextGivesSevenPagesWithEitherWorkerCount()
{
    QImage single;
    for (int threads : {1, 2}) {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const PageFilesResult result = WriteCopybookPageFiles(TestData().fonts, sampleSettings(), folder,
                                                              PictureType::Png, Resolution::Dpi96, threads);
        QCOMPARE(result.written, 7);
        QVERIFY(result.failures.isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 7);
        QVERIFY(QFile::exists(folder + QStringLiteral("7.png")));
        // Workers draw the same pages as one thread does.
        const QImage page = QImage(folder + QStringLiteral("4.png")).convertToFormat(QImage::Format_ARGB32);
        if (threads == 1)
            single = page;
        else
            QCOMPARE(page, single);
    }
}

void TestPageFiles::pngPageKeepsATransparentBackground()
{
    QString error;
    const DrawPageFunction draw = CopybookPageDrawer(sampleSettings());
    const QImage png = RenderPagePicture(TestFonts(), draw, 1, PictureType::Png, Resolution::Dpi96, &error);
    QCOMPARE(qAlpha(png.pixel(2, 2)), 0);
    const QImage jpg = RenderPagePicture(TestFonts(), draw, 1, PictureType::Jpg, Resolution::Dpi96, &error);
    QCOMPARE(jpg.pixel(2, 2), qRgb(255, 255, 255));
}

void TestPageFiles::stoppedPageLeavesNoFileAndIsNamed()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    // 15 rows: page 2 is the space alone. One worker draws page 3 on the
    // picture that page 2 stopped on.
    const CopybookSettings settings = sampleSettings(QStringLiteral("天 地"), 15);
    const PageFilesResult result =
        WriteCopybookPageFiles(TestData().fonts, settings, folder, PictureType::Png, Resolution::Dpi96, 1);
    QCOMPARE(result.written, 2);
    QCOMPARE(result.failures.size(), 1);
    QCOMPARE(result.failures.first().page, 2);
    QVERIFY(!QFile::exists(folder + QStringLiteral("2.png")));
    QCOMPARE(DescribePageFailures(result.failures), QStringLiteral("第2页：“ ”暂时不能读取笔画数据！"));
    QString error;
    const QImage fresh =
        RenderPagePicture(TestFonts(), CopybookPageDrawer(settings), 3, PictureType::Png, Resolution::Dpi96, &error);
    QCOMPARE(QImage(folder + QStringLiteral("3.png")).convertToFormat(QImage::Format_ARGB32),
             fresh.convertToFormat(QImage::Format_ARGB32));
}

void TestPageFiles::unwritableFolderIsReported()
{
    const PageFilesResult result =
        WriteCopybookPageFiles(TestData().fonts, sampleSettings(QStringLiteral("天地")),
                               QStringLiteral("/nonexistent-folder/"), PictureType::Jpg, Resolution::Dpi96, 1);
    QCOMPARE(result.written, 0);
    QCOMPARE(result.failures.size(), 1);
    QVERIFY(!result.failures.first().reason.isEmpty());
}

void TestPageFiles::pdfHasOnePageOfVectorsPerCopybookPage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("字帖.pdf"));
    QList<PageFailure> failures;
    QString error;
    QVERIFY2(WritePagePdf(path, TestFonts(), 7, CopybookPageDrawer(sampleSettings()), QStringLiteral("语文汉字字帖"),
                          &failures, &error),
             qPrintable(error));
    QVERIFY(failures.isEmpty());
    const QByteArray pdf = FileBytes(path);
    QCOMPARE(PdfPageCount(pdf), 7);
    QCOMPARE(pdfImageCount(pdf), 0);
    QVERIFY2(pdf.size() < 2'000'000, qPrintable(QString::number(pdf.size())));
    // The characters as text of the embedded stroke font, the grids as lines.
    bool hasText = false;
    bool hasLines = false;
    for (const QByteArray &stream : pdfStreams(pdf)) {
        hasText = hasText || (stream.contains("BT\n") && stream.contains(" Tf"));
        hasLines = hasLines || (stream.contains(" m\n") && stream.contains(" l\n") && stream.contains("\nS"));
    }
    QVERIFY(hasText);
    QVERIFY(hasLines);
    QCOMPARE(pdfFontNames(pdf), QStringList({QStringLiteral("AbcManuscript"), QStringLiteral("KESU-KaiTi-GB2312")}));
}

void TestPageFiles::printingGivesOneSheetPerPictureAndAnEmptyOneForAGap()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const PageFilesResult result =
        WriteCopybookPageFiles(TestData().fonts, sampleSettings(), folder, PictureType::Jpg, Resolution::Dpi96, 2);
    QCOMPARE(result.written, 7);
    QVERIFY(QFile::remove(folder + QStringLiteral("3.jpg")));
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    {
        QPdfWriter sheets(path);
        sheets.setPageSize(QPageSize(QPageSize::A4));
        sheets.setPageMargins(QMarginsF(0, 0, 0, 0));
        QVERIFY(PrintPagePictures(sheets, ReadPagePictureFiles(PageFilePaths(folder, 7, PictureType::Jpg)),
                                  {1, 2, 3, 4, 5, 6, 7}));
    }
    const QByteArray pdf = FileBytes(path);
    QCOMPARE(PdfPageCount(pdf), 7);
    QCOMPARE(pdfImageCount(pdf), 6);
}

// A copybook with a page that could not be drawn is no copybook: the old
// file stays byte for byte, and the pages are named.
void TestPageFiles::pdfIsCommittedOnlyWhenEveryPageWasDrawn()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("字帖.pdf"));
    const QByteArray old("%PDF-1.4 an earlier copybook");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    file.close();
    const DrawPageFunction complete = CopybookPageDrawer(sampleSettings());
    const DrawPageFunction stopsOnPages2And4 = [complete](QPainter &p, const StrokeFontSet &fonts, QSizeF sheet,
                                                          int page) {
        const QString drawn = complete(p, fonts, sheet, page);
        return page == 2 || page == 4 ? QStringLiteral("“，”暂时不能读取笔画数据！") : drawn;
    };
    QList<PageFailure> failures;
    QString error;
    QVERIFY(!WritePagePdf(path, TestFonts(), 7, stopsOnPages2And4, QStringLiteral("语文汉字字帖"), &failures, &error));
    QCOMPARE(error, QStringLiteral("有页面没能画完整"));
    QCOMPARE(DescribePageFailures(failures),
             QStringLiteral("第2页：“，”暂时不能读取笔画数据！\n第4页：“，”暂时不能读取笔画数据！"));
    QCOMPARE(FileBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("字帖.pdf")});

    QVERIFY2(WritePagePdf(path, TestFonts(), 7, complete, QStringLiteral("语文汉字字帖"), &failures, &error),
             qPrintable(error));
    QCOMPARE(PdfPageCount(FileBytes(path)), 7);
}

// The sheets a print dialog's choices give, in the order they come out.
void TestPageFiles::printedPageOrder_data()
{
    using Set = SheetChoices::PageSet;
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("pageSet");
    QTest::addColumn<bool>("lastPageFirst");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QList<int>>("sheets");
    QTest::newRow("all") << 4 << 1 << 0 << int(Set::All) << false << 1 << true << QList<int>{1, 2, 3, 4};
    QTest::newRow("last page first") << 4 << 1 << 0 << int(Set::All) << true << 1 << true << QList<int>{4, 3, 2, 1};
    QTest::newRow("range") << 7 << 2 << 4 << int(Set::All) << false << 1 << true << QList<int>{2, 3, 4};
    QTest::newRow("range past the end") << 5 << 4 << 9 << int(Set::All) << false << 1 << true << QList<int>{4, 5};
    QTest::newRow("odd") << 6 << 1 << 0 << int(Set::Odd) << false << 1 << true << QList<int>{1, 3, 5};
    QTest::newRow("even, last first") << 6 << 1 << 0 << int(Set::Even) << true << 1 << true << QList<int>{6, 4, 2};
    QTest::newRow("odd of a range from an even page")
        << 7 << 2 << 6 << int(Set::Odd) << false << 1 << true << QList<int>{3, 5};
    QTest::newRow("copies collated, last first")
        << 3 << 1 << 0 << int(Set::All) << true << 2 << true << QList<int>{3, 2, 1, 3, 2, 1};
    QTest::newRow("copies not collated") << 3 << 1 << 0 << int(Set::All) << false << 2 << false
                                         << QList<int>{1, 1, 2, 2, 3, 3};
    QTest::newRow("nothing left") << 3 << 2 << 2 << int(Set::Odd) << false << 1 << true << QList<int>{};
}

void TestPageFiles::printedPageOrder()
{
    QFETCH(int, pageCount);
    SheetChoices choices;
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, pageSet);
    QFETCH(bool, lastPageFirst);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(QList<int>, sheets);
    choices.fromPage = from;
    choices.toPage = to;
    choices.pageSet = SheetChoices::PageSet(pageSet);
    choices.lastPageFirst = lastPageFirst;
    choices.copies = copies;
    choices.collate = collate;
    QCOMPARE(PrintedPageOrder(pageCount, choices), sheets);
}

void TestPageFiles::pageNumbersAsRanges()
{
    QCOMPARE(DescribePageNumbers({12, 9, 10, 11, 1, 3, 5, 4}), QStringLiteral("1、3–5、9–12"));
    QCOMPARE(DescribePageNumbers({7}), QStringLiteral("7"));
    QCOMPARE(DescribePageNumbers({}), QString());
}


void TestPageFiles::pdfWithEverySchoolPartHasItsPagesInVectors()
{
    CopybookSettings settings = sampleSettings();
    settings.pinyin = settings.orderRow = settings.strokeNames = settings.nameLine = settings.words = true;
    settings.title = QStringLiteral("第一课");
    const int pages = CopybookPlan(settings).pageCount();
    QCOMPARE(pages, 13);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("拼音字帖.pdf"));
    QList<PageFailure> failures;
    QString error;
    QVERIFY2(WritePagePdf(path, TestFonts(), pages, CopybookPageDrawer(settings), QStringLiteral("语文汉字字帖"),
                          &failures, &error),
             qPrintable(error));
    const QByteArray pdf = FileBytes(path);
    QCOMPARE(PdfPageCount(pdf), pages);
    QCOMPARE(pdfImageCount(pdf), 0);
    // The characters, pinyin, names and title are text of the program's own
    // fonts, embedded; nothing else goes into the file.
    QCOMPARE(pdfFontNames(pdf), QStringList({QStringLiteral("AbcManuscript"), QStringLiteral("KESU-KaiTi-GB2312"),
                                             QStringLiteral("PinYinok")}));
}

void TestPageFiles::lessonPdfIsSmallTextThatLooksLikeItsPictures()
{
    const QString rasteriser = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString textReader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (rasteriser.isEmpty() || textReader.isEmpty())
        QSKIP("pdftoppm and pdftotext (poppler-utils) are not installed");
    CopybookSettings settings = sampleSettings(QStringLiteral("影子前后左右"));
    settings.pinyin = settings.orderRow = settings.strokeNames = settings.nameLine = true;
    const int pages = CopybookPlan(settings).pageCount();
    QCOMPARE(pages, 3);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("影子.pdf"));
    QList<PageFailure> failures;
    QString error;
    QVERIFY2(
        WritePagePdf(path, TestFonts(), pages, CopybookPageDrawer(settings), QStringLiteral("影子"), &failures, &error),
        qPrintable(error));
    // Outlines made it 605 kB; the printer's queue takes 150 kB at once.
    QVERIFY2(QFileInfo(path).size() <= 150'000, qPrintable(QString::number(QFileInfo(path).size())));

    QProcess reader;
    reader.start(textReader, {path, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30'000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    for (const QString &expected : {QStringLiteral("影"), QStringLiteral("右"), QStringLiteral("yǐng"),
                                    QStringLiteral("姓名"), QStringLiteral("横折")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in ") + text.left(200)));

    // Each page as poppler rasterises it at 150 dpi against the page drawn
    // as outlines by Qt at the same size: they may part only at the edges.
    constexpr int Dpi = 150;
    QProcess raster;
    raster.start(rasteriser, {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"), path,
                              dir.filePath(QStringLiteral("page"))});
    QVERIFY(raster.waitForFinished(60'000));
    const DrawPageFunction draw = CopybookPageDrawer(settings);
    for (int page = 1; page <= pages; ++page) {
        const QImage rasterised(dir.filePath(QStringLiteral("page-%1.pgm").arg(page)));
        QVERIFY(!rasterised.isNull());
        QImage outlines(rasterised.size(), QImage::Format_Grayscale8);
        outlines.fill(Qt::white);
        QPainter painter(&outlines);
        painter.scale(rasterised.width() / A4SheetPoints().width(), rasterised.height() / A4SheetPoints().height());
        QVERIFY(draw(painter, TestFonts(), A4SheetPoints(), page).isEmpty());
        painter.end();
        const QPoint away = differenceAwayFromEdges(outlines, rasterised.convertToFormat(QImage::Format_Grayscale8));
        QVERIFY2(away.x() < 0,
                 qPrintable(QStringLiteral("page %1 differs at %2, %3").arg(page).arg(away.x()).arg(away.y())));
    }
}

QINGHE_TEST(test_page_files, TestPageFiles, TestApplication::Widgets)
#include "test_page_files.moc"

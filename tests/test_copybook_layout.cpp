#include "copybook/copybook_layout.h"
#include "copybook/copybook_text.h"
#include "base/file_error.h"
#include "tests/preview_page.h"
#include "tests/test_support.h"
#include "widgets/simplified_chinese_fonts.h"
#include "tests/test_programs.h"

#include <QFontDatabase>
#include <QPainter>
#include <QtTest>

namespace {

using PreviewPage::Zoom;

enum class Ink { None, Model, Tracing };

CopybookSettings plainSettings(const QString &text, int R, int T, bool model)
{
    CopybookSettings settings = PreviewPage::ColouredSettings(text, R, T);
    settings.model = model;
    return settings;
}

PreviewPage::Drawn drawPage(const CopybookSettings &settings, int page)
{
    return PreviewPage::Draw(settings, page, QImage::Format_ARGB32);
}

bool isInk(QRgb pixel, Ink ink)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return ink == Ink::Model ? r > 200 && g < 60 && b < 60 : g > 200 && r < 60 && b < 60;
}

// The pixels of a rectangle given in points.
bool hasInk(const QImage &picture, QRect points, Ink ink)
{
    const QRect pixels(points.topLeft() * Zoom, points.size() * Zoom);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (isInk(picture.pixel(x, y), ink))
                return true;
    return false;
}

bool isWhite(const QImage &picture, QRect points)
{
    const QRect pixels(points.topLeft() * Zoom, points.size() * Zoom);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// Cell of page row k and column c (both from 1) at 96 pixels per inch.
QRect cell(int k, int c)
{
    const CopybookMetrics m = CopybookMetricsFor(At96, PreviewPage::Width, PreviewPage::Height);
    return QRect(m.left + (c - 1) * m.cellSide, m.top + (k - 1) * m.rowPitch(), m.cellSide, m.cellSide);
}

Ink inkOf(const QImage &picture, int k, int c)
{
    const QRect r = cell(k, c);
    if (hasInk(picture, r, Ink::Model))
        return Ink::Model;
    if (hasInk(picture, r, Ink::Tracing))
        return Ink::Tracing;
    return isWhite(picture, r) ? Ink::None : Ink(-1);
}

QRect inkBounds(const QImage &picture)
{
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The installed fonts the copybook's font list offers.
QStringList simplifiedChineseFamilies()
{
    QStringList families;
    for (const FontChoice &choice : ChooseSimplifiedChineseFonts(InstalledChineseFaces()))
        families << choice.family;
    return families;
}

QString chineseSystemFamily()
{
    const QStringList families = simplifiedChineseFamilies();
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

Q_DECLARE_METATYPE(CopybookPageSlice)

class TestCopybookLayout : public QObject {
    Q_OBJECT
private slots:
    void sampleTextIsSupported();
    void lessonTextKeepsOnlyCharactersWithStrokes_data();
    void lessonTextKeepsOnlyCharactersWithStrokes();
    void skippedCharactersAreNamedReadably();
    void pageCount_data();
    void pageCount();
    void pageSlice_data();
    void pageSlice();
    void metricsFollowScreenAndSheet();
    void pageNumberOrigin();
    void cellTable_data();
    void cellTable();
    void gridLiesOnWholePoints();
    void pageNumberStandsAtItsSide_data();
    void pageNumberStandsAtItsSide();
    void pageBeyondTheCountHasOnlyItsNumber();
    void spaceStopsThePage();
    void systemFontOffsetsMoveOnlyASystemFont();
    void systemFontSitsCentredInTheCell_data();
    void systemFontSitsCentredInTheCell();
    void overlappingStrokesStaySolid();
};

void TestCopybookLayout::sampleTextIsSupported()
{
    QCOMPARE(CopybookSampleText.size(), 33);
    for (QChar ch : CopybookSampleText)
        QVERIFY2(TestData().tables.isSupported(ch), qPrintable(QString(ch)));
}

void TestCopybookLayout::lessonTextKeepsOnlyCharactersWithStrokes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("practised");
    QTest::addColumn<QStringList>("skipped");
    QTest::newRow("lesson sentence") << QStringLiteral("春天来了，小草绿了。") << QStringLiteral("春天来了小草绿了")
                                     << QStringList{QStringLiteral("，"), QStringLiteral("。")};
    QTest::newRow("each skipped character once") << QStringLiteral("天，地，人。") << QStringLiteral("天地人")
                                                 << QStringList{QStringLiteral("，"), QStringLiteral("。")};
    QTest::newRow("spaces, letters and digits") << QStringLiteral("天 地 a1") << QStringLiteral("天地")
                                                << QStringList{QStringLiteral("a"), QStringLiteral("1")};
    // Spaces of any kind and line breaks only separate words.
    QTest::newRow("words with spaces") << QStringLiteral(" 小猫\u3000钓鱼\n天\t地 ") << QStringLiteral("小猫钓鱼天地")
                                       << QStringList{};
    // 龘 is no GB2312 character; 𠀀 (U+20000) lies beyond 16 bits and goes as one.
    QTest::newRow("unsupported Chinese characters") << QStringLiteral("龘天\U00020000") << QStringLiteral("天")
                                                    << QStringList{QStringLiteral("龘"), QStringLiteral("\U00020000")};
    QTest::newRow("nothing to practise") << QStringLiteral("，。") << QString()
                                         << QStringList{QStringLiteral("，"), QStringLiteral("。")};
    QTest::newRow("sample") << CopybookSampleText << CopybookSampleText << QStringList{};
}

void TestCopybookLayout::lessonTextKeepsOnlyCharactersWithStrokes()
{
    QFETCH(QString, text);
    QFETCH(QString, practised);
    QFETCH(QStringList, skipped);
    const CopybookText split = SplitCopybookText(text, TestData().tables);
    QCOMPARE(split.practised, practised);
    QCOMPARE(split.skipped, skipped);
}

void TestCopybookLayout::skippedCharactersAreNamedReadably()
{
    const QStringList skipped{QStringLiteral("，"), QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("a")};
    SetMessageLanguage(MessageLanguage::Chinese);
    QCOMPARE(SkippedCharacterNames(skipped), (QStringList{QStringLiteral("，"), QStringLiteral("空格"),
                                                          QStringLiteral("U+0009"), QStringLiteral("a")}));
    SetMessageLanguage(MessageLanguage::English);
    QCOMPARE(SkippedCharacterNames(skipped).at(1), QStringLiteral("space"));
    SetMessageLanguage(MessageLanguage::Chinese);
}

void TestCopybookLayout::pageCount_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::newRow("sample, 3 rows") << 33 << 3 << 7;
    QTest::newRow("sample, 1 row") << 33 << 1 << 3;
    QTest::newRow("sample, 5 rows") << 33 << 5 << 11;
    QTest::newRow("sample, 15 rows") << 33 << 15 << 33;
    QTest::newRow("one character fills a page") << 1 << 15 << 1;
    QTest::newRow("15 characters, 1 row") << 15 << 1 << 1;
    QTest::newRow("16 characters, 1 row") << 16 << 1 << 2;
    QTest::newRow("empty text") << 0 << 3 << 0;
}

void TestCopybookLayout::pageCount()
{
    QFETCH(int, length);
    QFETCH(int, rows);
    QFETCH(int, pages);
    QCOMPARE(CopybookPageCount(length, rows), pages);
}

void TestCopybookLayout::pageSlice_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("carried");
    QTest::newRow("R 3, page 1") << 3 << 1 << 0 << 5 << 0;
    QTest::newRow("R 3, page 2, nothing carried") << 3 << 2 << 5 << 10 << 0;
    QTest::newRow("R 4, page 1") << 4 << 1 << 0 << 4 << 0;
    QTest::newRow("R 4, page 2 continues character 3") << 4 << 2 << 3 << 8 << 3;
    QTest::newRow("R 2, page 1") << 2 << 1 << 0 << 8 << 0;
    QTest::newRow("R 2, page 2 continues character 7") << 2 << 2 << 7 << 15 << 1;
    QTest::newRow("R 15, page 2") << 15 << 2 << 1 << 2 << 0;
    QTest::newRow("R 3, last page") << 3 << 7 << 30 << 33 << 0;
    QTest::newRow("beyond the count") << 3 << 8 << 33 << 33 << 0;
}

void TestCopybookLayout::pageSlice()
{
    QFETCH(int, rows);
    QFETCH(int, page);
    QFETCH(int, first);
    QFETCH(int, end);
    QFETCH(int, carried);
    const CopybookPageSlice slice = CopybookPageSliceFor(33, rows, page);
    QCOMPARE(slice.first, first);
    QCOMPARE(slice.end, end);
    QCOMPARE(slice.carriedRows, carried);
}

void TestCopybookLayout::metricsFollowScreenAndSheet()
{
    const CopybookMetrics preview = CopybookMetricsFor(At96, PreviewPage::Width, PreviewPage::Height);
    QCOMPARE(preview.characterSize, 34);
    QCOMPARE(preview.cellSide, 44);
    QCOMPARE(preview.rowPitch(), 53);
    QCOMPARE(preview.left, 33);
    QCOMPARE(preview.top, 28);
    // A 300-dpi sheet is 595.2 × 841.92 points: same cells, top edge 27.
    const CopybookMetrics file = CopybookMetricsFor(At96, 2480 * 0.24, 3508 * 0.24);
    QCOMPARE(file.cellSide, 44);
    QCOMPARE(file.left, 33);
    QCOMPARE(file.top, 27);
    // A 120 pixels-per-inch screen: Trunc(46 × 0.6) = 27.
    QCOMPARE(
        CopybookMetricsFor(ScreenScale::fromPixelsPerInch(120), PreviewPage::Width, PreviewPage::Height).characterSize,
        27);
}

void TestCopybookLayout::pageNumberOrigin()
{
    QCOMPARE(CopybookPageNumberOrigin(PreviewPage::Width, PreviewPage::Height, 1, false), QPoint(550, 815));
    QCOMPARE(CopybookPageNumberOrigin(PreviewPage::Width, PreviewPage::Height, 2, false), QPoint(550, 815));
    QCOMPARE(CopybookPageNumberOrigin(PreviewPage::Width, PreviewPage::Height, 3, true), QPoint(550, 815));
    QCOMPARE(CopybookPageNumberOrigin(PreviewPage::Width, PreviewPage::Height, 2, true), QPoint(35, 815));
    QCOMPARE(CopybookPageNumberOrigin(2480 * 0.24, 3508 * 0.24, 1, false), QPoint(550, 814));
}

void TestCopybookLayout::cellTable_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("tracing");
    QTest::addColumn<bool>("model");
    QTest::addColumn<int>("page");
    // Page row, column and the ink expected there.
    QTest::addColumn<QList<QList<int>>>("cells");
    const int M = int(Ink::Model), T = int(Ink::Tracing), N = int(Ink::None);
    QTest::newRow("R 3, T 1, model") << 3 << 1 << true << 1
                                     << QList<QList<int>>{{1, 1, M}, {1, 2, T}, {1, 12, T}, {2, 1, N},
                                                          {3, 7, N}, {4, 1, M}, {4, 2, T},  {15, 12, N}};
    QTest::newRow("R 3, T 1, no model") << 3 << 1 << false << 1
                                        << QList<QList<int>>{{1, 1, T}, {1, 2, T}, {2, 1, N}, {4, 1, T}};
    QTest::newRow("R 3, T 0, model") << 3 << 0 << true << 1 << QList<QList<int>>{{1, 1, M}, {1, 2, N}, {4, 1, M}};
    QTest::newRow("R 3, T 0, no model: grid only")
        << 3 << 0 << false << 1 << QList<QList<int>>{{1, 1, N}, {1, 2, N}, {4, 1, N}};
    QTest::newRow("T above R: every row traces")
        << 2 << 5 << true << 1 << QList<QList<int>>{{1, 1, M}, {2, 1, T}, {2, 12, T}, {3, 1, M}};
    QTest::newRow("R 4, page 2: carried practice row")
        << 4 << 1 << true << 2
        << QList<QList<int>>{{1, 1, N}, {1, 2, N}, {2, 1, M}, {2, 2, T}, {3, 1, N}, {14, 1, M}, {15, 1, N}};
    QTest::newRow("R 4, T 4, page 2: carried tracing row")
        << 4 << 4 << true << 2 << QList<QList<int>>{{1, 1, T}, {1, 2, T}, {2, 1, M}};
    QTest::newRow("R 2, page 1: eighth cut after one row")
        << 2 << 1 << true << 1 << QList<QList<int>>{{15, 1, M}, {15, 2, T}};
    QTest::newRow("R 2, page 2: starts without a model")
        << 2 << 1 << true << 2 << QList<QList<int>>{{1, 1, N}, {2, 1, M}};
    QTest::newRow("R 15: one block fills the page")
        << 15 << 1 << true << 2 << QList<QList<int>>{{1, 1, M}, {2, 1, N}, {15, 12, N}};
}

void TestCopybookLayout::cellTable()
{
    QFETCH(int, rows);
    QFETCH(int, tracing);
    QFETCH(bool, model);
    QFETCH(int, page);
    QFETCH(QList<QList<int>>, cells);
    const PreviewPage::Drawn drawn = drawPage(plainSettings(CopybookSampleText, rows, tracing, model), page);
    QVERIFY(drawn.outcome.complete);
    for (const QList<int> &c : cells)
        QVERIFY2(inkOf(drawn.picture, c[0], c[1]) == Ink(c[2]),
                 qPrintable(QStringLiteral("row %1, column %2").arg(c[0]).arg(c[1])));
}

void TestCopybookLayout::gridLiesOnWholePoints()
{
    CopybookSettings settings = plainSettings(QStringLiteral("一二"), 1, 0, false);
    settings.frameKind = FrameKind::FieldGrid;
    settings.frameLineStyle = FrameLineStyle::AllSolid;
    const QImage picture = drawPage(settings, 1).picture;
    const QRgb blue = qRgb(0, 0, 255);
    // The first cell is (33, 28, 44): a 1-point line on a whole point covers
    // exactly the two pixels either side of it at two pixels per point.
    const int y = (28 + 5) * Zoom;
    QCOMPARE(picture.pixel(33 * Zoom - 1, y), blue);
    QCOMPARE(picture.pixel(33 * Zoom, y), blue);
    QCOMPARE(picture.pixel(33 * Zoom - 2, y), qRgb(255, 255, 255));
    QCOMPARE(picture.pixel(33 * Zoom + 1, y), qRgb(255, 255, 255));
    // Middle lines at Trunc((2 × 28 + 44) / 2) = 50 and Trunc((2 × 33 + 44) / 2) = 55.
    const int x = (33 + 5) * Zoom;
    QCOMPARE(picture.pixel(x, 50 * Zoom - 1), blue);
    QCOMPARE(picture.pixel(x, 50 * Zoom), blue);
    QCOMPARE(picture.pixel(x, 50 * Zoom + 1), qRgb(255, 255, 255));
    QCOMPARE(picture.pixel(55 * Zoom, y), blue);
    // The twelfth cell ends at 33 + 12 × 44 = 561; the next row starts at 28 + 53.
    QCOMPARE(picture.pixel(561 * Zoom, y), blue);
    QCOMPARE(picture.pixel(562 * Zoom, y), qRgb(255, 255, 255));
    QCOMPARE(picture.pixel(x, 81 * Zoom), blue);
}

void TestCopybookLayout::pageNumberStandsAtItsSide_data()
{
    QTest::addColumn<bool>("doubleSided");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("left");
    QTest::newRow("single sided, page 2") << false << 2 << 550;
    QTest::newRow("double sided, page 1") << true << 1 << 550;
    QTest::newRow("double sided, page 2") << true << 2 << 35;
}

void TestCopybookLayout::pageNumberStandsAtItsSide()
{
    QFETCH(bool, doubleSided);
    QFETCH(int, page);
    QFETCH(int, left);
    CopybookSettings settings = plainSettings(CopybookSampleText, 3, 0, false);
    settings.pageNumbers = true;
    settings.doubleSided = doubleSided;
    const QRect bounds = inkBounds(drawPage(settings, page).picture);
    // The digit's ink lies inside its 14-point box at (left, 815).
    QVERIFY2(bounds.left() >= left * Zoom && bounds.right() < (left + 14) * Zoom,
             qPrintable(QString::number(bounds.left())));
    QVERIFY(bounds.top() >= 815 * Zoom && bounds.bottom() < (815 + 20) * Zoom);
    settings.pageNumbers = false;
    QVERIFY(inkBounds(drawPage(settings, page).picture).isNull());
}

void TestCopybookLayout::pageBeyondTheCountHasOnlyItsNumber()
{
    CopybookSettings settings = plainSettings(CopybookSampleText, 3, 1, true);
    settings.frameKind = FrameKind::RiceGrid;
    settings.pageNumbers = true;
    const PreviewPage::Drawn drawn = drawPage(settings, 9);
    QVERIFY(drawn.outcome.complete);
    const QRect bounds = inkBounds(drawn.picture);
    QVERIFY(bounds.top() >= 815 * Zoom && bounds.left() >= 550 * Zoom);
}

void TestCopybookLayout::spaceStopsThePage()
{
    CopybookSettings settings = plainSettings(QStringLiteral("天 地"), 3, 1, true);
    settings.pageNumbers = true;
    const PreviewPage::Drawn drawn = drawPage(settings, 1);
    QVERIFY(!drawn.outcome.complete);
    QCOMPARE(drawn.outcome.stoppedAt, 1);
    QCOMPARE(inkOf(drawn.picture, 1, 1), Ink::Model);         // what came before stays
    QCOMPARE(inkOf(drawn.picture, 4, 1), Ink::None);          // nothing after the space
    QVERIFY(isWhite(drawn.picture, QRect(500, 800, 95, 40))); // no page number
}

void TestCopybookLayout::systemFontOffsetsMoveOnlyASystemFont()
{
    const QString family = chineseSystemFamily();
    if (family.isEmpty())
        QSKIP("no Chinese system font installed");
    CopybookSettings settings = plainSettings(QStringLiteral("田"), 1, 0, true);
    settings.systemFamily = family;
    const QRect still = inkBounds(drawPage(settings, 1).picture);
    QVERIFY(!still.isNull());
    settings.offsetX = 5;
    settings.offsetY = -3;
    QCOMPARE(inkBounds(drawPage(settings, 1).picture), still.translated(5 * Zoom, -3 * Zoom));

    CopybookSettings strokeFont = plainSettings(QStringLiteral("田"), 1, 0, true);
    const QImage unmoved = drawPage(strokeFont, 1).picture;
    strokeFont.offsetX = 5;
    strokeFont.offsetY = -3;
    QCOMPARE(drawPage(strokeFont, 1).picture, unmoved);
}

void TestCopybookLayout::systemFontSitsCentredInTheCell_data()
{
    QTest::addColumn<QString>("family");
    const QStringList families = simplifiedChineseFamilies();
    if (families.isEmpty())
        QSKIP("no Chinese system font installed");
    for (const QString &family : families)
        QTest::newRow(qPrintable(family)) << family;
}

// With the offsets at 0, a character that fills its font's em box (国, 永)
// stands in the middle of the cell, its foot well clear of the cell's bottom
// line; a font's line metrics used to set Noto's characters about 0.17 of a
// cell low.
void TestCopybookLayout::systemFontSitsCentredInTheCell()
{
    QFETCH(QString, family);
    const QRect c = cell(1, 1);
    for (const QString &ch : {QStringLiteral("国"), QStringLiteral("永")}) {
        CopybookSettings settings = plainSettings(ch, 1, 0, true);
        settings.systemFamily = family;
        const QRectF ink = QRectF(inkBounds(drawPage(settings, 1).picture)).adjusted(0, 0, 1, 1);
        const QRectF inPoints(ink.topLeft() / Zoom, ink.size() / Zoom);
        const QPointF off = inPoints.center() - QRectF(c).center();
        qInfo("%s %s: ink %.1f..%.1f x %.1f..%.1f in a cell %d..%d x %d..%d", qPrintable(family), qPrintable(ch),
              inPoints.left(), inPoints.right(), inPoints.top(), inPoints.bottom(), c.left(), c.left() + c.width(),
              c.top(), c.top() + c.height());
        QVERIFY2(qAbs(off.x()) <= 1.5 && qAbs(off.y()) <= 1.5,
                 qPrintable(QStringLiteral("%1 off the centre by %2, %3").arg(ch).arg(off.x()).arg(off.y())));
        QVERIFY(inPoints.bottom() <= c.top() + c.height() - 3);
        QVERIFY(inPoints.top() >= c.top() + 3);
    }
}

void TestCopybookLayout::overlappingStrokesStaySolid()
{
    // Where two strokes of 十 cross, filled one by one, the ink is solid: an
    // alternate fill of the whole outline would leave the crossing white.
    const PreviewPage::Drawn drawn = drawPage(plainSettings(QStringLiteral("十"), 1, 0, true), 1);
    const QRect c = cell(1, 1);
    const QPoint centre = c.center() * Zoom;
    int red = 0;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx)
            red += isInk(drawn.picture.pixel(centre + QPoint(dx, dy)), Ink::Model) ? 1 : 0;
    QVERIFY2(red > 60, qPrintable(QString::number(red)));
}

QINGHE_TEST(test_copybook_layout, TestCopybookLayout, TestApplication::Widgets)
#include "test_copybook_layout.moc"

#include "lettercopybook/letter_page_files.h"
#include "lettercopybook/letter_pages.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include <QPainter>
#include <QtTest>

namespace {

const QSizeF PreviewPoints(794 * 0.75, 1123 * 0.75);

// Pure colours so that every pixel tells what drew it.
LetterCopybookSettings pureColours(LetterCopybookSettings s = {})
{
    s.modelColour = RgbColour(0xFF0000);   // red
    s.tracingColour = RgbColour(0x0000FF); // blue
    s.lineColour = RgbColour(0x00FF00);    // green
    return s;
}

// The preview: 794 × 1123 pixels at 96 pixels per inch.
QImage previewPage(const LetterCopybookSettings &s, int page)
{
    QImage image(794, 1123, QImage::Format_ARGB32);
    image.fill(White);
    QPainter painter(&image);
    painter.scale(At96.PixelsPerPoint, At96.PixelsPerPoint);
    DrawLetterCopybookPage(painter, TestFonts(), s, page, PreviewPoints, LetterSurface::Preview, At96);
    return image;
}

QImage filePage(const LetterCopybookSettings &s, int page, Resolution resolution, PictureType type = PictureType::Jpg)
{
    QString error;
    const QImage image = RenderPagePicture(TestFonts(), LetterPageDrawer(s, At96), page, type, resolution, &error);
    if (image.isNull())
        qFatal("page picture: %s", qPrintable(error));
    return image;
}

enum class Ink { None, Model, Tracing, Mixed };

bool reddish(QRgb p)
{
    return qRed(p) > 128 && qGreen(p) < 100 && qBlue(p) < 100;
}
bool bluish(QRgb p)
{
    return qBlue(p) > 128 && qRed(p) < 100 && qGreen(p) < 100;
}

// What fills the rectangle (in points) of a page drawn at k pixels per point.
Ink inkIn(const QImage &image, QRectF points, qreal k)
{
    bool model = false;
    bool tracing = false;
    const QRect pixels = QRectF(points.topLeft() * k, points.bottomRight() * k).toAlignedRect() & image.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            model = model || reddish(image.pixel(x, y));
            tracing = tracing || bluish(image.pixel(x, y));
        }
    return model && tracing ? Ink::Mixed : model ? Ink::Model : tracing ? Ink::Tracing : Ink::None;
}

// Letter cell c of page row R (both from 0) at 96 ppi: pitch 37, rows 52 apart from (38, 33).
QRectF letterCell(int c, int row)
{
    return QRectF(38 + c * 37 + 1, 33 + row * 52 - 3, 35, 38);
}

// The ink of the first cell, a middle cell and the last cell of every page row.
QList<QList<Ink>> letterRows(const QImage &image)
{
    QList<QList<Ink>> rows;
    for (int row = 0; row < LetterRowsPerPage; ++row)
        rows << QList<Ink>{inkIn(image, letterCell(0, row), 4.0 / 3), inkIn(image, letterCell(6, row), 4.0 / 3),
                           inkIn(image, letterCell(13, row), 4.0 / 3)};
    return rows;
}

const QList<Ink> ModelRow{Ink::Model, Ink::Tracing, Ink::Tracing};
const QList<Ink> TracingRow{Ink::Tracing, Ink::Tracing, Ink::Tracing};
const QList<Ink> ModelOnlyRow{Ink::Model, Ink::None, Ink::None};
const QList<Ink> EmptyRow{Ink::None, Ink::None, Ink::None};

bool greenAt(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return qGreen(p) > 128 && qRed(p) < 100 && qBlue(p) < 100;
}

// Vertical extent (top, bottom) in points of the reddish ink in a rectangle.
QPair<qreal, qreal> inkRows(const QImage &image, QRectF points, qreal k)
{
    const QRect pixels = QRectF(points.topLeft() * k, points.bottomRight() * k).toAlignedRect();
    int top = -1;
    int bottom = -1;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (reddish(image.pixel(x, y))) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return {top / k, (bottom + 1) / k};
}

// The box in points of the reddish ink in a rectangle; empty when there is none.
QRectF inkBox(const QImage &image, QRectF points, qreal k)
{
    const QRect pixels = QRectF(points.topLeft() * k, points.bottomRight() * k).toAlignedRect() & image.rect();
    QRect box;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (reddish(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box.isNull() ? QRectF() : QRectF(QPointF(box.topLeft()) / k, QSizeF(box.size()) / k);
}

} // namespace

Q_DECLARE_METATYPE(LetterKind)

class TestLetterPages : public QObject {
    Q_OBJECT
private slots:
    void pageCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<LetterKind>("kind");
        QTest::addColumn<bool>("pairs");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        const QString alphabet = LetterCopybookSettings{}.text;
        QTest::newRow("default letters") << alphabet << LetterKind::Letters << false << 3 << 11;
        QTest::newRow("ten digits") << "0123456789" << LetterKind::Digits << false << 3 << 2;
        QTest::newRow("ten digits as pairs") << "0123456789" << LetterKind::Digits << true << 3 << 1;
        QTest::newRow("odd digits as pairs") << "12345" << LetterKind::Digits << true << 1 << 1;
        QTest::newRow("16 pairs and a lone digit") << QString(33, u'7') << LetterKind::Digits << true << 1 << 2;
        QTest::newRow("15 rows: a page each") << "ABCD" << LetterKind::Letters << false << 15 << 4;
        QTest::newRow("1 row: 15 a page") << QString(30, u'a') << LetterKind::Letters << false << 1 << 2;
        QTest::newRow("1 row: 16 need two") << QString(16, u'a') << LetterKind::Letters << false << 1 << 2;
        QTest::newRow("pairs ignored for letters") << "ABCDE" << LetterKind::Letters << true << 3 << 1;
        QTest::newRow("empty") << "" << LetterKind::Letters << false << 3 << 0;
    }
    void pageCount()
    {
        QFETCH(QString, text);
        QFETCH(LetterKind, kind);
        QFETCH(bool, pairs);
        QFETCH(int, rows);
        QFETCH(int, pages);
        LetterCopybookSettings s;
        s.text = text;
        s.kind = kind;
        s.digitPairs = pairs;
        s.rowsPerUnit = rows;
        QCOMPARE(LetterPageCount(s), pages);
    }

    void units()
    {
        QCOMPARE(LetterUnits("12345", LetterKind::Digits, true), QStringList({"12", "34", "5"}));
        QCOMPARE(LetterUnits("12345", LetterKind::Digits, false), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(LetterUnits("Ab", LetterKind::Letters, true), QStringList({"A", "b"}));
    }

    void inputFilter_data()
    {
        QTest::addColumn<LetterKind>("kind");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("refused");
        QTest::newRow("letters") << LetterKind::Letters << "AZaz" << QString("5@[`{ 中\x01\x16\x18\x03");
        QTest::newRow("digits") << LetterKind::Digits << "0189" << QString("aZ/: ５\x16");
    }
    void inputFilter()
    {
        QFETCH(LetterKind, kind);
        QFETCH(QString, accepted);
        QFETCH(QString, refused);
        for (QChar ch : accepted)
            QVERIFY2(IsLetterCopybookCharacter(ch, kind), qPrintable(QString(ch)));
        for (QChar ch : refused)
            QVERIFY2(!IsLetterCopybookCharacter(ch, kind), qPrintable(QString::number(ch.unicode())));
    }

    // r = 4 with "ABCDEFG": D runs over from page 1 (v = 3) into page 2.
    void blocksAcrossPages()
    {
        QList<LetterBlock> page1 = LetterPageBlocks(7, 4, 2, 1);
        QCOMPARE(page1.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(page1[i].unit, i);
            QCOMPARE(page1[i].rows, 4);
            QCOMPARE(page1[i].tracing, 2);
            QVERIFY(!page1[i].continued);
        }
        const QList<LetterBlock> page2 = LetterPageBlocks(7, 4, 2, 2);
        QCOMPARE(page2.size(), 4);
        QCOMPARE(page2[0].unit, 3);
        QVERIFY(page2[0].continued);
        QCOMPARE(page2[0].rows, 1);
        QCOMPARE(page2[0].tracing, 0);
        QCOMPARE(page2[3].unit, 6);
        QCOMPARE(LetterPageBlocks(7, 4, 4, 2)[0].tracing, 1);
        QCOMPARE(LetterPageBlocks(7, 4, 9, 1)[0].tracing, 4); // tracing never exceeds the rows
        QVERIFY(LetterPageBlocks(7, 4, 2, 3).isEmpty());
        QVERIFY(LetterPageBlocks(7, 4, 2, 0).isEmpty());
        QVERIFY(LetterPageBlocks(7, 4, 2, -1).isEmpty());
    }

    void metrics()
    {
        const LetterPageMetrics letters =
            LetterPageMetricsFor(LetterKind::Letters, PreviewPoints, LetterSurface::Preview, At96);
        QCOMPARE(letters.em, 27);
        QCOMPARE(letters.cellPitch, 37);
        QCOMPARE(letters.left, 38);
        QCOMPARE(letters.top, 33);
        QCOMPARE(letters.ruleRight, 557.5);
        QCOMPARE(QPointF(letters.left, letters.top) + letters.glyphOffset, QPointF(46, 29.8));
        QCOMPARE(letters.pageNumberOrigin, QPointF(545, 797));
        QCOMPARE(LetterPageMetricsFor(LetterKind::Letters, PreviewPoints, LetterSurface::File, At96).ruleRight, 552.5);

        const LetterPageMetrics digits =
            LetterPageMetricsFor(LetterKind::Digits, PreviewPoints, LetterSurface::Preview, At96);
        QCOMPARE(digits.em, 44);
        QCOMPARE(digits.cellPitch, 44);
        QCOMPARE(digits.left, 33);
        QCOMPARE(digits.top, 25);
        QCOMPARE(digits.rowPitch, 53);
        QCOMPARE(digits.top + 14 * digits.rowPitch + digits.em, 811);
        QCOMPARE(digits.pageNumberOrigin, QPointF(545, 812));

        // The em follows the screen, not the surface: 37 × 0.6 and 59 × 0.6 at 120 ppi.
        const ScreenScale at120 = ScreenScale::fromPixelsPerInch(120);
        QCOMPARE(LetterPageMetricsFor(LetterKind::Letters, PreviewPoints, LetterSurface::Preview, at120).em, 22);
        QCOMPARE(LetterPageMetricsFor(LetterKind::Digits, PreviewPoints, LetterSurface::Preview, at120).em, 35);
    }

    void rulesOnPixels()
    {
        const QImage page = previewPage(pureColours(), 1);
        // Row 1's rules at 33, 43, 53, 63 points and row 15's first at 761, each a point (4/3 pixel) wide.
        for (int y : {33, 43, 53, 63, 761})
            QVERIFY2(greenAt(page, 600, int(y * 4.0 / 3)), qPrintable(QString::number(y)));
        QVERIFY(!greenAt(page, 600, 50) && !greenAt(page, 600, 100));
        // From x = 38 (50.7 px) to 557.5 (743.3 px).
        QVERIFY(greenAt(page, 51, 44) && !greenAt(page, 49, 44));
        QVERIFY(greenAt(page, 742, 44) && !greenAt(page, 745, 44));
    }

    // At 96 dpi a page file is the preview with every rule ending 5 points (6.7 pixels) sooner.
    void fileRulesAreShorter()
    {
        const LetterCopybookSettings s = pureColours();
        const QImage preview = previewPage(s, 1);
        const QImage file = filePage(s, 1, Resolution::Dpi96).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(file.size(), preview.size());
        QVERIFY(greenAt(file, 735, 44) && !greenAt(file, 738, 44));
        QVERIFY(greenAt(preview, 738, 44));
        // Left of the shortened ends the pages agree up to the jpg's own blur; right of them only the preview has ink.
        qint64 differing = 0;
        for (int y = 0; y < 1123; ++y)
            for (int x = 0; x < 734; ++x) {
                const QRgb a = preview.pixel(x, y);
                const QRgb b = file.pixel(x, y);
                differing += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 120;
            }
        QCOMPARE(differing, 0);
    }

    void defaultFillTable()
    {
        const QList<QList<Ink>> rows = letterRows(previewPage(pureColours(), 1));
        for (int block = 0; block < 5; ++block) {
            QCOMPARE(rows[3 * block], ModelRow);
            QCOMPARE(rows[3 * block + 1], EmptyRow);
            QCOMPARE(rows[3 * block + 2], EmptyRow);
        }
    }

    void carriedRows_data()
    {
        QTest::addColumn<int>("tracing");
        QTest::addColumn<QList<Ink>>("continuedRow");
        QTest::newRow("t = 2: D's last row is bare") << 2 << EmptyRow;
        QTest::newRow("t = 4: D's last row is traced") << 4 << TracingRow;
    }
    void carriedRows()
    {
        QFETCH(int, tracing);
        QFETCH(QList<Ink>, continuedRow);
        LetterCopybookSettings s = pureColours();
        s.text = QStringLiteral("ABCDEFG");
        s.rowsPerUnit = 4;
        s.tracingRows = tracing;
        const QList<QList<Ink>> page1 = letterRows(previewPage(s, 1));
        for (int block = 0; block < 4; ++block)
            for (int row = 0; row < 4 && 4 * block + row < 15; ++row)
                QCOMPARE(page1[4 * block + row], row == 0 ? ModelRow : row < tracing ? TracingRow : EmptyRow);
        const QList<QList<Ink>> page2 = letterRows(previewPage(s, 2));
        QCOMPARE(page2[0], continuedRow);
        for (int block = 0; block < 3; ++block) // E, F, G from row 2
            for (int row = 0; row < 4; ++row)
                QCOMPARE(page2[1 + 4 * block + row], row == 0 ? ModelRow : row < tracing ? TracingRow : EmptyRow);
        QCOMPARE(page2[13], EmptyRow);
    }

    void modelSwitch_data()
    {
        QTest::addColumn<int>("tracing");
        QTest::addColumn<bool>("firstModel");
        QTest::addColumn<QList<Ink>>("row");
        QTest::newRow("t = 0, model on") << 0 << true << ModelOnlyRow;
        QTest::newRow("t = 0, model off") << 0 << false << EmptyRow;
        QTest::newRow("t = 1, model off") << 1 << false << TracingRow;
    }
    void modelSwitch()
    {
        QFETCH(int, tracing);
        QFETCH(bool, firstModel);
        QFETCH(QList<Ink>, row);
        LetterCopybookSettings s = pureColours();
        s.rowsPerUnit = 1;
        s.tracingRows = tracing;
        s.firstModel = firstModel;
        const QImage page = previewPage(s, 1);
        const QList<QList<Ink>> rows = letterRows(page);
        for (int k = 0; k < 15; ++k)
            QCOMPARE(rows[k], row);
        QVERIFY(greenAt(page, 600, 44)); // the rules are there in every case
    }

    void pageBeyondTextShowsOnlyItsNumber()
    {
        const LetterCopybookSettings s = pureColours();
        const QImage page = previewPage(s, 12);
        QVERIFY(!greenAt(page, 600, 44));
        QCOMPARE(letterRows(page)[0], EmptyRow);
        QCOMPARE(inkIn(page, QRectF(545, 797, 25, 20), 4.0 / 3), Ink::Model);
        LetterCopybookSettings unnumbered = s;
        unnumbered.pageNumbers = false;
        QCOMPARE(inkIn(previewPage(unnumbered, 1), QRectF(545, 797, 25, 20), 4.0 / 3), Ink::None);
    }

    // Digit cells touch (pitch 44) in rows 53 apart from (33, 25); only rows of a unit are framed.
    void digitPairs()
    {
        LetterCopybookSettings s = pureColours();
        s.kind = LetterKind::Digits;
        s.digitPairs = true;
        s.text = QStringLiteral("12345");
        s.rowsPerUnit = 1;
        const QImage page = previewPage(s, 1);
        const qreal k = 4.0 / 3;
        for (int row = 0; row < 3; ++row) {
            const int top = 25 + row * 53;
            QVERIFY2(greenAt(page, int((33 + 20) * k), int(top * k)), qPrintable(QString::number(row)));
            QVERIFY(greenAt(page, int(33 * k + 0.5), int((top + 10) * k)));            // left side, solid
            QVERIFY(greenAt(page, int((33 + 11 * 44 + 44) * k), int((top + 10) * k))); // right side of cell 11
            QCOMPARE(inkIn(page, QRectF(33 - 7, top, 44 + 7, 44), k), Ink::Model);
            QCOMPARE(inkIn(page, QRectF(33 + 44 + 5, top + 2, 30, 40), k), Ink::Tracing); // one tracing row each
        }
        QVERIFY(!greenAt(page, int(53 * k), int((25 + 3 * 53) * k))); // row 4 has no unit
        // The third block practises the lone 5: half as much ink as a pair.
        auto inkCount = [&](int row) {
            int n = 0;
            for (int y = int((25 + row * 53) * k); y < int((25 + row * 53 + 44) * k); ++y)
                for (int x = int(20 * k); x < int(77 * k); ++x)
                    n += reddish(page.pixel(x, y));
            return n;
        };
        QVERIFY(inkCount(2) > 0 && inkCount(2) < inkCount(0) * 2 / 3);
    }

    // A digit stands in the middle of its square cell across, a pair as one;
    // down, the digits' common height is centred on the cell's middle line
    // (y = 47 in row 1), so that every digit stands on one baseline. The
    // manuscript font's digits used to fill the left half of the cell.
    void digitsAreCentredInTheirCells_data()
    {
        QTest::addColumn<bool>("pairs");
        QTest::newRow("single") << false;
        QTest::newRow("pairs") << true;
    }
    void digitsAreCentredInTheirCells()
    {
        QFETCH(bool, pairs);
        LetterCopybookSettings s = pureColours();
        s.kind = LetterKind::Digits;
        s.digitPairs = pairs;
        s.text = QStringLiteral("0123456789");
        s.tracingRows = 0;
        s.rowsPerUnit = 1;
        const QImage page = filePage(s, 1, Resolution::Dpi300, PictureType::Png);
        const qreal k = 25.0 / 6;
        qreal top = 1e9;
        qreal bottom = -1e9;
        for (int row = 0; row < LetterUnitCount(s.text.size(), s.kind, pairs); ++row) {
            const QRectF cell(33, 25 + row * 53, 44, 44);
            const QRectF ink = inkBox(page, cell.adjusted(-20, -5, 20, 5), k);
            QVERIFY2(cell.contains(ink), qPrintable(QString::number(row)));
            QVERIFY2(qAbs(ink.center().x() - 55) <= 0.5,
                     qPrintable(QStringLiteral("row %1: centre %2").arg(row).arg(ink.center().x())));
            top = std::min(top, ink.top() - row * 53);
            bottom = std::max(bottom, ink.bottom() - row * 53);
        }
        QVERIFY2(qAbs((top + bottom) / 2 - 47) <= 0.5, qPrintable(QStringLiteral("%1..%2").arg(top).arg(bottom)));
    }

    void digitCentreLinesAreDashed()
    {
        LetterCopybookSettings s = pureColours();
        s.kind = LetterKind::Digits;
        s.text = QStringLiteral("1");
        s.firstModel = false;
        s.tracingRows = 0;
        const QImage page = filePage(s, 1, Resolution::Dpi600, PictureType::Png);
        const qreal k = 25.0 / 3;
        // ym = Trunc((2 × 25 + 44) / 2) = 47: dashes 3 points long with 1-point gaps from x = 33.
        const int y = int(47 * k);
        QVERIFY(greenAt(page, int(34.5 * k), y));
        QVERIFY(!greenAt(page, int(36.5 * k), y));
        QVERIFY(greenAt(page, int(38.5 * k), y));
        QVERIFY(greenAt(page, int(36.5 * k), int(25 * k + 2))); // the top side is solid
    }

    void pictureSizes_data()
    {
        QTest::addColumn<Resolution>("resolution");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("dpi");
        QTest::newRow("96") << Resolution::Dpi96 << QSize(794, 1123) << 96;
        QTest::newRow("300") << Resolution::Dpi300 << QSize(2480, 3508) << 300;
        QTest::newRow("600") << Resolution::Dpi600 << QSize(4961, 7016) << 600;
    }
    void pictureSizes()
    {
        QFETCH(Resolution, resolution);
        QFETCH(QSize, size);
        QFETCH(int, dpi);
        LetterCopybookSettings s = pureColours();
        s.text = QStringLiteral("Hx");
        const QImage page = filePage(s, 1, resolution, PictureType::Png);
        QCOMPARE(page.size(), size);
        QCOMPARE(qRound(page.dotsPerMeterX() * 0.0254), dpi);
        QCOMPARE(qAlpha(page.pixel(5, 5)), 0); // png: transparent around the drawing
        // The same layout in points at every resolution: rule row 1 at y = 33.
        QVERIFY(greenAt(page, int(300 * (dpi / 72.0)), int(33 * (dpi / 72.0) + 0.5)));
    }

    // With the glyph origin (8, −3.2) the manuscript font's lines must meet
    // the four rules (33, 43, 53, 63) within a point.
    void manuscriptFontMeetsTheRules()
    {
        LetterCopybookSettings s = pureColours();
        s.text = QStringLiteral("Hxg");
        s.rowsPerUnit = 1;
        s.tracingRows = 0;
        const QImage page = filePage(s, 1, Resolution::Dpi600, PictureType::Png);
        const qreal k = 25.0 / 3;
        const auto H = inkRows(page, QRectF(38, 20, 37, 50), k);
        const auto x = inkRows(page, QRectF(38, 20 + 52, 37, 50), k);
        const auto g = inkRows(page, QRectF(38, 20 + 104, 37, 50), k);
        qInfo("H %.2f..%.2f, x %.2f..%.2f, g %.2f..%.2f against rules 33 43 53 63", H.first, H.second, x.first - 52,
              x.second - 52, g.first - 104, g.second - 104);
        QVERIFY(qAbs(H.first - 33) <= 1);
        QVERIFY(qAbs(H.second - 53) <= 1);
        QVERIFY(qAbs(x.first - 52 - 43) <= 1);
        QVERIFY(qAbs(x.second - 52 - 53) <= 1);
        QVERIFY(qAbs(g.second - 104 - 63) <= 1);
    }
};

QINGHE_TEST(test_letter_pages, TestLetterPages, TestApplication::Widgets)
#include "test_letter_pages.moc"

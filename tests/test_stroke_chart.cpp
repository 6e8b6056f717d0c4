#include "export/stroke_picture.h"
#include "strokes/grid_stamps.h"
#include "strokes/practice_grid.h"
#include "strokes/stroke_chart.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include <QPainter>
#include <QtTest>

Q_DECLARE_METATYPE(PictureRequest)

namespace {


QImage whiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(White);
    return image;
}

// The grid drawn one unit per pixel, without smoothing, so every line lands on
// exact pixels.
QImage gridImage(FrameKind frameKind, FrameLineStyle lineStyle)
{
    QImage image = whiteImage(90, 90);
    QPainter painter(&image);
    QPen pen(Qt::black, 1.0);
    DrawPracticeGrid(painter, pen, 10, 7, 64, frameKind, lineStyle);
    return image;
}

bool ink(const QImage &image, int x, int y)
{
    return image.pixel(x, y) != White;
}

// On/off runs along a row from x0 to x1, e.g. "3-1-3-1..." collapsed into a string.
QString runs(const QImage &image, int y, int x0, int x1)
{
    QString pattern;
    for (int x = x0; x <= x1; ++x)
        pattern += ink(image, x, y) ? QLatin1Char('#') : QLatin1Char('.');
    return pattern;
}

// A point well inside one stroke and away from another.
QPointF interiorPoint(const QPainterPath &stroke, const QPainterPath &other)
{
    const QRectF box = stroke.boundingRect();
    for (qreal y = box.top(); y < box.bottom(); y += 1)
        for (qreal x = box.left(); x < box.right(); x += 1) {
            const QRectF around(x - 3, y - 3, 6, 6);
            if (stroke.contains(around) && !other.intersects(around.adjusted(-3, -3, 3, 3)))
                return around.center();
        }
    return {};
}

} // namespace

class TestStrokeChart : public QObject {
    Q_OBJECT
private slots:
    void gridGeometry()
    {
        const QImage grid = gridImage(FrameKind::FieldGrid, FrameLineStyle::AllSolid);
        // x 10, y 7, side 64: right 74, bottom 71, xmid 42, ymid 39.
        for (int y : {7, 39, 71})
            QVERIFY2(ink(grid, 30, y), qPrintable(QString::number(y)));
        for (int x : {10, 42, 74})
            QVERIFY2(ink(grid, x, 20), qPrintable(QString::number(x)));
        QVERIFY(!ink(grid, 30, 38) && !ink(grid, 30, 40) && !ink(grid, 41, 20) && !ink(grid, 43, 20));
        QVERIFY(!ink(grid, 30, 20)); // no diagonal in the field grid
        QVERIFY(!ink(grid, 75, 20) && !ink(grid, 30, 72));
    }

    void oddSideMiddleLineTruncates()
    {
        QImage image = whiteImage(90, 90);
        QPainter painter(&image);
        QPen pen(Qt::black, 1.0);
        DrawPracticeGrid(painter, pen, 10, 10, 65, FrameKind::FieldGrid, FrameLineStyle::AllSolid);
        QVERIFY(ink(image, 42, 30) && !ink(image, 43, 30)); // Trunc(85 / 2) = 42
    }

    void lineStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("outerDashed");
        QTest::addColumn<bool>("innerDashed");
        QTest::newRow("外实里虚") << int(FrameLineStyle::SolidOuterDashedInner) << false << true;
        QTest::newRow("外实里实") << int(FrameLineStyle::AllSolid) << false << false;
        QTest::newRow("外虚里虚") << int(FrameLineStyle::AllDashed) << true << true;
    }
    void lineStyles()
    {
        QFETCH(int, style);
        QFETCH(bool, outerDashed);
        QFETCH(bool, innerDashed);
        const QImage grid = gridImage(FrameKind::RiceGrid, FrameLineStyle(style));
        // Dashes are three pen widths long with gaps of one, starting at the line's first point.
        const QString dashed = QStringLiteral("###.###.###.###.");
        const QString solid = QStringLiteral("################");
        // The square is one figure filled as a path: aliased, its dashes land
        // half a pixel to the right of the lines' dashes.
        QCOMPARE(runs(grid, 7, 11, 26), outerDashed ? dashed : solid);  // top edge, drawn from the left
        QCOMPARE(runs(grid, 39, 10, 25), innerDashed ? dashed : solid); // middle line, from x to right
        QCOMPARE(ink(grid, 30, 27), true);                              // the diagonal passes (30, 27)
    }

    // Smoothed and magnified, as on a 300-dpi picture: the gap between two
    // dashes (one pen width) must stay open, whatever pen the caller passes.
    void dashGapsStayOpenWhenSmoothed()
    {
        QImage image = whiteImage(400, 400);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(4, 4);
        QPen pen(Qt::black, 1.0); // square ends by default
        DrawPracticeGrid(painter, pen, 10, 7, 64, FrameKind::FieldGrid, FrameLineStyle::SolidOuterDashedInner);
        painter.end();
        const int y = 39 * 4;                      // the middle line, 4 pixels wide
        QCOMPARE(image.pixel(46, y), 0xFF000000u); // inside the first dash, x 10..13
        QCOMPARE(image.pixel(54, y), White);       // the gap, x 13..14
        QCOMPARE(image.pixel(62, y), 0xFF000000u); // the second dash
    }

    void noFrameDrawsNothing()
    {
        for (int style : {0, 1, 2})
            for (int kind : {int(FrameKind::None), 7})
                QVERIFY(gridImage(FrameKind(kind), FrameLineStyle(style)) == whiteImage(90, 90));
    }

    // A grid stamped gives the pixels of the grid drawn: in the first picture
    // (drawn), the second (kept and copied) and later ones (copied), over
    // every setting its pixels depend on. Painters the stamps do not serve (a
    // device pixel ratio, no grid to keep) must draw it. Where the pixels
    // under a later grid are no longer the background (ink there, or the
    // neighbouring cell's grid on a shared edge), it must be drawn again.
    void stampedGridIsTheDrawnGrid_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("style");
        QTest::addColumn<uint>("colour");     // RRGGBB
        QTest::addColumn<uint>("background"); // QRgb
        QTest::addColumn<int>("side");        // points
        QTest::addColumn<double>("scale");    // pixels per point
        QTest::addColumn<QPointF>("offset");  // device pixels
        QTest::addColumn<double>("ratio");    // device pixel ratio
        QTest::addColumn<bool>("smooth");
        const QPointF whole(0, 0);
        // The chart's defaults at 300 dpi: 72 pixels give 56 points + 10.
        QTest::newRow("field, 外实里虚, 300 dpi")
            << int(FrameKind::FieldGrid) << int(FrameLineStyle::SolidOuterDashedInner) << 0x808000u << White << 66
            << 25.0 / 6 << whole << 1.0 << true;
        QTest::newRow("rice, 外实里实, 96 dpi") << int(FrameKind::RiceGrid) << int(FrameLineStyle::AllSolid)
                                                << 0x000000u << White << 64 << 4.0 / 3 << whole << 1.0 << true;
        QTest::newRow("rice, 外虚里虚, 600 dpi, red") << int(FrameKind::RiceGrid) << int(FrameLineStyle::AllDashed)
                                                      << 0xFF0000u << White << 40 << 25.0 / 3 << whole << 1.0 << true;
        QTest::newRow("field, odd side, quarter pixel")
            << int(FrameKind::FieldGrid) << int(FrameLineStyle::AllDashed) << 0xC0C0C0u << White << 65 << 25.0 / 6
            << QPointF(0.25, 0.75) << 1.0 << true;
        QTest::newRow("rice, half pixel, coloured sheet")
            << int(FrameKind::RiceGrid) << int(FrameLineStyle::SolidOuterDashedInner) << 0x996633u << 0xFFFFF0D0u << 71
            << 4.0 / 3 << QPointF(0.5, 0.5) << 1.0 << true;
        QTest::newRow("rice, transparent sheet")
            << int(FrameKind::RiceGrid) << int(FrameLineStyle::AllSolid) << 0x008000u << 0x00000000u << 30 << 25.0 / 6
            << QPointF(0.125, 0) << 1.0 << true;
        QTest::newRow("field, not smoothed") << int(FrameKind::FieldGrid) << int(FrameLineStyle::SolidOuterDashedInner)
                                             << 0x000000u << White << 64 << 1.0 << whole << 1.0 << false;
        QTest::newRow("field, one point") << int(FrameKind::FieldGrid) << int(FrameLineStyle::AllSolid) << 0x808000u
                                          << White << 11 << 25.0 / 6 << QPointF(0.4, 0.6) << 1.0 << true;
        QTest::newRow("rice, device pixel ratio 2")
            << int(FrameKind::RiceGrid) << int(FrameLineStyle::SolidOuterDashedInner) << 0x808000u << White << 66 << 1.0
            << whole << 2.0 << true;
        QTest::newRow("field, device pixel ratio 1.5")
            << int(FrameKind::FieldGrid) << int(FrameLineStyle::AllDashed) << 0x000000u << White << 66 << 4.0 / 3
            << QPointF(0.5, 0) << 1.5 << true;
        QTest::newRow("no frame") << int(FrameKind::None) << int(FrameLineStyle::AllSolid) << 0x000000u << White << 66
                                  << 25.0 / 6 << whole << 1.0 << true;
    }
    void stampedGridIsTheDrawnGrid()
    {
        QFETCH(int, kind);
        QFETCH(int, style);
        QFETCH(uint, colour);
        QFETCH(uint, background);
        QFETCH(int, side);
        QFETCH(double, scale);
        QFETCH(QPointF, offset);
        QFETCH(double, ratio);
        QFETCH(bool, smooth);
        // Two cells in a row that share their edge, as with 字横间距 0, and
        // a third apart; at (7, 5) points like a picture's first cell.
        const QList<QPoint> corners{{7, 5}, {7 + side, 5}, {7 + 3 * side, 5}};
        const QSize pixels(qCeil(((4 * side + 12) * scale + 2) * ratio), qCeil(((side + 10) * scale + 2) * ratio));
        // ink: a blot drawn in the second cell before its grid, touching the
        // middle lines.
        const auto picture = [&](bool stamped, bool ink) {
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(QColor::fromRgba(background));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, smooth);
            painter.setTransform(QTransform(scale, 0, 0, scale, offset.x() / ratio, offset.y() / ratio));
            if (ink)
                painter.fillRect(QRectF(corners[1].x() + side / 2.0 - 3, 5 + side / 2.0 - 3, 6, 6), Qt::black);
            for (const QPoint &corner : corners) {
                QPen pen = DrawingPen(RgbColour(colour), 1.0);
                if (stamped)
                    DrawPracticeGridStamped(painter, pen, corner.x(), corner.y(), side, FrameKind(kind),
                                            FrameLineStyle(style));
                else
                    DrawPracticeGrid(painter, pen, corner.x(), corner.y(), side, FrameKind(kind),
                                     FrameLineStyle(style));
            }
            return image;
        };
        const QImage drawn = picture(false, false);
        for (int pass = 0; pass < 4; ++pass)
            QVERIFY2(picture(true, false) == drawn, qPrintable(QStringLiteral("picture %1").arg(pass + 1)));
        QVERIFY(picture(true, true) == picture(false, true));
        QVERIFY(picture(true, false) == drawn);
        // The grid drawn over itself: its pixels are no longer the background.
        QImage twice = picture(true, false);
        QImage twiceDrawn = drawn;
        for (QImage *image : {&twice, &twiceDrawn}) {
            QPainter painter(image);
            painter.setRenderHint(QPainter::Antialiasing, smooth);
            painter.setTransform(QTransform(scale, 0, 0, scale, offset.x() / ratio, offset.y() / ratio));
            QPen pen = DrawingPen(RgbColour(colour), 1.0);
            if (image == &twice)
                DrawPracticeGridStamped(painter, pen, corners[2].x(), corners[2].y(), side, FrameKind(kind),
                                        FrameLineStyle(style));
            else
                DrawPracticeGrid(painter, pen, corners[2].x(), corners[2].y(), side, FrameKind(kind),
                                 FrameLineStyle(style));
        }
        QVERIFY(twice == twiceDrawn);
    }

    void metricsAt96Ppi()
    {
        const ChartMetrics m = ChartMetricsFor(StrokeChartSettings{}, At96);
        QCOMPARE(m.fsize, 54);
        QCOMPARE(m.cell, 64);
        QCOMPARE(m.hgap, 7);
        QCOMPARE(m.vgap, 7);
        QCOMPARE(m.margin, 7);
        QCOMPARE(ScreenScale::fromPixelsPerInch(120).PointsPerPixel * 72, 43.199999999999996);
        StrokeChartSettings s;
        s.characterSize = 50; // 50 × 0.6 is just below 30 in extended precision
        QCOMPARE(ChartMetricsFor(s, ScreenScale::fromPixelsPerInch(120)).fsize, 29);
    }

    void screenLayout_data()
    {
        QTest::addColumn<int>("strokes");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QSize>("visible");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("hbar");
        QTest::addColumn<bool>("vbar");
        QTest::newRow("one row, centred for 8") << 5 << 8 << QSize(986, 400) << QSize(986, 400) << 89 << false << false;
        QTest::newRow("9 strokes, panel taller")
            << 9 << 8 << QSize(986, 400) << QSize(986, 400) << 89 << false << false;
        QTest::newRow("9 strokes, two rows") << 9 << 8 << QSize(986, 150) << QSize(986, 206) << 89 << false << true;
        // (64 + 20) × 96/72 is 112 exactly, but 96/72 held as a double lies just below 4/3.
        QTest::newRow("one row taller than the panel")
            << 5 << 8 << QSize(986, 100) << QSize(986, 111) << 89 << false << true;
        // 50 cells cannot fit: left 10 and the image holds 50 cells + padding.
        QTest::newRow("row too wide") << 20 << 50 << QSize(986, 400)
                                      << QSize(int((64 * 20 + 19 * 7 + 20) * 4.0 / 3.0), 400) << 10 << true << false;
    }
    void screenLayout()
    {
        QFETCH(int, strokes);
        QFETCH(int, cols);
        QFETCH(QSize, visible);
        QFETCH(QSize, image);
        QFETCH(int, left);
        QFETCH(bool, hbar);
        QFETCH(bool, vbar);
        StrokeChartSettings s;
        s.cellsPerRow = cols;
        const ScreenChartLayout layout = LayoutScreenChart(ChartMetricsFor(s, At96), strokes, visible, At96);
        QCOMPARE(layout.imageSize, image);
        QCOMPARE(layout.left, left);
        QCOMPARE(layout.horizontalBar, hbar);
        QCOMPARE(layout.verticalBar, vbar);
    }

    // 丁: stroke 0 is the horizontal, stroke 1 the vertical hook. Each cell is
    // probed at a point of each stroke.
    void splitModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<QRgb>>("expected"); // cell0 horizontal, cell0 vertical, cell1 horizontal, cell1 vertical
        const QRgb main = 0xFF0000FF;
        const QRgb trace = 0xFFFF0000;
        QTest::newRow("跟随式") << int(SplitMode::Follow) << QList<QRgb>{main, White, White, main};
        QTest::newRow("笔画式") << int(SplitMode::Stroke) << QList<QRgb>{main, White, main, main};
        QTest::newRow("描红") << int(SplitMode::Trace) << QList<QRgb>{main, trace, main, main};
    }
    void splitModes()
    {
        QFETCH(int, mode);
        QFETCH(QList<QRgb>, expected);
        StrokeChartSettings s;
        s.characterSize = 200;
        s.frameKind = FrameKind::None;
        s.splitMode = SplitMode(mode);
        s.mainColour = RgbColour(0x0000FF);    // blue
        s.tracingColour = RgbColour(0xFF0000); // red
        const ChartMetrics m = ChartMetricsFor(s, ScreenScale::fromPixelsPerInch(72));
        QImage image = whiteImage(2 * m.hstep() + 20, m.cell + 20);
        QPainter painter(&image);
        QCOMPARE(DrawChartCells(painter, TestFonts(), QStringLiteral("丁"), m, 10, 10, s), 2);
        painter.end();

        int offsetX = 0;
        int offsetY = 0;
        CountStrokesAndCentre(TestFonts(), QStringLiteral("丁"), m.fsize, offsetX, offsetY);
        StrokeIterator strokes(CharacterPath(TestFonts(), StrokeFontName, QStringLiteral("丁"), m.fsize,
                                             QPointF(10 + offsetX, 10 + offsetY)));
        const QPointF horizontal = interiorPoint(strokes.stroke(0), strokes.stroke(1));
        const QPointF vertical = interiorPoint(strokes.stroke(1), strokes.stroke(0));
        const QList<QPointF> probes{horizontal, vertical, horizontal + QPointF(m.hstep(), 0),
                                    vertical + QPointF(m.hstep(), 0)};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(image.pixel(probes[i].toPoint()), expected[i]);
    }

    void outlineIsDrawnInEveryCellUnderTheStrokes()
    {
        StrokeChartSettings s;
        s.characterSize = 200;
        s.frameKind = FrameKind::None;
        s.splitMode = SplitMode::Follow;
        s.tracingColour = RgbColour(0xFF0000);
        const ChartMetrics m = ChartMetricsFor(s, ScreenScale::fromPixelsPerInch(72));
        const auto redPixels = [&](bool outline) {
            s.outline = outline;
            QImage image = whiteImage(m.hstep() + 20, m.cell + 20); // the first cell only
            QPainter painter(&image);
            DrawChartCells(painter, TestFonts(), QStringLiteral("丁"), m, 10, 10, s);
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < m.hstep(); ++x)
                    count += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 100;
            return count;
        };
        QCOMPARE(redPixels(false), 0);
        QVERIFY(redPixels(true) > 100); // the outline of the vertical hook is shown beside stroke 0
    }

    // The whole chart through the export and on a painter that must take the
    // plain way (its view transform on, window and viewport alike): the same
    // pixels for every split mode, frame kind, resolution and picture type, for
    // the first picture and for later ones, whose grids are copied; and drawn a
    // second time over itself, where the grids must be drawn again.
    void chartPictureIsTheSameEitherWay_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<PictureRequest>("request");
        PictureRequest request;
        QTest::newRow("defaults 罐") << QStringLiteral("罐") << request;
        request.type = PictureType::Png;
        request.chart.frameKind = FrameKind::RiceGrid;
        request.chart.frameLineStyle = FrameLineStyle::AllDashed;
        QTest::newRow("png rice grid 永") << QStringLiteral("永") << request;
        request.resolution = Resolution::Dpi96;
        request.chart.splitMode = SplitMode::Trace;
        request.chart.strokeNames = true;
        request.chart.cellsPerRow = 5;
        QTest::newRow("96 dpi trace names 爨") << QStringLiteral("爨") << request;
        request = PictureRequest();
        request.resolution = Resolution::Dpi600;
        request.chart.splitMode = SplitMode::Follow;
        request.chart.outline = true;
        request.chart.strokeNumbers = true;
        request.chart.horizontalGap = 0; // neighbouring grids share their pixels
        request.chart.characterSize = 50;
        QTest::newRow("600 dpi follow outline numbers no gap 鬣") << QStringLiteral("鬣") << request;
    }
    void chartPictureIsTheSameEitherWay()
    {
        QFETCH(QString, character);
        QFETCH(PictureRequest, request);
        QString error;
        const ChartMetrics metrics = ChartMetricsFor(request.chart, request.scale);
        const qreal k = qreal(PixelsPerPointAt(request.resolution));
        const QSize size = RenderStrokePicture(TestFonts(), character, request, &error).size();
        QVERIFY2(size.isValid(), qPrintable(error));
        const auto drawn = [&](bool plainly, int times) {
            QImage picture = NewPicture(size, request.type, request.resolution, &error);
            QPainter painter(&picture);
            painter.setViewTransformEnabled(plainly);
            painter.scale(k, k);
            for (int i = 0; i < times; ++i)
                DrawChartCells(painter, TestFonts(), character, metrics, metrics.margin, metrics.margin, request.chart);
            return picture;
        };
        const QImage plain = drawn(true, 1);
        for (int pass = 0; pass < 3; ++pass)
            QVERIFY2(RenderStrokePicture(TestFonts(), character, request, &error) == plain,
                     qPrintable(QString::number(pass)));
        QVERIFY(drawn(false, 2) == drawn(true, 2));
    }

    void missingCharacterDrawsNothing()
    {
        QImage image = whiteImage(100, 100);
        QPainter painter(&image);
        QCOMPARE(DrawChartCells(painter, TestFonts(), QStringLiteral("A"), ChartMetricsFor({}, At96), 7, 7, {}), 0);
        painter.end();
        QVERIFY(image == whiteImage(100, 100));
    }
};

QINGHE_TEST(test_stroke_chart, TestStrokeChart, TestApplication::Widgets)
#include "test_stroke_chart.moc"

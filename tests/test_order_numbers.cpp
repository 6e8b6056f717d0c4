#include "strokes/centre_lines.h"
#include "strokes/stroke_chart.h"
#include "strokes/stroke_number_marks.h"
#include "tests/test_programs.h"
#include "tests/test_support.h"

#include <QPainter>
#include <QtTest>
#include <cmath>

// "笔顺号": each stroke's number in a small circle at its start, in the
// chart's finished cell, no circle hiding another.

namespace {

StrokeChartSettings numberSettings(bool on, int size)
{
    StrokeChartSettings s;
    s.characterSize = size;
    s.cellsPerRow = 40;
    s.orderNumbers = on;
    return s;
}

struct Placed {
    ChartMetrics metrics;
    QPointF origin; // the em square's start in the cell
    int strokes = 0;
    QList<QPointF> centres;
    qreal radius = 0;
};

Placed placed(const QString &ch, int size)
{
    Placed p;
    p.metrics = ChartMetricsFor(numberSettings(true, size), ScreenScale::fromPixelsPerInch(96));
    int offsetX = 0;
    int offsetY = 0;
    p.strokes = CountStrokesAndCentre(TestFonts(), ch, p.metrics.fsize, offsetX, offsetY);
    p.origin = QPointF(offsetX, offsetY);
    p.centres = OrderNumberCentres(ch, p.metrics, p.origin, p.strokes);
    p.radius = StrokeNumberRadius(p.metrics.fsize);
    return p;
}

QImage numberedChart(const QString &ch, const StrokeChartSettings &s, const ChartMetrics &m, int strokes)
{
    QImage image(m.hstep() * strokes + 20, m.cell + 20, QImage::Format_ARGB32);
    image.fill(White);
    QPainter painter(&image);
    DrawChartCells(painter, TestFonts(), ch, m, 10, 10, s);
    return image;
}

} // namespace

class TestOrderNumbers : public QObject {
    Q_OBJECT
private slots:
    void circlesKeepApartInsideTheCell_data()
    {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<int>("size");
        for (const char *ch : {"鼎", "爨", "馨", "矗"})
            for (int size : {72, 200}) {
                const QString text = QString::fromUtf8(ch);
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(text).arg(size))) << text << size;
            }
    }
    void circlesKeepApartInsideTheCell()
    {
        QFETCH(QString, ch);
        QFETCH(int, size);
        const Placed p = placed(ch, size);
        QVERIFY(p.strokes > 10);
        QCOMPARE(p.centres.size(), p.strokes);
        for (qsizetype i = 0; i < p.centres.size(); ++i) {
            const QPointF c = p.centres.at(i);
            QVERIFY2(c.x() - p.radius >= 0 && c.y() - p.radius >= 0 && c.x() + p.radius <= p.metrics.cell
                         && c.y() + p.radius <= p.metrics.cell,
                     qPrintable(QStringLiteral("circle %1 leaves the cell").arg(i + 1)));
            for (qsizetype j = 0; j < i; ++j) {
                const QPointF d = c - p.centres.at(j);
                QVERIFY2(std::hypot(d.x(), d.y()) >= 2 * p.radius,
                         qPrintable(QStringLiteral("circles %1 and %2 overlap").arg(j + 1).arg(i + 1)));
            }
        }
    }

    // Stroke 1 of 十 is the 横: its circle sits at the 横's left end, on the stroke.
    void firstCircleOfShiIsAtTheLeftEndOfItsHeng()
    {
        const QString shi = QStringLiteral("十");
        const Placed p = placed(shi, 200);
        QCOMPARE(p.centres.size(), 2);
        StrokeIterator strokes(CharacterPath(TestFonts(), StrokeFontName, shi, p.metrics.fsize, p.origin));
        const QRectF heng = strokes.stroke(0).boundingRect();
        const QPointF first = p.centres.first();
        QVERIFY2(qAbs(first.x() - heng.left()) < 2 * p.radius, qPrintable(QString::number(first.x() - heng.left())));
        QVERIFY(first.y() > heng.top() - p.radius && first.y() < heng.bottom() + p.radius);
        // The 竖 starts above the 横's middle, well away from the first circle.
        QVERIFY(p.centres.at(1).x() > heng.center().x() - 2 * p.radius);
        QVERIFY(p.centres.at(1).y() < heng.top());
    }

    // With 笔顺号 on, the picture changes only inside the circles of the
    // finished cell; every circle is drawn there.
    void numbersChangeOnlyTheirCircles()
    {
        for (const QString ch : {QStringLiteral("十"), QStringLiteral("鼎")}) {
            const Placed p = placed(ch, 120);
            const QImage off = numberedChart(ch, numberSettings(false, 120), p.metrics, p.strokes);
            const QImage on = numberedChart(ch, numberSettings(true, 120), p.metrics, p.strokes);
            const QPointF lastCell(10 + (p.strokes - 1) * p.metrics.hstep(), 10);
            QList<int> changedNear(p.centres.size(), 0);
            for (int y = 0; y < off.height(); ++y)
                for (int x = 0; x < off.width(); ++x) {
                    if (off.pixel(x, y) == on.pixel(x, y))
                        continue;
                    bool inside = false;
                    for (qsizetype k = 0; k < p.centres.size(); ++k) {
                        const QPointF d = QPointF(x + 0.5, y + 0.5) - (lastCell + p.centres.at(k));
                        if (std::hypot(d.x(), d.y()) <= p.radius * 1.1 + 1) {
                            inside = true;
                            ++changedNear[k];
                        }
                    }
                    QVERIFY2(inside, qPrintable(QStringLiteral("%1: pixel %2,%3").arg(ch).arg(x).arg(y)));
                }
            for (qsizetype k = 0; k < changedNear.size(); ++k)
                QVERIFY2(changedNear.at(k) > 0,
                         qPrintable(QStringLiteral("%1: circle %2 not drawn").arg(ch).arg(k + 1)));
        }
    }

    // A crowded start moves along its stroke first, then beside it.
    void takenStartMovesAlongTheStroke()
    {
        const QList<StrokeLine> lines{{QPointF(100, 100), QPointF(900, 100)},
                                      {QPointF(100, 100), QPointF(900, 100)},
                                      {QPointF(100, 100), QPointF(100, 900)}};
        const QRectF cell(0, 0, 1024, 1024);
        const qreal r = 40;
        const QList<QPointF> c = PlaceStrokeNumbers(lines, QTransform(), cell, r);
        QCOMPARE(c.at(0), QPointF(100, 100));
        QCOMPARE(c.at(1).y(), 100.0);
        QVERIFY(c.at(1).x() >= 100 + 2 * r);
        QCOMPARE(c.at(2).x(), 100.0);
        QVERIFY(c.at(2).y() >= 100 + 2 * r);
    }
};

QINGHE_TEST(test_order_numbers, TestOrderNumbers, TestApplication::Widgets)
#include "test_order_numbers.moc"

#include "characterinfo/character_info.h"
#include "copybook/copybook_pages.h"
#include "pages/page_files.h"
#include "strokes/stroke_animation.h"
#include "strokes/stroke_chart.h"
#include "strokes/stroke_step.h"
#include "tests/test_programs.h"
#include "tests/test_support.h"

#include <QPainter>
#include <QtTest>

// 部首着色: the strokes of the school radical in their own colour in the
// chart, stroke by stroke and in the animation; everything else as before.

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;

StrokeChartSettings radicalSettings(bool on)
{
    StrokeChartSettings s;
    s.characterSize = 160;
    s.frameKind = FrameKind::None;
    s.mainColour = RgbColour(0x0000FF);
    s.radicalColoured = on;
    s.radicalColour = RgbColour(0xFF0000);
    return s;
}

QImage whiteImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(White);
    return image;
}

// Where the strokes `which` (or the others) of ch, placed at origin, leave ink:
// their fill grown by two pixels for the smoothed edges.
QImage strokeMask(QSize size, const QString &ch, int fsize, QPointF origin, const QList<int> &which, bool others)
{
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    StrokeIterator strokes(CharacterPath(TestFonts(), StrokeFontName, ch, fsize, origin));
    for (int k = 0; k < strokes.count(); ++k) {
        if (which.contains(k) == others)
            continue;
        const QPainterPath stroke = strokes.stroke(k);
        painter.fillPath(stroke, Qt::black);
        painter.strokePath(stroke, QPen(Qt::black, 4));
    }
    return mask;
}

bool near(QRgb pixel, QRgb colour)
{
    return qAbs(qRed(pixel) - qRed(colour)) < 8 && qAbs(qGreen(pixel) - qGreen(colour)) < 8
           && qAbs(qBlue(pixel) - qBlue(colour)) < 8;
}

struct Inks {
    int radical = 0;   // pixels in the radical colour
    int main = 0;      // pixels in the main colour
    QString misplaced; // the first pixel of a colour off its strokes
};

// The pure red and pure blue pixels of image in area, and whether each lies
// on the strokes of its colour.
Inks countInks(const QImage &image, QRect area, const QString &ch, int fsize, QPointF origin, const QList<int> &radical)
{
    const QImage onRadical = strokeMask(image.size(), ch, fsize, origin, radical, false);
    const QImage onOthers = strokeMask(image.size(), ch, fsize, origin, radical, true);
    Inks inks;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool red = near(pixel, Red);
            const bool blue = near(pixel, Blue);
            inks.radical += red;
            inks.main += blue;
            const QImage *allowed = red ? &onRadical : blue ? &onOthers : nullptr;
            if (allowed && qAlpha(allowed->pixel(x, y)) == 0 && inks.misplaced.isEmpty())
                inks.misplaced = QStringLiteral("%1 at %2,%3").arg(red ? "red" : "blue").arg(x).arg(y);
        }
    return inks;
}

QImage chartImage(const QString &ch, const StrokeChartSettings &s, ChartMetrics &m)
{
    m = ChartMetricsFor(s, ScreenScale::fromPixelsPerInch(72));
    QImage image = whiteImage(QSize(m.cols * m.hstep() + 20, m.cell + 20));
    QPainter painter(&image);
    DrawChartCells(painter, TestFonts(), ch, m, 10, 10, s);
    return image;
}

} // namespace

class TestRadicalColour : public QObject {
    Q_OBJECT
private slots:
    // The shipped table: the radical's strokes in the corrected writing order
    // (囗 of 国 is its first two strokes and its last), none for a character
    // that is its own radical or one the sources cannot place.
    void radicalStrokesOfTheTable_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QList<int>>("strokes");
        QTest::newRow("好 女") << QStringLiteral("好") << QList<int>{0, 1, 2};
        QTest::newRow("国 囗") << QStringLiteral("国") << QList<int>{0, 1, 7};
        QTest::newRow("想 心") << QStringLiteral("想") << QList<int>{9, 10, 11, 12};
        QTest::newRow("河 氵") << QStringLiteral("河") << QList<int>{0, 1, 2};
        QTest::newRow("一 its own radical") << QStringLiteral("一") << QList<int>{};
        QTest::newRow("同 not placed") << QStringLiteral("同") << QList<int>{};
    }
    void radicalStrokesOfTheTable()
    {
        QFETCH(QString, character);
        QFETCH(QList<int>, strokes);
        const CharacterInfo *info = CharacterInfoTable::embedded().find(character);
        QVERIFY(info);
        QCOMPARE(info->radicalStrokes, strokes);
    }

    // A line that names a stroke the character does not have, or no number,
    // colours nothing rather than the wrong strokes.
    void linesThatDoNotFitAreIgnored()
    {
        const QByteArray characters = "好\t6\t女\thǎo\t撇点 撇 横 横撇 弯钩 横\n"
                                      "中\t4\t丨\tzhōng\t竖 横折 横 竖\n"
                                      "人\t2\t人\trén\t撇 捺\n";
        const CharacterInfoTable table =
            CharacterInfoTable::parse(characters, {}, {}, "好\t1 2 3\n中\t4 5\n人\tx\n字\t1\n");
        QCOMPARE(table.find(QStringLiteral("好"))->radicalStrokes, (QList<int>{0, 1, 2}));
        QVERIFY(table.find(QStringLiteral("中"))->radicalStrokes.isEmpty());
        QVERIFY(table.find(QStringLiteral("人"))->radicalStrokes.isEmpty());
    }

    // Every split mode's finished cell: 好's 女 red, 子 in the main colour,
    // no red off the radical; with the option off, no red at all.
    void chartColoursTheRadicalOnly_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("mode");
        QTest::newRow("好 笔画式") << QStringLiteral("好") << int(SplitMode::Stroke);
        QTest::newRow("好 描红") << QStringLiteral("好") << int(SplitMode::Trace);
        QTest::newRow("国 笔画式") << QStringLiteral("国") << int(SplitMode::Stroke);
        QTest::newRow("想 笔画式") << QStringLiteral("想") << int(SplitMode::Stroke);
    }
    void chartColoursTheRadicalOnly()
    {
        QFETCH(QString, character);
        QFETCH(int, mode);
        const QList<int> radical = CharacterInfoTable::embedded().find(character)->radicalStrokes;
        for (const bool on : {true, false}) {
            StrokeChartSettings s = radicalSettings(on);
            s.splitMode = SplitMode(mode);
            s.cellsPerRow = MaxCellsPerRow;
            ChartMetrics m;
            const QImage image = chartImage(character, s, m);
            int offsetX = 0;
            int offsetY = 0;
            const int n = CountStrokesAndCentre(TestFonts(), character, m.fsize, offsetX, offsetY);
            const int last = (n - 1) * m.hstep();
            const Inks inks = countInks(image, QRect(10 + last, 10, m.cell, m.cell), character, m.fsize,
                                        QPointF(10 + last + offsetX, 10 + offsetY), on ? radical : QList<int>());
            QVERIFY2(inks.misplaced.isEmpty(), qPrintable(inks.misplaced));
            QVERIFY(inks.main > 500);
            if (on)
                QVERIFY(inks.radical > 300);
            else
                QCOMPARE(inks.radical, 0);
        }
    }

    // 跟随式 draws one stroke per cell: stroke k in the radical colour just
    // where k is one of the radical's.
    void followCellsTakeTheirStrokesColour()
    {
        StrokeChartSettings s = radicalSettings(true);
        s.splitMode = SplitMode::Follow;
        ChartMetrics m;
        const QImage image = chartImage(QStringLiteral("好"), s, m);
        for (int k = 0; k < 6; ++k) {
            const Inks inks = countInks(image, QRect(10 + k * m.hstep(), 10, m.cell, m.cell), QStringLiteral("好"),
                                        m.fsize, QPointF(), {});
            QVERIFY2(k < 3 ? inks.radical > 50 && inks.main == 0 : inks.radical == 0 && inks.main > 50,
                     qPrintable(QString::number(k)));
        }
    }

    // A character without known radical strokes, and any character with the
    // option off whatever its colour, is drawn exactly as without it.
    void plainWhereNothingIsColoured_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("on");
        QTest::newRow("同 on") << QStringLiteral("同") << true;
        QTest::newRow("一 on") << QStringLiteral("一") << true;
        QTest::newRow("好 off") << QStringLiteral("好") << false;
    }
    void plainWhereNothingIsColoured()
    {
        QFETCH(QString, character);
        QFETCH(bool, on);
        ChartMetrics m;
        const QImage plain = chartImage(character, radicalSettings(false), m);
        StrokeChartSettings s = radicalSettings(on);
        s.radicalColour = RgbColour(0x00FF00);
        QVERIFY(chartImage(character, s, m) == plain);
    }

    // 逐笔显示: each stroke in its colour.
    void strokeByStrokeColoursTheRadical()
    {
        const QString ch = QStringLiteral("好");
        const StrokeStepGeometry g = StrokeStepLayout(QSize(240, 240), ScreenScale::fromPixelsPerInch(72), 50);
        QImage image = whiteImage(QSize(240, 240));
        QPainter painter(&image);
        for (int k = -1; k < 6; ++k)
            DrawStrokeStepOn(painter, TestFonts(), ch, k, g, radicalSettings(true));
        painter.end();
        int offsetX = 0;
        int offsetY = 0;
        CountStrokesAndCentre(TestFonts(), ch, g.fsize, offsetX, offsetY);
        const Inks inks =
            countInks(image, image.rect(), ch, g.fsize, QPointF(g.left + offsetX, g.top + offsetY), {0, 1, 2});
        QVERIFY2(inks.misplaced.isEmpty(), qPrintable(inks.misplaced));
        QVERIFY(inks.radical > 300);
        QVERIFY(inks.main > 300);
    }

    // 动画演示 and its GIF: the sweep reveals the radical's pieces in its colour.
    void animationSweepsTheRadicalInItsColour()
    {
        struct Quiet : SweepHost {
            void gridReady() override {}
            void lineSwept(int) override {}
        } host;
        const QString ch = QStringLiteral("好");
        const QString digits = TestData().tables.digitsFor(ch.at(0));
        for (const bool on : {true, false}) {
            QImage picture = whiteImage(QSize(240, 240));
            SweepStrokes(picture, TestFonts(), ch, digits, radicalSettings(on), host);
            const AnimationGeometry g = AnimationLayout(picture.size());
            const Inks inks = countInks(picture, picture.rect(), ch, g.fsize, AnimationOrigin(TestFonts(), ch, g),
                                        on ? QList<int>{0, 1, 2} : QList<int>());
            QVERIFY2(inks.misplaced.isEmpty(), qPrintable(inks.misplaced));
            QVERIFY(inks.main > 300);
            QVERIFY(on ? inks.radical > 300 : inks.radical == 0);
        }
    }

    // The copybook's order row takes the colour; the model, tracing and
    // practice cells keep theirs, and without the option the page is as before.
    void copybookOrderRowColoursTheRadical()
    {
        const auto page = [](bool orderRow, bool on) {
            CopybookSettings settings;
            settings.text = QStringLiteral("好");
            settings.orderRow = orderRow;
            settings.radicalColoured = on;
            settings.radicalColour = RgbColour(0xFF0000);
            QString error;
            const QImage picture = RenderPagePicture(TestFonts(), CopybookPageDrawer(settings), 1, PictureType::Bmp,
                                                     Resolution::Dpi96, &error);
            return picture.convertToFormat(QImage::Format_RGB32);
        };
        // The order row's strokes are thin at 96 dpi: reddish pixels count.
        const auto reds = [](const QImage &image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    count += qRed(pixel) > 180 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
                }
            return count;
        };
        QVERIFY(reds(page(true, true)) > 20);
        QCOMPARE(reds(page(true, false)), 0);
        QVERIFY(page(false, true) == page(false, false)); // no order row, nothing to colour
    }
};

QINGHE_TEST(test_radical_colour, TestRadicalColour, TestApplication::Widgets)
#include "test_radical_colour.moc"

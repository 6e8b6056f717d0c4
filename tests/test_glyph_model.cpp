#include "strokes/glyph_model.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include <QtTest>
#include <cmath>

class TestGlyphModel : public QObject {
    Q_OBJECT
private slots:
    void strokeCounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("strokes");
        QTest::newRow("一") << QStringLiteral("一") << 1;
        QTest::newRow("丁") << QStringLiteral("丁") << 2;
        QTest::newRow("中") << QStringLiteral("中") << 4;
        QTest::newRow("国") << QStringLiteral("国") << 8;
        QTest::newRow("pair sums") << QStringLiteral("一丁") << 3;
        QTest::newRow("not in the font") << QStringLiteral("A") << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void strokeCounts()
    {
        QFETCH(QString, text);
        QFETCH(int, strokes);
        int offsetX = 0;
        int offsetY = 0;
        QCOMPARE(CountStrokesAndCentre(TestFonts(), text, 54, offsetX, offsetY), strokes);
    }

    // The offsets put the ink's centre in the middle of the cell, truncated toward zero.
    void offsetsCentreTheInk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fsize");
        QTest::newRow("一 54") << QStringLiteral("一") << 54;
        QTest::newRow("丁 54") << QStringLiteral("丁") << 54;
        QTest::newRow("赢 337") << QStringLiteral("赢") << 337;
        QTest::newRow("pair 54") << QStringLiteral("一丁") << 54;
        QTest::newRow("small 5") << QStringLiteral("中") << 5;
    }
    void offsetsCentreTheInk()
    {
        QFETCH(QString, text);
        QFETCH(int, fsize);
        int offsetX = 0;
        int offsetY = 0;
        CountStrokesAndCentre(TestFonts(), text, fsize, offsetX, offsetY);
        const QRect b = IntegerBounds(CharacterPath(TestFonts(), StrokeFontName, text, fsize, {}));
        const double half = (fsize + CellPadding) / 2.0;
        QCOMPARE(offsetX, int(std::trunc(half - (b.width() / 2.0 + b.x()))));
        QCOMPARE(offsetY, int(std::trunc(half - (b.height() / 2.0 + b.y()))));
        const QRectF placed =
            CharacterPath(TestFonts(), StrokeFontName, text, fsize, QPointF(offsetX, offsetY)).boundingRect();
        QVERIFY(qAbs(placed.center().x() - half) <= 1.5);
        QVERIFY(qAbs(placed.center().y() - half) <= 1.5);
    }

    void pairIsCentredAsOneBlock()
    {
        int offsetX = 0;
        int offsetY = 0;
        CountStrokesAndCentre(TestFonts(), QStringLiteral("一丁"), 54, offsetX, offsetY);
        const QRectF pair =
            CharacterPath(TestFonts(), StrokeFontName, QStringLiteral("一丁"), 54, QPointF(offsetX, offsetY))
                .boundingRect();
        QVERIFY(pair.width() > 64); // two characters side by side overflow one cell evenly on both sides
        QVERIFY(qAbs(pair.center().x() - 32) <= 1.5);
    }

    void textLineOriginIsTopLeft()
    {
        // The baseline lies one ascent (900 of 1024 units) below the origin.
        // The curves of 一 (control points y 330..482) reach about y 334..478 above the baseline.
        const QRectF b =
            CharacterPath(TestFonts(), StrokeFontName, QStringLiteral("一"), 1024, QPointF(0, 0)).boundingRect();
        QVERIFY2(qAbs(b.top() - (900 - 478)) < 3 && qAbs(b.bottom() - (900 - 334)) < 3,
                 qPrintable(QStringLiteral("%1 %2").arg(b.top()).arg(b.bottom())));
        QVERIFY(b.left() > 100 && b.left() < 110 && b.right() > 935 && b.right() < 945);
    }

    // A title as a teacher types it: what the stroke font lacks comes from the
    // pinyin letters, on the same baseline, in the order typed.
    void textLineKeepsWhatTheStrokeFontLacks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("lacking"); // a character the stroke font has no glyph for
        QTest::newRow("digit") << QStringLiteral("第2课") << QStringLiteral("2");
        QTest::newRow("full-width bracket") << QStringLiteral("第（上）课") << QStringLiteral("（");
        QTest::newRow("letters") << QStringLiteral("第A课") << QStringLiteral("A");
    }
    void textLineKeepsWhatTheStrokeFontLacks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, lacking);
        constexpr qreal Em = 100;
        QVERIFY(CharacterPath(TestFonts(), StrokeFontName, lacking, Em, {}).isEmpty());
        const QRectF alone = TextLinePath(TestFonts(), lacking, Em).boundingRect();
        QVERIFY(!alone.isEmpty());
        // Between the first character and the last, and on their line.
        const QRectF first = CharacterPath(TestFonts(), StrokeFontName, typed.left(1), Em, {}).boundingRect();
        const QRectF line = TextLinePath(TestFonts(), typed, Em).boundingRect();
        const QRectF last = TextLinePath(TestFonts(), typed.right(1), Em).boundingRect();
        QVERIFY(line.width() > first.width() + alone.width() + last.width());
        QVERIFY(alone.center().y() > first.top() && alone.center().y() < first.bottom());
        QCOMPARE(TextLinePath(TestFonts(), typed.left(1), Em).boundingRect(), first);
    }

    void truncationTowardZeroForNegativeOffsets()
    {
        // At a tiny size the ink can be wider than the cell's half: offsets go
        // negative and must truncate toward zero, not floor.
        int offsetX = 0;
        int offsetY = 0;
        CountStrokesAndCentre(TestFonts(), QStringLiteral("一丁一丁"), 20, offsetX, offsetY);
        const QRect b = IntegerBounds(CharacterPath(TestFonts(), StrokeFontName, QStringLiteral("一丁一丁"), 20, {}));
        const double exact = 15.0 - (b.width() / 2.0 + b.x());
        QVERIFY(exact < 0);
        QCOMPARE(offsetX, int(std::trunc(exact)));
    }

    void strokeIteratorWalksInWritingOrder()
    {
        const QPainterPath path = CharacterPath(TestFonts(), StrokeFontName, QStringLiteral("丁"), 100, {});
        StrokeIterator it(path);
        QCOMPARE(it.count(), 2);
        const QRectF first = it.next().boundingRect();
        const QRectF second = it.next().boundingRect();
        QVERIFY(first.width() > first.height());   // the horizontal comes first
        QVERIFY(second.height() > second.width()); // then the vertical hook
        QVERIFY(it.next().isEmpty());
        it.rewind();
        QCOMPARE(it.next().boundingRect(), first);
        QCOMPARE(it.stroke(1).boundingRect(), second);
    }

    void rgbColours_data()
    {
        QTest::addColumn<quint32>("rgb");
        QTest::addColumn<quint32>("argb");
        QTest::addColumn<QString>("hexName");
        QTest::newRow("black") << 0x000000u << 0xFF000000u << "000000";
        QTest::newRow("silver") << 0xC0C0C0u << 0xFFC0C0C0u << "C0C0C0";
        QTest::newRow("olive") << 0x808000u << 0xFF808000u << "808000";
        QTest::newRow("top byte ignored") << 0x7FFF0000u << 0xFFFF0000u << "FF0000";
    }
    void rgbColours()
    {
        QFETCH(quint32, rgb);
        QFETCH(quint32, argb);
        QFETCH(QString, hexName);
        const RgbColour colour(rgb);
        QCOMPARE(colour.argb(), argb);
        QCOMPARE(colour.toQColor(), QColor::fromRgba(argb));
        QCOMPARE(colour.hexName(), hexName);
        QCOMPARE(RgbColour::fromQRgb(argb), colour);
    }

    void screenScales()
    {
        QCOMPARE(ScreenScale::fromPixelsPerInch(96).PointsPerPixel, 0.75);
        QCOMPARE(ScreenScale::fromPixelsPerInch(120).PointsPerPixel, 0.6);
        QVERIFY(qFuzzyCompare(ScreenScale::fromPixelsPerInch(120).PixelsPerPoint, 5.0 / 3.0));
    }
};

QINGHE_TEST(test_glyph_model, TestGlyphModel, TestApplication::Widgets)
#include "test_glyph_model.moc"

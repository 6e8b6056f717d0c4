#include "strokes/glyph_model.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include <QPainter>
#include <QtTest>

// What a child is shown must be the mainland writing order, and the animation
// must sweep each stroke in the pieces its shape has. These cases are checked
// on the embedded fonts and table, the way every display reads them.
namespace {

// One stroke as a token of its shape and place: H a flat stroke (at least 2.2
// times wider than high), V a tall one, . a small one (dots, ticks, short
// 撇), o any other; then l, m or r for the third of the character's width
// that holds its centre.
QString StrokeToken(const QRectF &stroke, const QRectF &character)
{
    QChar shape = QLatin1Char('o');
    if (stroke.width() >= 2.2 * stroke.height())
        shape = QLatin1Char('H');
    else if (stroke.height() >= 2.2 * stroke.width())
        shape = QLatin1Char('V');
    else if (qMax(stroke.width(), stroke.height()) < 230)
        shape = QLatin1Char('.');
    const qreal place = (stroke.center().x() - character.left()) / character.width();
    const QChar third = place < 1.0 / 3 ? QLatin1Char('l') : place < 2.0 / 3 ? QLatin1Char('m') : QLatin1Char('r');
    return QString(shape) + third;
}

QString StrokeTokens(const QString &ch)
{
    const QPainterPath path = CharacterPath(TestFonts(), StrokeFontName, ch, 1024, {});
    StrokeIterator strokes(path);
    QStringList tokens;
    for (int k = 0; k < strokes.count(); ++k)
        tokens << StrokeToken(strokes.next().boundingRect(), path.boundingRect());
    return tokens.join(QLatin1Char(' '));
}

// How much of every pixel a path fills, drawn as one shape (no seams between
// touching contours).
QImage Coverage(QPainterPath path, int side)
{
    path.setFillRule(Qt::WindingFill);
    QImage image(side, side, QImage::Format_Alpha8);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::black);
    return image;
}

} // namespace

class TestStrokeData : public QObject {
    Q_OBJECT
private slots:
    void writingOrder_data();
    void writingOrder()
    {
        QFETCH(QString, character);
        QFETCH(QString, tokens);
        QCOMPARE(StrokeTokens(character), tokens);
    }

    // The cutting rule changes where pieces end, never what they cover: for
    // every character the pieces of the animation font fill every pixel that
    // its strokes fill, so a complete animation leaves no gap. Pieces are
    // rounded to whole font units on their own, so an edge pixel the strokes
    // fill by less than a quarter may differ by a sliver.
    void piecesCoverEveryStrokeOfEveryCharacter()
    {
        const int side = 96;
        QStringList gaps;
        for (QChar c : TestData().tables.supportedCharacters) {
            const QString ch(c);
            const QImage strokes = Coverage(CharacterPath(TestFonts(), StrokeFontName, ch, side, {}), side);
            const QImage pieces = Coverage(CharacterPath(TestFonts(), AnimationFontName, ch, side, {}), side);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    if (strokes.constScanLine(y)[x] > 64
                        && pieces.constScanLine(y)[x] < strokes.constScanLine(y)[x] / 2)
                        gaps << QStringLiteral("%1 (%2,%3) %4/%5")
                                    .arg(ch)
                                    .arg(x)
                                    .arg(y)
                                    .arg(pieces.constScanLine(y)[x])
                                    .arg(strokes.constScanLine(y)[x]);
        }
        QVERIFY2(gaps.isEmpty(),
                 qPrintable(QString::number(gaps.size()) + QLatin1Char(' ') + gaps.mid(0, 20).join(QLatin1Char(' '))));
    }

    void sweepPieces_data();
    void sweepPieces()
    {
        QFETCH(QString, character);
        QFETCH(QString, digits);
        QCOMPARE(TestData().tables.digitsFor(character.front()), digits);
        const QPainterPath pieces = CharacterPath(TestFonts(), AnimationFontName, character, 256, {});
        QCOMPARE(StrokeIterator(pieces).count(), int(digits.size()));
    }
};

void TestStrokeData::writingOrder_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("tokens");
    QTest::newRow("火 classic") << QStringLiteral("火") << QStringLiteral(".l .r ol or");
    QTest::newRow("乃 classic") << QStringLiteral("乃") << QStringLiteral("om ol");
    QTest::newRow("及 classic") << QStringLiteral("及") << QStringLiteral("ol om om");
    QTest::newRow("方 classic") << QStringLiteral("方") << QStringLiteral(".m Hm om ol");
    QTest::newRow("万 classic") << QStringLiteral("万") << QStringLiteral("Hm om ol");
    QTest::newRow("车 classic") << QStringLiteral("车") << QStringLiteral("Hm om Hm Vm");
    QTest::newRow("母 classic") << QStringLiteral("母") << QStringLiteral("om om .m Hm .m");
    QTest::newRow("凸 classic") << QStringLiteral("凸") << QStringLiteral("Vl Hl Vl om Hm");
    QTest::newRow("凹 classic") << QStringLiteral("凹") << QStringLiteral("Vl om Vm Vr Hm");
    QTest::newRow("重 classic") << QStringLiteral("重") << QStringLiteral("Hm Hm Vl om Hm Hm Vm Hm Hm");
    QTest::newRow("里 classic") << QStringLiteral("里") << QStringLiteral("Vl om Hm Hm Vm Hm Hm");
    QTest::newRow("登 classic") << QStringLiteral("登") << QStringLiteral("ol .l .m .r or Hm .l om Hm .l .m Hm");
    QTest::newRow("必 classic") << QStringLiteral("必") << QStringLiteral("Vl om .m om .r");
    QTest::newRow("右 classic") << QStringLiteral("右") << QStringLiteral("Hm ol Vm om Hm");
    QTest::newRow("翰 人 before 羽, each half 横折钩 点 提")
        << QStringLiteral("翰") << QStringLiteral("Hl Vl Vl ol Hl Hl Hl Vl om or Vm .m .m Vr .r .r");
    QTest::newRow("瀚 as 翰") << QStringLiteral("瀚")
                              << QStringLiteral(".l .l ol Hm Vm Vl om Hl Hl Hl Vl om or Vm .m .m Vr .r .r");
    QTest::newRow("肠 横折折折钩 before the two 撇") << QStringLiteral("肠") << QStringLiteral("Vl Vl Hl Hl or om om");
    QTest::newRow("盖 竖 before the third 横")
        << QStringLiteral("盖") << QStringLiteral(".m .m Hm Hm Vm Hm .l Hm Vm Vm Hm");
    QTest::newRow("袤 矛 whole, then 𧘇") << QStringLiteral("袤") << QStringLiteral(".m Hm Hm .m Hm .m ol ol om .m or");
    QTest::newRow("寝 丬 点 提 竖") << QStringLiteral("寝") << QStringLiteral(".m .l Hm .l .l Vl om Hm Hm .m Hr om or");
    QTest::newRow("冉 middle 竖 before the short 横") << QStringLiteral("冉") << QStringLiteral("Vl om Vm Hm Hm");
    QTest::newRow("篝 冓 as 冉") << QStringLiteral("篝")
                                 << QStringLiteral(".l Hm .m .m Hr .m Hm Hm Vm Vm Hm Vl om Vm Hm Hm");
    QTest::newRow("皲 车 on the left: 竖 before 提")
        << QStringLiteral("皲") << QStringLiteral("Vl Hl Hl ol Vl Hl Hr Vm Vr om or");
    QTest::newRow("陧 土 横 竖 横") << QStringLiteral("陧") << QStringLiteral("ol Vl Vm om Hm Hm Hm Vm Hm");
    QTest::newRow("毂 车 竖 before 提, 殳 丿 before ㇈, 又 横撇 before 捺")
        << QStringLiteral("毂") << QStringLiteral("Hl Vl Hl .l Hl Hl ol Vl Hl Vm or om or");
    QTest::newRow("虐 横, 竖折, inner 横 last") << QStringLiteral("虐") << QStringLiteral("Vm Hr Hm Vl Hm om Hm om Hm");
    QTest::newRow("衮 公: 撇 before 点") << QStringLiteral("衮") << QStringLiteral(".m Hm .l .r om .m ol om .r or");
    QTest::newRow("滚 公 in 衮: 撇 before 点")
        << QStringLiteral("滚") << QStringLiteral(".l .l ol .m Hm .m .r om .r om om .r or");
    // Settled with the standard's codes and a third source (rime-data-stroke).
    QTest::newRow("兜 白 first, then its two sides, then 儿")
        << QStringLiteral("兜") << QStringLiteral(".m Vm om Hm Hm .l ol or Hr ol or");
    QTest::newRow("篼 ⺮, then 兜") << QStringLiteral("篼")
                                    << QStringLiteral("ol Hm .l om Hr .m .m Vl om Hm Hm .l ol .r Hr ol or");
    QTest::newRow("蔸 艹, then 兜") << QStringLiteral("蔸")
                                    << QStringLiteral("Hm .l .m .m Vl om Hm Hm .l ol or Hr ol or");
    QTest::newRow("芈 the left 竖 before its tick") << QStringLiteral("芈") << QStringLiteral("Vl Hl Vr Hr Hm Hm Vm");
    QTest::newRow("夔 首 before the part on its left")
        << QStringLiteral("夔") << QStringLiteral(".m .m Hm .m Vm om Hm Hm Hm Vl Hl .l ol .r Hr or ol .r ol om om");
    QTest::newRow("燮 言 before the left 火")
        << QStringLiteral("燮") << QStringLiteral(".m Hm Hm Hm .m .m Hm .l .l Vl .l .m .r Vr .r om om");
    QTest::newRow("躞 足, then 燮") << QStringLiteral(
        "躞") << QStringLiteral("Vl .l Hl Vl Hl Vl ol .m Hm Hm Hm Vm .m Hm .m .m Vm .m .r .r Vr .r om or");
    QTest::newRow("蠹 一 丨 𠃍 一 on top, 石 as 一 丿 口")
        << QStringLiteral("蠹")
        << QStringLiteral("Hm Vm .m Hm .l .m Hm Hm ol Vm Hm Hm .l ol Hl Vl Hl .m .m or Hr Vr Hr .r");
    QTest::newRow("裒 亠, 臼, then 𧘇") << QStringLiteral("裒")
                                        << QStringLiteral(".m Hm .m ol Hm om Hm Hm ol om .r or");
    QTest::newRow("齑 齐's 丿 丨 before 韭")
        << QStringLiteral("齑") << QStringLiteral(".m Hm ol Hm Vl Vr Vm Hl Hl .l Vm Hm Hm Hm Hm");
    // Two characters of level 1 of 通用规范汉字表 beyond GB2312.
    QTest::newRow("啰 口 then 罗") << QStringLiteral("啰") << QStringLiteral("Vl ol Hl Vm or Vm .r Hr om om .m");
    QTest::newRow("瞭 目 then 尞") << QStringLiteral("瞭")
                                   << QStringLiteral("Vl Vl Hl Hl Hl Hm om or .m .r Vm om Hm Hm Vm .m .r");
    // Reviewed questions where the data keeps its order: the second source
    // names other stroke types here.
    QTest::newRow("锺 重 as the data writes 重 and 里")
        << QStringLiteral("锺") << QStringLiteral("ol Hm Hl Hl ol or Hr Vm or Hr Hr Vr Hr Hr");
    QTest::newRow("献 犬 一 丿 ㇏ 丶") << QStringLiteral("献")
                                       << QStringLiteral("Hl Vl Vl ol .l .l Hl Hl Vl Hm Vm or .r");
}

void TestStrokeData::sweepPieces_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("digits");
    QTest::newRow("一 横") << QStringLiteral("一") << QStringLiteral("1");
    QTest::newRow("丁 竖钩") << QStringLiteral("丁") << QStringLiteral("123");
    QTest::newRow("七 竖弯钩") << QStringLiteral("七") << QStringLiteral("1214");
    QTest::newRow("万 横折钩") << QStringLiteral("万") << QStringLiteral("11232");
    QTest::newRow("口 横折") << QStringLiteral("口") << QStringLiteral("2121");
    QTest::newRow("日 no hook at the foot of 横折") << QStringLiteral("日") << QStringLiteral("21211");
    QTest::newRow("田 no hook at the foot of 横折") << QStringLiteral("田") << QStringLiteral("212121");
    QTest::newRow("因 no hook at the foot of 囗") << QStringLiteral("因") << QStringLiteral("2121221");
    QTest::newRow("首 no hook at the foot of 自's 横折") << QStringLiteral("首") << QStringLiteral("2212212111");
    QTest::newRow("国 囗 with 玉") << QStringLiteral("国") << QStringLiteral("212112111");
    QTest::newRow("中 横折") << QStringLiteral("中") << QStringLiteral("21212");
    QTest::newRow("月 横折钩") << QStringLiteral("月") << QStringLiteral("212311");
    QTest::newRow("肽 the short 横 of 月's 横折钩") << QStringLiteral("肽") << QStringLiteral("2123111222");
    QTest::newRow("几 rounded bend of 横折弯钩") << QStringLiteral("几") << QStringLiteral("21214");
    QTest::newRow("九 rounded bottom of 横折弯钩") << QStringLiteral("九") << QStringLiteral("21214");
    QTest::newRow("乙 横折弯钩") << QStringLiteral("乙") << QStringLiteral("1214");
    QTest::newRow("己 竖弯钩 swept down, then right") << QStringLiteral("己") << QStringLiteral("121214");
    QTest::newRow("山 竖折") << QStringLiteral("山") << QStringLiteral("2212");
    QTest::newRow("陈 left 阝") << QStringLiteral("陈") << QStringLiteral("122321212322");
    QTest::newRow("阳 left 阝") << QStringLiteral("阳") << QStringLiteral("1223221211");
    QTest::newRow("部 right 阝") << QStringLiteral("部") << QStringLiteral("11221212112232");
    QTest::newRow("那 right 阝") << QStringLiteral("那") << QStringLiteral("12311212232");
    QTest::newRow("弥 ㇉ of 弓") << QStringLiteral("弥") << QStringLiteral("12121232122322");
    QTest::newRow("褒 the 横折 of a tiny 口") << QStringLiteral("褒") << QStringLiteral("11222121123132131");
    QTest::newRow("砌 one 横 one piece; 七 as 竖提") << QStringLiteral("砌") << QStringLiteral("1221211211232");
    QTest::newRow("吼 孔: 横撇, 竖钩, 提, 竖弯钩") << QStringLiteral("吼") << QStringLiteral("212112231214");
    QTest::newRow("心 卧钩 and its hook") << QStringLiteral("心") << QStringLiteral("21421");
    QTest::newRow("必 卧钩 and its hook") << QStringLiteral("必") << QStringLiteral("214221");
    QTest::newRow("沁 卧钩 one sweep with its hook") << QStringLiteral("沁") << QStringLiteral("11421421");
    QTest::newRow("腮 卧钩 of 心 under 田") << QStringLiteral("腮") << QStringLiteral("21231121212121421");
    QTest::newRow("肠 横折折折钩") << QStringLiteral("肠") << QStringLiteral("2123111212322");
    QTest::newRow("建 廴: 横折折撇 in four") << QStringLiteral("建") << QStringLiteral("121111212121");
    QTest::newRow("延 廴: 横折折撇 in four") << QStringLiteral("延") << QStringLiteral("3212112121");
    QTest::newRow("这 辶: 横 and one smooth band") << QStringLiteral("这") << QStringLiteral("11211121");
    QTest::newRow("江 the steep 提 of 氵 sweeps up") << QStringLiteral("江") << QStringLiteral("224121");
    QTest::newRow("乘 竖弯钩 with an even bottom: down, right, up")
        << QStringLiteral("乘") << QStringLiteral("312211321431");
    QTest::newRow("流 竖弯钩 with an even bottom") << QStringLiteral("流") << QStringLiteral("1141121222214");
    QTest::newRow("巴 wide rounded bend of 竖弯钩") << QStringLiteral("巴") << QStringLiteral("1221214");
    QTest::newRow("皿 rounded 横折 in two pieces") << QStringLiteral("皿") << QStringLiteral("212221");
    QTest::newRow("鬼 rounded 横折 in two pieces") << QStringLiteral("鬼") << QStringLiteral("2212112214212");
    QTest::newRow("贪 the 撇 of 贝 is one sweep") << QStringLiteral("贪") << QStringLiteral("3111221221");
}

QINGHE_TEST(test_stroke_data, TestStrokeData, TestApplication::Widgets)
#include "test_stroke_data.moc"

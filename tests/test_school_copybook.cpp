#include "characterinfo/character_info.h"
#include "copybook/copybook_plan.h"
#include "copybook/copybook_text.h"
#include "strokes/stroke_chart.h"
#include "tests/preview_page.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include <QPainter>
#include <QtTest>

// The parts school copybooks add to the plain sheet: pinyin bands, the
// order row, the name line and word blocks, on the preview sheet of a
// 96 pixels-per-inch screen, where a cell is 44 points and the rows start
// 28 points down and 33 in.

namespace {

using PreviewPage::Zoom;
constexpr int Left = 33;
constexpr int Top = 28;
constexpr int C = 44;

enum class Ink { Model, Tracing, Frame };

struct Options {
    bool pinyin = false;
    bool orderRow = false;
    bool strokeNames = false;
    bool nameLine = false;
    QString title;
    bool words = false;
};

CopybookSettings settingsFor(const QString &typed, int rows, int tracing, const Options &options)
{
    const CopybookText split = SplitCopybookText(typed, TestData().tables);
    CopybookSettings s = PreviewPage::ColouredSettings(split.practised, rows, tracing);
    s.wordLengths = split.words;
    s.readings = PractisedReadings(typed, TestData().tables);
    s.pinyin = options.pinyin;
    s.orderRow = options.orderRow;
    s.strokeNames = options.strokeNames;
    s.nameLine = options.nameLine;
    s.title = options.title;
    s.words = options.words;
    return s;
}

QImage drawPage(const CopybookSettings &settings, int page)
{
    const PreviewPage::Drawn drawn = PreviewPage::Draw(settings, page, QImage::Format_RGB32);
    return drawn.outcome.complete ? drawn.picture : QImage();
}

// Strongly red, green or blue, antialiased edges included.
bool isInk(QRgb pixel, Ink ink)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    switch (ink) {
    case Ink::Model: return r > g + 100 && r > b + 100;
    case Ink::Tracing: return g > r + 100 && g > b + 100;
    case Ink::Frame: return b > r + 100 && b > g + 100;
    }
    return false;
}

// The pixels of ink in a rectangle given in points.
int inkIn(const QImage &picture, QRectF points, Ink ink)
{
    const QRect pixels = QRectF(points.topLeft() * Zoom, points.size() * Zoom).toAlignedRect() & picture.rect();
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            count += isInk(picture.pixel(x, y), ink);
    return count;
}

// The bounds in points of the ink of one kind in a rectangle.
QRectF inkBounds(const QImage &picture, QRectF points, Ink ink)
{
    const QRect pixels = QRectF(points.topLeft() * Zoom, points.size() * Zoom).toAlignedRect() & picture.rect();
    QRect bounds;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (isInk(picture.pixel(x, y), ink))
                bounds |= QRect(x, y, 1, 1);
    return QRectF(QPointF(bounds.topLeft()) / Zoom, QSizeF(bounds.size()) / Zoom);
}

// A cell of the row whose cells start `top` points below the first row, column c from 1.
QRectF cellAt(qreal top, int c)
{
    return QRectF(Left + (c - 1) * C, Top + top, C, C);
}

} // namespace

Q_DECLARE_METATYPE(Options)
Q_DECLARE_METATYPE(CopybookRowPosition)

class TestSchoolCopybook : public QObject {
    Q_OBJECT
private slots:
    void lessonTextGivesWordsAndReadingsInContext();
    void pagesAndSlices_data();
    void pagesAndSlices();
    void pinyinBandHasFourLinesAndThePinyinOverInkedCells();
    void continuedBlockKeepsItsBandOnTheNextPage();
    void orderRowBuildsTheCharacterUpStrokeByStroke();
    void longCharacterContinuesItsOrderInASecondRow();
    void nameLineAndTitleHeadEveryPage();
    void wordsArePractisedInWordSizedGroups();
    void bandReadsWordsAsTextbooksAndCharactersInFullTone_data();
    void bandReadsWordsAsTextbooksAndCharactersInFullTone();
    void bandOverACharacterBlockShowsItsFullTone();
};

void TestSchoolCopybook::lessonTextGivesWordsAndReadingsInContext()
{
    const QString lesson = QStringLiteral("银行，行走 好了。长江a长大");
    const CopybookText split = SplitCopybookText(lesson, TestData().tables);
    QCOMPARE(split.practised, QStringLiteral("银行行走好了长江长大"));
    QCOMPARE(split.words, (QList<int>{2, 2, 2, 2, 2}));
    const QStringList readings = PractisedReadings(lesson, TestData().tables);
    QCOMPARE(readings.join(u' '), QStringLiteral("yín háng xíng zǒu hǎo le cháng jiāng zhǎng dà"));
}

void TestSchoolCopybook::pagesAndSlices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<Options>("options");
    QTest::addColumn<int>("pages");
    QTest::addColumn<CopybookRowPosition>("secondPage"); // block, row in block

    const QString sample = CopybookSampleText; // 33 characters, 99 rows at 3 rows each
    QTest::newRow("plain: 15 rows a page") << sample << 3 << Options{} << 7 << CopybookRowPosition{5, 0};
    // A 22-point band over each 44-point row: 10 rows a page.
    QTest::newRow("pinyin: 10 rows, the fourth block cut")
        << sample << 3 << Options{.pinyin = true} << 10 << CopybookRowPosition{3, 1};
    // The name line takes 29 points and a gap: 14 rows; a title 33 more: 13.
    QTest::newRow("name line: 14 rows") << sample << 3 << Options{.nameLine = true} << 8 << CopybookRowPosition{4, 2};
    QTest::newRow("name line and title: 13 rows")
        << sample << 3 << Options{.nameLine = true, .title = QStringLiteral("第一课")} << 8
        << CopybookRowPosition{4, 1};
    QTest::newRow("blank title takes no row")
        << sample << 3 << Options{.nameLine = true, .title = QStringLiteral("  ")} << 8 << CopybookRowPosition{4, 2};
    QTest::newRow("pinyin, name line and title: 9 rows")
        << sample << 3 << Options{.pinyin = true, .nameLine = true, .title = QStringLiteral("第一课")} << 11
        << CopybookRowPosition{3, 0};
    // Each block: a 22-point order row and three cell rows, 190 points with
    // its gaps: four blocks a page, and the fifth's order row would fit
    // alone but stays with its first cell row.
    QTest::newRow("order row: four blocks a page")
        << sample << 3 << Options{.orderRow = true} << 9 << CopybookRowPosition{4, 0};
    // With the names the order row is 31 points: the fourth block's last row goes over.
    QTest::newRow("order row with names: a cell row carried")
        << sample << 3 << Options{.orderRow = true, .strokeNames = true} << 9 << CopybookRowPosition{3, 3};
    QTest::newRow("words: one block a word")
        << QStringLiteral("小蝌蚪，妈妈 脑袋") << 5 << Options{.words = true} << 1 << CopybookRowPosition{3, 0};
    QTest::newRow("without words: one block a character")
        << QStringLiteral("小蝌蚪，妈妈 脑袋") << 5 << Options{} << 3 << CopybookRowPosition{3, 0};
    QTest::newRow("a run of seven goes character by character")
        << QStringLiteral("一二三四五六七") << 5 << Options{.words = true} << 3 << CopybookRowPosition{3, 0};
}

void TestSchoolCopybook::pagesAndSlices()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(Options, options);
    QFETCH(int, pages);
    QFETCH(CopybookRowPosition, secondPage);
    const CopybookPlan plan(settingsFor(text, rows, 1, options));
    QCOMPARE(plan.pageCount(), pages);
    const CopybookRowPosition second = plan.pageStart(2);
    QCOMPARE(second.block, secondPage.block);
    QCOMPARE(second.row, secondPage.row);
    // Pages follow each other without a gap or an overlap, and the last ends the text.
    for (int page = 1; page < pages; ++page)
        QVERIFY(plan.pageStart(page) < plan.pageStart(page + 1));
    QCOMPARE(plan.pageStart(pages + 1).block, int(plan.blocks().size()));
    QVERIFY(plan.pageStart(pages).block < plan.blocks().size());
}

void TestSchoolCopybook::pinyinBandHasFourLinesAndThePinyinOverInkedCells()
{
    // 天 tiān: two rows, one tracing row: the second row's band stays empty.
    const QImage page = drawPage(settingsFor(QStringLiteral("天"), 2, 1, Options{.pinyin = true}), 1);
    QVERIFY(!page.isNull());
    constexpr int Band = 22;
    const qreal secondRow = Band + C + RowGap;
    // The lines down the middle of the second row's band, which is empty: 0, 6.6, 15.4 and 22 points down.
    QList<qreal> lines;
    const int x = (Left + C / 2) * Zoom;
    int lastInk = -10;
    for (int y = int((Top + secondRow) * Zoom) - 4; y <= (Top + secondRow + Band) * Zoom + 4; ++y) {
        if (!isInk(page.pixel(x, y), Ink::Frame))
            continue;
        if (y - lastInk > 1)
            lines << qreal(y) / Zoom - secondRow;
        lastInk = y;
    }
    const QList<qreal> expected{0, 6.6, 15.4, 22};
    QVERIFY2(lines.size() == expected.size(), qPrintable(QStringLiteral("lines at %1").arg([&] {
                 QStringList l;
                 for (qreal v : lines)
                     l << QString::number(v - Top);
                 return l.join(u' ');
             }())));
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(qAbs(lines[i] - Top - expected[i]) <= 1, qPrintable(QString::number(lines[i] - Top)));

    const QRectF modelBand(Left, Top, C, Band);
    const QRectF tracingBand(Left + C, Top, C, Band);
    QVERIFY(inkIn(page, modelBand, Ink::Model) > 20);
    QCOMPARE(inkIn(page, modelBand, Ink::Tracing), 0);
    QVERIFY(inkIn(page, tracingBand, Ink::Tracing) > 20);
    QCOMPARE(inkIn(page, tracingBand, Ink::Model), 0);
    // tiān stands on the third line and its tone mark stays inside the band.
    const QRectF pinyin = inkBounds(page, modelBand, Ink::Model);
    QVERIFY2(qAbs(pinyin.bottom() - (Top + 15.4)) <= 1, qPrintable(QString::number(pinyin.bottom() - Top)));
    QVERIFY(pinyin.top() >= Top);
    QVERIFY(pinyin.width() < C);
    // The cells lie under the band: the model character in the first.
    QVERIFY(inkIn(page, cellAt(Band, 1), Ink::Model) > 100);
    QCOMPARE(inkIn(page, QRectF(Left, Top - 10, 12 * C, 9), Ink::Model), 0);
    // The empty row's band and every band over an empty cell hold no pinyin.
    for (Ink ink : {Ink::Model, Ink::Tracing})
        QCOMPARE(inkIn(page, QRectF(Left, Top + secondRow, 12 * C, Band), ink), 0);
}

void TestSchoolCopybook::continuedBlockKeepsItsBandOnTheNextPage()
{
    // Ten rows a page: page 2 starts with the second row of 你 (nǐ), a tracing row.
    const CopybookSettings settings = settingsFor(CopybookSampleText, 3, 3, Options{.pinyin = true});
    const QImage page = drawPage(settings, 2);
    QVERIFY(!page.isNull());
    const QRectF band(Left, Top, C, 22);
    QVERIFY(inkIn(page, band, Ink::Tracing) > 20);
    QCOMPARE(inkIn(page, band, Ink::Model), 0);
    QVERIFY(inkIn(page, cellAt(22, 1), Ink::Tracing) > 100);
    QCOMPARE(inkIn(page, cellAt(22, 1), Ink::Model), 0);
    // nǐ as the character's first page drew it over its second cell, a tracing cell: the same pinyin.
    const QImage first = drawPage(settings, 1);
    const qreal lastRow = 9 * (22 + C + RowGap);
    QCOMPARE(first.copy(QRect((Left + C) * Zoom, int((Top + lastRow) * Zoom), C * Zoom, 22 * Zoom)),
             page.copy(QRect(Left * Zoom, Top * Zoom, C * Zoom, 22 * Zoom)));
}

void TestSchoolCopybook::orderRowBuildsTheCharacterUpStrokeByStroke()
{
    for (bool names : {false, true}) {
        // 天: four strokes in four half-size cells, then the character's own row.
        const QImage page =
            drawPage(settingsFor(QStringLiteral("天"), 1, 0, Options{.orderRow = true, .strokeNames = names}), 1);
        QVERIFY(!page.isNull());
        const int half = C / 2;
        int previous = 0;
        for (int i = 0; i < OrderCellsPerRow; ++i) {
            const int ink = inkIn(page, QRectF(Left + i * half, Top, half, half), Ink::Model);
            if (i < 4) {
                QVERIFY2(ink > previous, qPrintable(QStringLiteral("cell %1").arg(i)));
                previous = ink;
            } else {
                QCOMPARE(ink, 0);
            }
        }
        const int nameRow = names ? StrokeNameRow(half) : 0;
        QCOMPARE(inkIn(page, QRectF(Left, Top + half, half, nameRow), Ink::Model) > 0, names);
        QVERIFY(inkIn(page, cellAt(half + nameRow + RowGap, 1), Ink::Model) > 100);
    }
}

void TestSchoolCopybook::longCharacterContinuesItsOrderInASecondRow()
{
    const QString ch = QStringLiteral("爨"); // 30 strokes
    const CharacterInfo *info = CharacterInfoTable::embedded().find(ch);
    QVERIFY(info && info->strokeCount > OrderCellsPerRow);
    QCOMPARE(CopybookPlan::OrderRowsOf(ch.at(0)), 2);
    const QImage page = drawPage(settingsFor(ch, 1, 0, Options{.orderRow = true}), 1);
    QVERIFY(!page.isNull());
    const int half = C / 2;
    const qreal second = half + RowGap;
    // The second row goes on from stroke 25: its first cell holds more than the whole first row's first.
    const int first = inkIn(page, QRectF(Left, Top, half, half), Ink::Model);
    const int next = inkIn(page, QRectF(Left, Top + second, half, half), Ink::Model);
    QVERIFY(next > first);
    const int beyond = info->strokeCount - OrderCellsPerRow;
    QVERIFY(inkIn(page, QRectF(Left + (beyond - 1) * half, Top + second, half, half), Ink::Model) > 0);
    QCOMPARE(inkIn(page, QRectF(Left + beyond * half, Top + second, half, half), Ink::Model), 0);
    QVERIFY(inkIn(page, cellAt(2 * (half + RowGap), 1), Ink::Model) > 100);
}

void TestSchoolCopybook::nameLineAndTitleHeadEveryPage()
{
    const Options options{.nameLine = true, .title = QStringLiteral("第三课 小蝌蚪找妈妈")};
    const CopybookSettings settings = settingsFor(CopybookSampleText, 1, 0, options);
    QCOMPARE(CopybookPlan(settings).pageCount(), 3); // 13 rows a page
    constexpr int TitleRow = 33, NameRow = 29;
    for (int pageNumber : {1, 3}) {
        const QImage page = drawPage(settings, pageNumber);
        QVERIFY(!page.isNull());
        const QRectF title = inkBounds(page, QRectF(Left, Top, 12 * C, TitleRow), Ink::Model);
        QVERIFY(title.width() > 4 * C);
        QVERIFY(qAbs(title.center().x() - (Left + 6 * C)) <= 2);
        // 姓名, 班级 and 日期 each start a third of the width, with their line.
        for (int field = 0; field < 3; ++field) {
            const QRectF third(Left + field * 4 * C, Top + TitleRow, 4 * C, NameRow);
            const QRectF ink = inkBounds(page, third, Ink::Model);
            QVERIFY2(ink.left() - third.left() <= 2, qPrintable(QString::number(field)));
            QVERIFY(ink.width() > 3 * C);
        }
        QVERIFY(inkIn(page, cellAt(TitleRow + NameRow + RowGap, 1), Ink::Model) > 100);
    }
}

void TestSchoolCopybook::wordsArePractisedInWordSizedGroups()
{
    // 一二三四五 (five): the model word, one traced group, two empty cells;
    // then 上下 (two): its model and five traced groups.
    const QImage page =
        drawPage(settingsFor(QStringLiteral("一二三四五，上下"), 2, 1, Options{.pinyin = true, .words = true}), 1);
    QVERIFY(!page.isNull());
    const int band = 22;
    const int pitch = band + C + RowGap;
    const auto inkAt = [&](int row, int c) {
        const QRectF cell = cellAt(row * pitch + band, c);
        return inkIn(page, cell, Ink::Model) > 10 ? 'M' : inkIn(page, cell, Ink::Tracing) > 10 ? 'T' : '.';
    };
    const auto bandAt = [&](int row, int c) {
        const QRectF over(Left + (c - 1) * C, Top + row * pitch, C, band);
        return inkIn(page, over, Ink::Model) > 10 ? 'M' : inkIn(page, over, Ink::Tracing) > 10 ? 'T' : '.';
    };
    QString cells, bands;
    for (int row = 0; row < 4; ++row) {
        for (int c = 1; c <= CellsPerRow; ++c) {
            cells += QLatin1Char(inkAt(row, c));
            bands += QLatin1Char(bandAt(row, c));
        }
        cells += u'|';
        bands += u'|';
    }
    QCOMPARE(cells, QStringLiteral("MMMMMTTTTT..|............|MMTTTTTTTTTT|............|"));
    QCOMPARE(bands, cells);
}

// Over a word of "词语练习" the band reads as a textbook prints the word;
// over a character's own block, as the character is read alone.
void TestSchoolCopybook::bandReadsWordsAsTextbooksAndCharactersInFullTone_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("words");
    QTest::addColumn<QString>("band");
    QTest::newRow("影子 as a word") << "影子" << true << "yǐng zi";
    QTest::newRow("影子 character by character") << "影子" << false << "yǐng zǐ";
    QTest::newRow("妈妈 朋友 as words") << "妈妈 朋友" << true << "mā ma péng you";
    QTest::newRow("妈妈 朋友 by character") << "妈妈 朋友" << false << "mā mā péng yǒu";
    QTest::newRow("一个 不是 as words") << "一个，不是" << true << "yí gè bú shì";
    QTest::newRow("一个 不是 by character") << "一个，不是" << false << "yī gè bù shì";
    QTest::newRow("长大 keeps zhǎng in its block") << "长大" << false << "zhǎng dà";
    QTest::newRow("a word of one character") << "子，影子" << true << "zǐ yǐng zi";
}

void TestSchoolCopybook::bandReadsWordsAsTextbooksAndCharactersInFullTone()
{
    QFETCH(QString, typed);
    QFETCH(bool, words);
    QFETCH(QString, band);
    const CopybookPlan plan(settingsFor(typed, 2, 1, Options{.pinyin = true, .words = words}));
    QStringList readings;
    for (int i = 0; i < plan.blocks().constLast().first + plan.blocks().constLast().length; ++i)
        readings << plan.reading(i);
    QCOMPARE(readings.join(u' '), band);
}

void TestSchoolCopybook::bandOverACharacterBlockShowsItsFullTone()
{
    // The band over 子 in the block of 子 (row 2 of 影子, a row per block) is
    // the band of 子 typed alone; over the word 影子 it is another (zi).
    const Options characters{.pinyin = true};
    const QImage alone = drawPage(settingsFor(QStringLiteral("子"), 1, 0, characters), 1);
    const QImage inBlocks = drawPage(settingsFor(QStringLiteral("影子"), 1, 0, characters), 1);
    const QImage asWord =
        drawPage(settingsFor(QStringLiteral("影子"), 1, 0, Options{.pinyin = true, .words = true}), 1);
    QVERIFY(!alone.isNull() && !inBlocks.isNull() && !asWord.isNull());
    const int band = 22;
    const int pitch = band + C + RowGap;
    const auto bandOver = [&](const QImage &page, int row, int c) {
        const QRectF points(Left + (c - 1) * C, Top + row * pitch, C, band);
        return page.copy(QRectF(points.topLeft() * Zoom, points.size() * Zoom).toAlignedRect());
    };
    const QImage zi = bandOver(alone, 0, 1);
    QVERIFY(inkIn(alone, QRectF(Left, Top, C, band), Ink::Model) > 10);
    QCOMPARE(bandOver(inBlocks, 1, 1), zi);
    QVERIFY(bandOver(asWord, 0, 2) != zi);
}

QINGHE_TEST(test_school_copybook, TestSchoolCopybook, TestApplication::Widgets)
#include "test_school_copybook.moc"

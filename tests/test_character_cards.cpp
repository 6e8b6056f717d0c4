#include "copybook/character_cards.h"
#include "pages/page_pdf.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include "characterinfo/character_info.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Dark pixels of a picture inside a rectangle of it.
int darkPixelsIn(const QImage &page, const QRect &area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(page.pixel(x, y)) < 80;
    }
    return dark;
}

// Page `page` of the cards at one pixel per point.
QImage cardPage(const CopybookSettings &settings, int perPage, int page, QString *stopped)
{
    QImage picture(A4SheetPoints().toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    *stopped = CharacterCardsDrawer(settings, perPage)(painter, TestFonts(), A4SheetPoints(), page);
    return picture;
}

// Dark pixels of a picture drawn at `scale` pixels a point inside a
// rectangle given in points, shrunk by a pixel on every side so that the
// anti-aliased edge of what lies next to it does not count.
int darkPixelsInPoints(const QImage &picture, qreal scale, const QRectF &area)
{
    const QRectF pixels(area.topLeft() * scale, area.size() * scale);
    return darkPixelsIn(picture, pixels.toAlignedRect().adjusted(1, 1, -1, -1));
}

} // namespace

class TestCharacterCards : public QObject {
    Q_OBJECT

private slots:
    void cardsFillThePageWithoutOverlapping_data();
    void cardsFillThePageWithoutOverlapping();
    void everyCardShowsItsCharacterAndTheLastPageOnlyItsOwn();
    void aCharacterWithoutStrokesStopsThePage();
    void longWordsStayInTheirSlots_data();
    void longWordsStayInTheirSlots();
    void theWordsAreTextOfThePdf();
};

void TestCharacterCards::cardsFillThePageWithoutOverlapping_data()
{
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("pagesFor7");
    QTest::newRow("two") << 2 << 1 << 4;
    QTest::newRow("four") << 4 << 2 << 2;
    QTest::newRow("six") << 6 << 2 << 2;
}

void TestCharacterCards::cardsFillThePageWithoutOverlapping()
{
    QFETCH(int, perPage);
    QFETCH(int, columns);
    QFETCH(int, pagesFor7);
    QCOMPARE(CharacterCardPageCount(7, perPage), pagesFor7);
    const QSizeF sheet = A4SheetPoints();
    const QRectF inside = QRectF(QPointF(), sheet).adjusted(36, 36, -36, -36);
    QList<QRectF> cards;
    for (int slot = 0; slot < perPage; ++slot)
        cards << CharacterCardRect(sheet, perPage, slot);
    QRectF covered;
    for (const QRectF &card : cards) {
        QVERIFY(inside.contains(card.adjusted(0.01, 0.01, -0.01, -0.01)));
        QCOMPARE(card.size(), cards.first().size());
        for (const QRectF &other : cards)
            QVERIFY(&card == &other || !card.intersects(other));
        covered |= card;
    }
    // Together they take the page's width and height inside the margins.
    QVERIFY(qAbs(covered.width() - inside.width()) < 0.01);
    QVERIFY(qAbs(covered.height() - inside.height()) < 0.01);
    QCOMPARE(std::count_if(cards.cbegin(), cards.cend(),
                           [&](const QRectF &card) { return card.top() == cards.first().top(); }),
             qsizetype(columns));
}

void TestCharacterCards::everyCardShowsItsCharacterAndTheLastPageOnlyItsOwn()
{
    CopybookSettings settings;
    settings.text = QStringLiteral("影子前后左");
    for (const int perPage : {2, 4, 6}) {
        const int pages = CharacterCardPageCount(settings.text.size(), perPage);
        for (int page = 1; page <= pages; ++page) {
            QString stopped;
            const QImage picture = cardPage(settings, perPage, page, &stopped);
            QVERIFY(stopped.isEmpty());
            for (int slot = 0; slot < perPage; ++slot) {
                const QRectF card = CharacterCardRect(A4SheetPoints(), perPage, slot);
                // The model's 田字格 at the card's top left holds the character's ink.
                const int side = int(std::min(card.width() * 0.42, card.height() * 0.45));
                const QRect model(int(card.left()) + 12, int(card.top()) + 12, side - 4, side - 4);
                const bool filled = (page - 1) * perPage + slot < settings.text.size();
                QVERIFY2((darkPixelsIn(picture, model) > side * side / 20) == filled,
                         qPrintable(QStringLiteral("%1 a page, page %2, card %3").arg(perPage).arg(page).arg(slot)));
            }
        }
    }
}

void TestCharacterCards::aCharacterWithoutStrokesStopsThePage()
{
    CopybookSettings settings;
    settings.text = QStringLiteral("天a地");
    QString stopped;
    cardPage(settings, 4, 1, &stopped);
    QVERIFY2(stopped.contains(QLatin1Char('a')), qPrintable(stopped));
}

void TestCharacterCards::longWordsStayInTheirSlots_data()
{
    QTest::addColumn<int>("perPage");
    QTest::newRow("two") << 2;
    QTest::newRow("four") << 4;
    QTest::newRow("six") << 6;
}

void TestCharacterCards::longWordsStayInTheirSlots()
{
    QFETCH(int, perPage);
    // 丈's words after 丈夫 are idioms: 火冒三丈 huǒ mào sān zhàng, 光芒万丈.
    const CharacterInfo *info = CharacterInfoTable::embedded().find(QStringLiteral("丈"));
    QVERIFY(info);
    const QList<LessonWord> words = CharacterInfoTable::embedded().lessonWords(*info);
    QVERIFY(words.size() >= 3);
    QCOMPARE(words.at(1).word.size(), 4);

    const QRectF card = CharacterCardRect(A4SheetPoints(), perPage, perPage - 1);
    const QList<QRectF> wordSlots = CharacterCardWordRects(card, int(words.size()));
    QCOMPARE(wordSlots.size(), CardWordCount);
    QCOMPARE(CharacterCardWordRects(card, 1).size(), 1);
    QVERIFY(CharacterCardWordRects(card, 0).isEmpty());

    constexpr qreal Scale = 2;
    QImage picture((A4SheetPoints() * Scale).toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.scale(Scale, Scale);
        CopybookSettings settings;
        settings.text = QStringLiteral("丈");
        QVERIFY(DrawCharacterCard(painter, TestFonts(), settings, 0, card));
    }
    // Each slot holds its pinyin in its upper part and its word in its lower.
    for (const QRectF &slot : wordSlots) {
        QVERIFY(card.contains(slot));
        const QRectF upper(slot.topLeft(), QSizeF(slot.width(), slot.height() * 0.45));
        const QRectF lower(QPointF(slot.left(), upper.bottom()), slot.bottomRight());
        QVERIFY(darkPixelsInPoints(picture, Scale, upper) > 0);
        QVERIFY(darkPixelsInPoints(picture, Scale, lower) > 0);
    }
    // Nothing else is drawn in the band of the words (from the model above
    // to the stroke-order row below), between the wordSlots or beside them.
    const QRectF band(QPointF(card.left() + 2, wordSlots.first().top() - 8),
                      QPointF(card.right() - 2, wordSlots.first().bottom() + 8));
    QImage outside = picture.copy();
    {
        QPainter eraser(&outside);
        eraser.scale(Scale, Scale);
        for (const QRectF &slot : wordSlots)
            eraser.fillRect(slot, Qt::white);
    }
    QCOMPARE(darkPixelsInPoints(outside, Scale, band), 0);
}

void TestCharacterCards::theWordsAreTextOfThePdf()
{
    const QString textReader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (textReader.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    CopybookSettings settings;
    settings.text = QStringLiteral("影丈");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.pdf"));
    QList<PageFailure> failures;
    QString error;
    QVERIFY2(WritePagePdf(path, TestFonts(), 1, CharacterCardsDrawer(settings, 4), QStringLiteral("生字卡"), &failures,
                          &error),
             qPrintable(error));
    QProcess reader;
    reader.start(textReader, {path, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30'000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    for (const QString &ch : {QStringLiteral("影"), QStringLiteral("丈")}) {
        const CharacterInfo *info = CharacterInfoTable::embedded().find(ch);
        QVERIFY(info);
        const QList<LessonWord> words = CharacterInfoTable::embedded().lessonWords(*info);
        for (int i = 0; i < std::min<qsizetype>(words.size(), CardWordCount); ++i) {
            QVERIFY2(text.contains(words.at(i).word), qPrintable(words.at(i).word + QStringLiteral(" not in ") + text));
            // The first syllable of the pinyin: pdftotext may part or join the rest.
            const QString syllable = words.at(i).pinyin.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(text.contains(syllable), qPrintable(syllable + QStringLiteral(" not in ") + text));
        }
        // The fourth and fifth words are left for 词语练习, not printed.
        if (words.size() > CardWordCount)
            QVERIFY2(!text.contains(words.at(CardWordCount).word), qPrintable(words.at(CardWordCount).word));
    }
}

QINGHE_TEST(test_character_cards, TestCharacterCards, TestApplication::Widgets)
#include "test_character_cards.moc"

#include "copybook/character_cards.h"
#include "pages/page_pdf.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include <QPainter>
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

} // namespace

class TestCharacterCards : public QObject {
    Q_OBJECT

private slots:
    void cardsFillThePageWithoutOverlapping_data();
    void cardsFillThePageWithoutOverlapping();
    void everyCardShowsItsCharacterAndTheLastPageOnlyItsOwn();
    void aCharacterWithoutStrokesStopsThePage();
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
    QCOMPARE(std::count_if(cards.cbegin(), cards.cend(), [&](const QRectF &card) { return card.top() == cards.first().top(); }),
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

QINGHE_TEST(test_character_cards, TestCharacterCards, TestApplication::Widgets)
#include "test_character_cards.moc"

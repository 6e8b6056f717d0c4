#include "copybook/character_cards.h"

#include "characterinfo/character_info.h"
#include "copybook/copybook_pages.h"
#include "copybook/school_rows.h"
#include "strokes/stroke_chart.h"
#include "strokes/text_ink.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal SheetMargin = 36; // half an inch: what any printer reaches
constexpr qreal CardGap = 12;
constexpr qreal CardPadding = 10;
constexpr qreal CardCorner = 8;

// The side of the model's 田字格, as large as the card's width and height allow beside the facts.
int modelSide(const QRectF &card)
{
    return int(std::min(card.width() * 0.42, card.height() * 0.45));
}

// The size of the words' characters: in proportion to the model on small
// cards, and on large ones no larger than print reads well at, which leaves
// the two-a-page card its row of practice.
qreal wordSize(const QRectF &card)
{
    return std::min(modelSide(card) * 0.16, 16.0);
}

int columnsFor(int cardsPerPage)
{
    return cardsPerPage <= 2 ? 1 : 2;
}

// The character filled as the copybook's cells fill it: one glyph on a PDF,
// stroke by stroke elsewhere, so that overlapping strokes stay solid.
void fillCharacter(QPainter &painter, const StrokeFontSet &fonts, const QString &ch, int emSize, QPointF origin,
                   const QBrush &brush)
{
    if (KeepsTextAsText(painter)) {
        TextInk(fonts, StrokeFontName, ch, emSize, origin).fill(painter, brush);
        return;
    }
    StrokeIterator strokes(CharacterPath(fonts, StrokeFontName, ch, emSize, origin));
    for (QPainterPath stroke = strokes.next(); !stroke.isEmpty(); stroke = strokes.next())
        painter.fillPath(stroke, brush);
}

// A line of text with its top left at topLeft, narrowed to width when longer.
void fillLine(QPainter &painter, const StrokeFontSet &fonts, const QString &text, qreal size, QPointF topLeft,
              qreal width, const QBrush &brush)
{
    TextInk line = TextLineInk(fonts, text, size);
    if (const qreal w = line.boundingRect().width(); w > width)
        line = line.mapped(QTransform::fromScale(width / w, width / w));
    line.translated(topLeft.x(), topLeft.y()).fill(painter, brush);
}

// A word of 组词 in its slot: the pinyin centred on the slot, its tone
// marks and descenders kept inside the slot's top part, the word centred
// under it; either narrowed to the slot's width when longer.
void fillWord(QPainter &painter, const StrokeFontSet &fonts, const LessonWord &word, qreal size, const QRectF &slot,
              const QBrush &brush)
{
    PinyinInk(fonts, word.pinyin, size * 0.3, QPointF(slot.center().x(), slot.top() + size * 0.75), slot.width())
        .fill(painter, brush);
    TextInk line = TextLineInk(fonts, word.word, size);
    if (const qreal w = line.boundingRect().width(); w > slot.width())
        line = line.mapped(QTransform::fromScale(slot.width() / w, slot.width() / w));
    // The line's origin is its em box's top left, which stays where it is when narrowed.
    line.translated(slot.center().x() - line.boundingRect().center().x(), slot.top() + size * 1.1).fill(painter, brush);
}

} // namespace

int CharacterCardPageCount(qsizetype textLength, int cardsPerPage)
{
    cardsPerPage = std::max(cardsPerPage, 1);
    return int((textLength + cardsPerPage - 1) / cardsPerPage);
}

QList<QRectF> CharacterCardWordRects(const QRectF &card, int wordCount)
{
    const qreal size = wordSize(card);
    const qreal gap = size * 0.5;
    const qreal width = (card.width() - 2 * CardPadding - (CardWordCount - 1) * gap) / CardWordCount;
    const qreal top = card.top() + CardPadding + modelSide(card) + CardPadding;
    QList<QRectF> rects;
    for (int i = 0; i < std::min(wordCount, CardWordCount); ++i)
        rects << QRectF(card.left() + CardPadding + i * (width + gap), top, width, size * 2.2);
    return rects;
}

QRectF CharacterCardRect(QSizeF sheet, int cardsPerPage, int slot)
{
    const int columns = columnsFor(cardsPerPage);
    const int rows = (std::max(cardsPerPage, 1) + columns - 1) / columns;
    const qreal width = (sheet.width() - 2 * SheetMargin - (columns - 1) * CardGap) / columns;
    const qreal height = (sheet.height() - 2 * SheetMargin - (rows - 1) * CardGap) / rows;
    return QRectF(SheetMargin + (slot % columns) * (width + CardGap),
                  SheetMargin + (slot / columns) * (height + CardGap), width, height);
}

bool DrawCharacterCard(QPainter &painter, const StrokeFontSet &fonts, const CopybookSettings &settings, int index,
                       const QRectF &card)
{
    const QString ch = settings.text.mid(index, 1);
    const QBrush ink(settings.modelColour.toQColor());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(DrawingPen(settings.frameColour, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card, CardCorner, CardCorner);

    const int model = modelSide(card);
    const int emSize = model - CellPadding;
    int offsetX = 0;
    int offsetY = 0;
    const int strokes = CountStrokesAndCentre(fonts, ch, emSize, offsetX, offsetY);
    if (strokes < 1) {
        painter.restore();
        return false;
    }
    const int left = int(card.left() + CardPadding);
    const int top = int(card.top() + CardPadding);
    QPen gridPen = DrawingPen(settings.frameColour, 1.0);
    DrawPracticeGrid(painter, gridPen, left, top, model, FrameKind::FieldGrid, settings.frameLineStyle);
    fillCharacter(painter, fonts, ch, emSize, QPointF(left + offsetX, top + offsetY), ink);

    // The facts beside it: pinyin with its tone, 部首, 笔画数.
    const CharacterInfo *info = CharacterInfoTable::embedded().find(ch);
    const qreal factsLeft = left + model + CardPadding;
    const qreal factsWidth = card.right() - CardPadding - factsLeft;
    // A card teaches the character's own reading, not the one a word around it gives.
    const QString reading = info ? info->readings.value(0) : QString();
    PinyinInk(fonts, reading, model * 0.14, QPointF(factsLeft + factsWidth / 2, top + model * 0.3), factsWidth)
        .fill(painter, ink);
    const qreal factSize = std::min(model * 0.15, factsWidth / 5);
    // A school radical the stroke font lacks (䒑) gives way to the dictionary's.
    const QString radical = !info                                             ? QString()
                            : TextLineLeftOut(fonts, info->radical).isEmpty() ? info->radical
                                                                              : info->kangxiRadical;
    if (!radical.isEmpty() && TextLineLeftOut(fonts, radical).isEmpty())
        fillLine(painter, fonts, QStringLiteral("部首：") + radical, factSize, QPointF(factsLeft, top + model * 0.45),
                 factsWidth, ink);
    fillLine(painter, fonts, QStringLiteral("笔画：%1").arg(info ? info->strokeCount : strokes), factSize,
             QPointF(factsLeft, top + model * 0.72), factsWidth, ink);

    // Three words of 组词 under the model, each read as textbooks print it.
    const QList<LessonWord> words = info ? CharacterInfoTable::embedded().lessonWords(*info) : QList<LessonWord>();
    const QList<QRectF> wordSlots = CharacterCardWordRects(card, int(words.size()));
    for (int i = 0; i < wordSlots.size(); ++i)
        fillWord(painter, fonts, words.at(i), wordSize(card), wordSlots.at(i), ink);

    // The stroke-order row, with the names, as small as it must be to leave a row of practice.
    const qreal rowWidth = card.width() - 2 * CardPadding;
    const qreal orderTop = (wordSlots.isEmpty() ? top + model : wordSlots.first().bottom()) + CardPadding;
    const qreal room = card.bottom() - CardPadding - orderTop;
    ChartMetrics chart;
    chart.cols = card.width() > 400 ? 10 : 8;
    chart.hgap = 0;
    chart.vgap = 2;
    const int chartRows = (strokes + chart.cols - 1) / chart.cols;
    for (chart.cell = int(rowWidth / chart.cols); chart.cell > 12; --chart.cell) {
        chart.nameRow = StrokeNameRow(chart.cell);
        if (chart.rowsHeight(chartRows) <= room * 0.7)
            break;
    }
    chart.fsize = std::max(1, chart.cell - CellPadding);
    StrokeChartSettings look;
    look.frameKind = FrameKind::FieldGrid;
    look.frameLineStyle = settings.frameLineStyle;
    look.splitMode = SplitMode::Stroke;
    look.mainColour = settings.modelColour;
    look.tracingColour = settings.tracingColour;
    look.frameColour = settings.frameColour;
    look.strokeNames = true;
    DrawChartCells(painter, fonts, ch, chart, left, int(orderTop), look);

    // Blank 田字格 in the room left, a row at a time; a row a little smaller
    // than the others, rather than none, where the words took the room of one.
    const qreal practiceTop = orderTop + chart.rowsHeight(chartRows) + CardPadding;
    const int roomLeft = int(card.bottom() - CardPadding - practiceTop);
    int practice = std::min(model / 2, int(rowWidth / 6));
    if (roomLeft < practice && roomLeft >= model / 3)
        practice = roomLeft;
    const int perRow = int(rowWidth / practice);
    for (qreal y = practiceTop; y + practice <= card.bottom() - CardPadding; y += practice + RowGap) {
        for (int c = 0; c < perRow; ++c)
            DrawPracticeGrid(painter, gridPen, left + c * practice, int(y), practice, FrameKind::FieldGrid,
                             settings.frameLineStyle);
    }
    painter.restore();
    return true;
}

DrawPageFunction CharacterCardsDrawer(const CopybookSettings &settings, int cardsPerPage)
{
    return [settings, cardsPerPage](QPainter &painter, const StrokeFontSet &fonts, QSizeF sheet, int page) {
        const int first = (page - 1) * cardsPerPage;
        for (int slot = 0; slot < cardsPerPage && first + slot < settings.text.size(); ++slot) {
            if (!DrawCharacterCard(painter, fonts, settings, first + slot,
                                   CharacterCardRect(sheet, cardsPerPage, slot)))
                return NoStrokeDataMessageFor(settings.text.at(first + slot));
        }
        return QString();
    };
}

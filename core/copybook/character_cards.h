#pragma once

#include "copybook/copybook_sheet.h"
#include "pages/page_files.h"

#include <QRectF>

// "生字卡": a page of cards, one per character, as school worksheets print
// them for the new characters of a lesson: the big model in a 田字格, its
// pinyin, 部首 and 笔画数 beside it, three words of 组词 with their pinyin
// under it, the stroke-order row with the stroke names below, and blank
// 田字格 to practise in where room is left. The text, colours and grid
// line style come from the copybook's settings; the pinyin
// is the character's own customary reading.

// "页面类型" of the "汉字字帖" tab: the practice sheet, or the cards.
enum class CopybookPageKind { Sheet, Cards };
inline constexpr Choice<CopybookPageKind> CopybookPageKinds[] = {
    {CopybookPageKind::Sheet, QT_TRANSLATE_NOOP("Choices", "字帖"), "sheet"},
    {CopybookPageKind::Cards, QT_TRANSLATE_NOOP("Choices", "生字卡"), "cards"},
};

// "每页张数": cards on an A4 page; the command line's --cards-per-page.
inline constexpr Choice<int> CardCounts[] = {
    {2, QT_TRANSLATE_NOOP("Choices", "每页2张"), "2"},
    {4, QT_TRANSLATE_NOOP("Choices", "每页4张"), "4"},
    {6, QT_TRANSLATE_NOOP("Choices", "每页6张"), "6"},
};
constexpr int DefaultCardsPerPage = 4;

// Pages for a text of textLength characters at cardsPerPage cards a page.
int CharacterCardPageCount(qsizetype textLength, int cardsPerPage);

// Where card `slot` (from 0, in reading order) of a page lies, in points, on a
// sheet of the given size: cards in one column for two a page, in two for
// four and six.
QRectF CharacterCardRect(QSizeF sheet, int cardsPerPage, int slot);

// Words of 组词 a card shows: the character's most frequent ones.
constexpr int CardWordCount = 3;

// Where the first wordCount words of 组词 lie on `card`: side by side in
// slots of a third of its width under the model, each slot holding the
// word's pinyin over the word; nothing of the card's is drawn between them.
QList<QRectF> CharacterCardWordRects(const QRectF &card, int wordCount);

// Draws the card of the character at index `index` of settings.text into
// `card`, on a painter whose unit is the point. False, with nothing but the
// card's frame drawn, for a character without strokes.
bool DrawCharacterCard(QPainter &painter, const StrokeFontSet &fonts, const CopybookSettings &settings, int index,
                       const QRectF &card);

// The pages of cards for the shared page writers (preview, pictures, PDF,
// printing); a page stops at a character without strokes and names it.
DrawPageFunction CharacterCardsDrawer(const CopybookSettings &settings, int cardsPerPage);

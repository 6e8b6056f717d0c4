#include "copybook/copybook_layout.h"

#include "copybook/copybook_plan.h"
#include "copybook/school_rows.h"
#include "strokes/stroke_chart.h"
#include "strokes/text_ink.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The ideograph whose ink stands for a system font's ideographic em box:
// from its top dot to the foot of its hook it spans the height a character
// of that font is designed to fill.
const QString ReferenceIdeograph = QStringLiteral("永");

} // namespace

QFont CopybookSystemFont(const QString &family, int emSize)
{
    QFont font(family);
    font.setPixelSize(emSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPointF SystemFontBaselineInCell(const QFont &font, int cellSide)
{
    // Across, the em box is the advance of an ideograph; down, the middle of
    // the reference ideograph's ink. Fonts place their baseline and line
    // height as their makers chose, so neither is taken from the font's
    // ascent, which would set the characters of many fonts low.
    QPainterPath reference;
    reference.addText(QPointF(), font, ReferenceIdeograph);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(ReferenceIdeograph);
    return QPointF((cellSide - advance) / 2, cellSide / 2.0 - reference.boundingRect().center().y());
}

namespace {

// The character of one cell as it is filled: stroke by stroke for our own
// stroke font, so that overlapping strokes stay solid; whole for a system font.
// A painter that keeps text as text gets our font's character as one glyph
// (the PDF embeds the font's subset); a system font stays outlines, since its
// licence may not let it be embedded.
class CellCharacter {
public:
    // With the stroke font, origin is the top left of the text line; with a
    // system font, the start of the baseline.
    CellCharacter(const StrokeFontSet &fonts, const QFont *systemFont, const QString &ch, QPointF origin, int emSize,
                  bool asText)
    {
        if (!systemFont && asText) {
            m_glyph = TextInk(fonts, StrokeFontName, ch, emSize, origin);
            return;
        }
        if (!systemFont) {
            StrokeIterator strokes(CharacterPath(fonts, StrokeFontName, ch, emSize, origin));
            for (QPainterPath stroke = strokes.next(); !stroke.isEmpty(); stroke = strokes.next())
                m_pieces << stroke;
            return;
        }
        QPainterPath text;
        text.addText(origin, *systemFont, ch);
        m_pieces << text;
    }

    void fill(QPainter &painter, const QBrush &brush) const
    {
        if (m_glyph)
            m_glyph->fill(painter, brush);
        for (const QPainterPath &piece : m_pieces)
            painter.fillPath(piece, brush);
    }

private:
    std::optional<TextInk> m_glyph;
    QList<QPainterPath> m_pieces;
};

} // namespace

QPoint CopybookPageNumberOrigin(qreal pageWidth, qreal pageHeight, int page, bool doubleSided)
{
    const int y = int(std::trunc(pageHeight)) - 27;
    if (doubleSided && page % 2 == 0)
        return QPoint(35, y);
    return QPoint(int(std::trunc(pageWidth)) - 45, y);
}


CopybookPageOutcome CopybookPageLayout(QPainter &painter, const StrokeFontSet &fonts, const CopybookSettings &settings,
                                       qreal pageWidth, qreal pageHeight, int page)
{
    return CopybookPageLayout(painter, fonts, settings, CopybookPlan(settings), pageWidth, pageHeight, page);
}

namespace {

// What every row of a page draws with, worked out once per page.
struct PageLook {
    CopybookMetrics m;
    std::optional<QFont> systemFont;
    QPointF systemBaseline; // in the page's first cell
    QPen framePen;
    QBrush modelBrush;
    QBrush tracingBrush;
    int tracingRows = 0;
};

PageLook pageLookFor(const CopybookSettings &settings, qreal pageWidth, qreal pageHeight)
{
    PageLook look;
    look.m = CopybookMetricsFor(settings.scale, pageWidth, pageHeight);
    if (!settings.systemFamily.isEmpty()) {
        look.systemFont = CopybookSystemFont(settings.systemFamily, look.m.characterSize);
        look.systemBaseline = QPointF(look.m.left, look.m.top)
                              + SystemFontBaselineInCell(*look.systemFont, look.m.cellSide)
                              + QPointF(settings.offsetX, settings.offsetY);
    }
    look.framePen = DrawingPen(settings.frameColour, 1.0);
    look.modelBrush = QBrush(settings.modelColour.toQColor());
    look.tracingBrush = QBrush(settings.tracingColour.toQColor());
    look.tracingRows = std::max(settings.tracingRows, 0);
    return look;
}

// The characters of a block, ready to fill in the page's first cell; at a
// character without strokes, the outcome that stops the page instead.
std::optional<std::vector<CellCharacter>> blockCharacters(const StrokeFontSet &fonts, const CopybookSettings &settings,
                                                          const PageLook &look, const CopybookBlock &block, bool asText,
                                                          CopybookPageOutcome *outcome)
{
    std::vector<CellCharacter> characters;
    for (int index = block.first; index < block.first + block.length; ++index) {
        const QString ch = settings.text.at(index);
        int offsetX = 0;
        int offsetY = 0;
        if (CountStrokesAndCentre(fonts, ch, look.m.characterSize, offsetX, offsetY) < 1) {
            *outcome = CopybookPageOutcome{false, index};
            return std::nullopt;
        }
        const QPointF origin =
            look.systemFont ? look.systemBaseline : QPointF(look.m.left + offsetX, look.m.top + offsetY);
        characters.emplace_back(fonts, look.systemFont ? &*look.systemFont : nullptr, ch, origin, look.m.characterSize,
                                asText);
    }
    return characters;
}

// Row r of the block's cell rows, its top y below the page's first cell row:
// twelve grids, the model and the tracing rows filled in groups of the
// block's length, and the pinyin band above them when there is one. base is
// the page's transform; the painter is left in the last cell's without a
// band (a PDF records every change of transform that something is drawn in,
// so the page's files stay as they were only with the same changes).
void drawPracticeRow(QPainter &painter, const QTransform &base, const StrokeFontSet &fonts,
                     const CopybookSettings &settings, const CopybookPlan &plan, PageLook &look,
                     const CopybookBlock &block, const std::vector<CellCharacter> &characters, int r, int y)
{
    const CopybookMetrics &m = look.m;
    const CopybookRowMetrics &rows = plan.metrics();
    const int groups = CellsPerRow / block.length;
    QList<PinyinOverCell> pinyin;
    for (int c = 0; c < CellsPerRow; ++c) {
        painter.setTransform(QTransform::fromTranslate(c * m.cellSide, y + rows.band) * base);
        DrawPracticeGrid(painter, look.framePen, m.left, m.top, m.cellSide, settings.frameKind,
                         settings.frameLineStyle);
        if (c / block.length >= groups)
            continue;
        const int i = c % block.length;
        const bool modelCell = r == 0 && c < block.length && settings.model;
        if (!modelCell && r >= look.tracingRows)
            continue;
        characters[i].fill(painter, modelCell ? look.modelBrush : look.tracingBrush);
        if (rows.band > 0)
            pinyin << PinyinOverCell{c, plan.reading(block.first + i), modelCell};
    }
    if (rows.band > 0) {
        painter.setTransform(base);
        DrawPinyinBand(painter, fonts, settings, rows, QPointF(m.left, m.top + y), pinyin);
    }
}

} // namespace

CopybookPageOutcome CopybookPageLayout(QPainter &painter, const StrokeFontSet &fonts, const CopybookSettings &settings,
                                       const CopybookPlan &plan, qreal pageWidth, qreal pageHeight, int page)
{
    PageLook look = pageLookFor(settings, pageWidth, pageHeight);
    const CopybookMetrics &m = look.m;
    const CopybookRowMetrics &rows = plan.metrics();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QTransform base = painter.transform();
    CopybookPageOutcome outcome;
    if (settings.nameLine)
        DrawCopybookHeader(painter, fonts, settings, rows, QPointF(m.left, m.top), CellsPerRow * m.cellSide);

    const CopybookRowPosition end = plan.pageStart(page + 1);
    int y = rows.header(); // the row's top below the page's first cell row
    int preparedBlock = -1;
    std::vector<CellCharacter> characters;
    for (CopybookRowPosition at = plan.pageStart(page); at < end && at.block < plan.blocks().size();) {
        const CopybookBlock &block = plan.blocks()[at.block];
        if (at.block != preparedBlock) {
            std::optional<std::vector<CellCharacter>> prepared =
                blockCharacters(fonts, settings, look, block, KeepsTextAsText(painter), &outcome);
            if (!prepared)
                break;
            characters = std::move(*prepared);
            preparedBlock = at.block;
        }
        if (at.row < block.orderRows) {
            painter.setTransform(base);
            DrawOrderRow(painter, fonts, settings, rows, block, at.row, QPointF(m.left, m.top + y));
            y += rows.orderRow() + RowGap;
        } else {
            drawPracticeRow(painter, base, fonts, settings, plan, look, block, characters, at.row - block.orderRows, y);
            y += rows.practiceRow() + RowGap;
        }
        if (++at.row == plan.rowsIn(at.block))
            at = CopybookRowPosition{at.block + 1, 0};
    }
    painter.setTransform(base);
    if (outcome.complete && settings.pageNumbers) {
        const QPoint origin = CopybookPageNumberOrigin(pageWidth, pageHeight, page, settings.doubleSided);
        TextInk(fonts, ManuscriptFontName, QString::number(page), CopybookPageNumberSize, origin)
            .fill(painter, look.modelBrush);
    }
    painter.restore();
    return outcome;
}

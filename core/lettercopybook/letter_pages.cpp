#include "lettercopybook/letter_pages.h"

#include "strokes/practice_grid.h"
#include "strokes/stroke_chart.h"

#include <QPainter>
#include <cmath>
#include <optional>

namespace {

constexpr int LettersPerRow = 14;
constexpr int DigitsPerRow = 12;
constexpr int PageNumberSize = 14;

int ceilDiv(qint64 a, qint64 b)
{
    return int((a + b - 1) / b);
}

// The four rules of every row, drawn once per page whether or not units fill them.
void drawLetterRules(QPainter &painter, const LetterPageMetrics &m, RgbColour colour)
{
    painter.setPen(DrawingPen(colour, 1));
    for (int k = 0; k < LetterRowsPerPage; ++k) {
        const int rowTop = m.top + k * m.rowPitch;
        for (int rule = 0; rule < 4; ++rule) {
            const qreal y = rowTop + rule * 10;
            painter.drawLine(QPointF(m.left, y), QPointF(m.ruleRight, y));
        }
    }
}

// Model colour, tracing colour, or nothing for cell j of a block.
std::optional<QRgb> cellFill(const LetterCopybookSettings &s, const LetterBlock &block, int j, int cellsPerRow)
{
    const bool tracingRow = j / cellsPerRow < block.tracing;
    const bool modelCell = j == 0 && !block.continued && s.firstModel;
    if (modelCell)
        return s.modelColour.argb();
    if (tracingRow)
        return s.tracingColour.argb();
    return std::nullopt;
}

} // namespace

bool IsLetterCopybookCharacter(QChar ch, LetterKind kind)
{
    const char16_t c = ch.unicode();
    if (kind == LetterKind::Digits)
        return c >= u'0' && c <= u'9';
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

int LetterUnitCount(qsizetype textLength, LetterKind kind, bool digitPairs)
{
    if (kind == LetterKind::Digits && digitPairs)
        return int((textLength + 1) / 2);
    return int(textLength);
}

QStringList LetterUnits(const QString &text, LetterKind kind, bool digitPairs)
{
    const int width = kind == LetterKind::Digits && digitPairs ? 2 : 1;
    QStringList units;
    for (qsizetype i = 0; i < text.size(); i += width)
        units << text.mid(i, width);
    return units;
}

int LetterPageCount(const LetterCopybookSettings &s)
{
    const qint64 rows = qint64(LetterUnitCount(s.text.size(), s.kind, s.digitPairs)) * s.rowsPerUnit;
    return ceilDiv(rows, LetterRowsPerPage);
}

QList<LetterBlock> LetterPageBlocks(int unitCount, int r, int t, int page)
{
    QList<LetterBlock> blocks;
    if (page < 1 || r < 1)
        return blocks;
    const qint64 rowsBefore = qint64(page - 1) * LetterRowsPerPage;
    const int carried = int(rowsBefore % r);
    const qint64 first = rowsBefore / r;
    const qint64 end = std::min<qint64>(ceilDiv(rowsBefore + LetterRowsPerPage, r), unitCount);
    for (qint64 unit = first; unit < end; ++unit) {
        LetterBlock block;
        block.unit = int(unit);
        block.continued = unit == first && carried > 0;
        block.rows = block.continued ? r - carried : r;
        block.tracing = block.continued ? (t > carried ? t - carried : 0) : t;
        block.tracing = std::min(block.tracing, block.rows);
        blocks << block;
    }
    return blocks;
}

LetterPageMetrics LetterPageMetricsFor(LetterKind kind, QSizeF pagePoints, LetterSurface surface,
                                       const ScreenScale &scale)
{
    LetterPageMetrics m;
    const qreal width = pagePoints.width();
    if (kind == LetterKind::Letters) {
        m.em = TruncProduct(LetterEmPixels, scale.PointsPerPixel);
        m.cellsPerRow = LettersPerRow;
        m.cellPitch = m.em + CellPadding;
        m.rowPitch = 52;
        m.left = int(std::trunc((width - LettersPerRow * m.cellPitch) / 2));
        m.top = m.left - 5;
        m.glyphOffset = QPointF(8, -3.2);
        m.pageNumberOrigin = QPointF(std::trunc(width) - 50, std::trunc(pagePoints.height()) - 45);
    } else {
        m.em = TruncProduct(DigitEmPixels, scale.PointsPerPixel);
        m.cellsPerRow = DigitsPerRow;
        m.cellPitch = m.em;
        m.rowPitch = m.em + 9;
        m.left = int(std::trunc((width - DigitsPerRow * m.cellPitch) / 2));
        m.top = m.left - 8;
        m.pageNumberOrigin = QPointF(std::trunc(width) - 50, std::trunc(pagePoints.height()) - 30);
    }
    m.ruleRight = width - m.left - (surface == LetterSurface::File ? 5 : 0);
    return m;
}

QPainterPath PlacedUnitGlyph(const StrokeFontSet &fonts, LetterKind kind, const QString &unit,
                             const LetterPageMetrics &m)
{
    if (kind == LetterKind::Letters)
        return CharacterPath(fonts, ManuscriptFontName, unit, m.em, QPointF(m.left, m.top) + m.glyphOffset);
    const QPainterPath glyph = CharacterPath(fonts, ManuscriptFontName, unit, m.em, QPointF());
    const QRectF digits =
        CharacterPath(fonts, ManuscriptFontName, QStringLiteral("0123456789"), m.em, QPointF()).boundingRect();
    const qreal middle = m.em / 2.0;
    return glyph.translated(m.left + middle - glyph.boundingRect().center().x(), m.top + middle - digits.center().y());
}

void DrawLetterCopybookPage(QPainter &painter, const StrokeFontSet &fonts, const LetterCopybookSettings &s, int page,
                            QSizeF pagePoints, LetterSurface surface, const ScreenScale &scale)
{
    const LetterPageMetrics m = LetterPageMetricsFor(s.kind, pagePoints, surface, scale);
    const QStringList units = LetterUnits(s.text, s.kind, s.digitPairs);
    const QList<LetterBlock> blocks = LetterPageBlocks(int(units.size()), s.rowsPerUnit, s.tracingRows, page);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen framePen = DrawingPen(s.lineColour, 1);
    if (!blocks.isEmpty() && s.kind == LetterKind::Letters)
        drawLetterRules(painter, m, s.lineColour);

    int pageRow = 1;
    for (const LetterBlock &block : blocks) {
        // Built once per block at the glyph origin of the page's first cell and
        // moved to every cell it fills.
        const QPainterPath glyph = PlacedUnitGlyph(fonts, s.kind, units[block.unit], m);
        for (int j = 0; j < block.rows * m.cellsPerRow; ++j) {
            if (j > 0 && j % m.cellsPerRow == 0 && ++pageRow > LetterRowsPerPage)
                break;
            const int column = j % m.cellsPerRow;
            const int dx = column * m.cellPitch;
            const int dy = (pageRow - 1) * m.rowPitch;
            if (s.kind == LetterKind::Digits)
                DrawPracticeGrid(painter, framePen, m.left + dx, m.top + dy, m.em, FrameKind::FieldGrid,
                                 FrameLineStyle::SolidOuterDashedInner);
            if (const std::optional<QRgb> fill = cellFill(s, block, j, m.cellsPerRow)) {
                painter.save();
                painter.translate(dx, dy);
                painter.fillPath(glyph, QColor::fromRgba(*fill));
                painter.restore();
            }
        }
        if (pageRow >= LetterRowsPerPage)
            break;
        ++pageRow;
    }

    if (s.pageNumbers) {
        const QPainterPath number =
            CharacterPath(fonts, ManuscriptFontName, QString::number(page), PageNumberSize, m.pageNumberOrigin);
        painter.fillPath(number, s.modelColour.toQColor());
    }
    painter.restore();
}

#include "copybook/school_rows.h"

#include "strokes/stroke_chart.h"
#include "strokes/text_ink.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The band's lines from its top, as parts of its height: three spaces of 3, 4 and 3.
constexpr qreal BandLines[] = {0.0, 0.3, 0.7, 1.0};
// The pinyin stays this far inside its cell's sides.
constexpr qreal PinyinSideRoom = 2;

QBrush brushOf(RgbColour colour)
{
    return QBrush(colour.toQColor());
}

} // namespace

TextInk PinyinInk(const StrokeFontSet &fonts, const QString &text, qreal xHeight, QPointF baselineCentre,
                  qreal maxWidth)
{
    const QRawFont *font = fonts.family(PinyinFontName);
    if (!font || text.isEmpty() || font->xHeight() <= 0)
        return TextInk();
    const qreal em = xHeight * font->pixelSize() / font->xHeight();
    const qreal ascent = font->ascent() * em / font->pixelSize();
    const TextInk ink(fonts, PinyinFontName, text, em, QPointF(0, -ascent));
    const QRectF box = ink.boundingRect();
    const qreal narrowing = box.width() > maxWidth ? maxWidth / box.width() : 1.0;
    QTransform place;
    place.translate(baselineCentre.x(), baselineCentre.y());
    place.scale(narrowing, narrowing);
    place.translate(-box.center().x(), 0);
    return ink.mapped(place);
}

void DrawPinyinBand(QPainter &painter, const StrokeFontSet &fonts, const CopybookSettings &settings,
                    const CopybookRowMetrics &rows, QPointF topLeft, const QList<PinyinOverCell> &cells)
{
    const qreal width = CellsPerRow * rows.cellSide;
    painter.save();
    painter.setPen(DrawingPen(settings.frameColour, 0.5));
    for (qreal line : BandLines) {
        const qreal y = topLeft.y() + line * rows.band;
        painter.drawLine(QPointF(topLeft.x(), y), QPointF(topLeft.x() + width, y));
    }
    if (settings.frameKind != FrameKind::None) {
        for (int c = 0; c <= CellsPerRow; ++c) {
            const qreal x = topLeft.x() + c * rows.cellSide;
            painter.drawLine(QPointF(x, topLeft.y()), QPointF(x, topLeft.y() + rows.band));
        }
    }
    const qreal xHeight = (BandLines[2] - BandLines[1]) * rows.band;
    const qreal baseline = topLeft.y() + BandLines[2] * rows.band;
    for (const PinyinOverCell &cell : cells) {
        const QPointF centre(topLeft.x() + (cell.column + 0.5) * rows.cellSide, baseline);
        PinyinInk(fonts, cell.reading, xHeight, centre, rows.cellSide - 2 * PinyinSideRoom)
            .fill(painter, brushOf(cell.model ? settings.modelColour : settings.tracingColour));
    }
    painter.restore();
}

void DrawOrderRow(QPainter &painter, const StrokeFontSet &fonts, const CopybookSettings &settings,
                  const CopybookRowMetrics &rows, const CopybookBlock &block, int row, QPointF topLeft)
{
    int index = block.first;
    int chartRow = row;
    for (; index < block.first + block.length - 1; ++index) {
        const int rowsOfCharacter = CopybookPlan::OrderRowsOf(settings.text.at(index));
        if (chartRow < rowsOfCharacter)
            break;
        chartRow -= rowsOfCharacter;
    }
    ChartMetrics chart;
    chart.cell = rows.orderCell;
    chart.fsize = std::max(1, rows.orderCell - CellPadding);
    chart.hgap = 0;
    // Rows far apart, so that the clip below holds one of them whole and nothing of its neighbours.
    chart.vgap = rows.orderCell;
    chart.cols = OrderCellsPerRow;
    chart.nameRow = rows.orderNames;
    StrokeChartSettings look;
    look.frameKind = settings.frameKind;
    look.frameLineStyle = settings.frameLineStyle;
    look.splitMode = SplitMode::Stroke;
    look.mainColour = settings.modelColour;
    look.tracingColour = settings.tracingColour;
    look.frameColour = settings.frameColour;
    look.strokeNames = settings.strokeNames;
    look.radicalColoured = settings.radicalColoured;
    look.radicalColour = settings.radicalColour;

    painter.save();
    // The chart lays out all its rows; a row that does not fit stays for the next order row.
    painter.setClipRect(
        QRectF(topLeft.x() - 1, topLeft.y() - 1, OrderCellsPerRow * rows.orderCell + 2, rows.orderRow() + 2));
    DrawChartCells(painter, fonts, settings.text.mid(index, 1), chart, int(topLeft.x()),
                   int(topLeft.y()) - chartRow * chart.vstep(), look);
    painter.restore();
}

void DrawCopybookHeader(QPainter &painter, const StrokeFontSet &fonts, const CopybookSettings &settings,
                        const CopybookRowMetrics &rows, QPointF topLeft, qreal width)
{
    const QBrush ink = brushOf(settings.modelColour);
    qreal y = topLeft.y();
    if (rows.titleRow > 0) {
        TextInk title = TextLineInk(fonts, settings.title.trimmed(), rows.titleRow * 0.7);
        if (const qreal w = title.boundingRect().width(); w > width)
            title = title.mapped(QTransform::fromScale(width / w, width / w));
        const QRectF box = title.boundingRect();
        title.translated(topLeft.x() + width / 2 - box.center().x(), y + rows.titleRow / 2.0 - box.center().y())
            .fill(painter, ink);
        y += rows.titleRow;
    }
    const qreal size = rows.nameRow * 0.55;
    const qreal field = width / 3;
    const qreal line = y + rows.nameRow * 0.85;
    painter.save();
    painter.setPen(DrawingPen(settings.modelColour, 0.75));
    const QStringList labels{QStringLiteral("姓名"), QStringLiteral("班级"), QStringLiteral("日期")};
    for (int i = 0; i < labels.size(); ++i) {
        // The stroke font has no colon: the pinyin letters lend theirs.
        TextInk label(fonts, StrokeFontName, labels[i], size, QPointF());
        const TextInk colon(fonts, PinyinFontName, QStringLiteral(":"), size, QPointF());
        label.add(colon.translated(label.boundingRect().right() + size * 0.15 - colon.boundingRect().left(),
                                   label.boundingRect().bottom() - colon.boundingRect().bottom()));
        const QRectF box = label.boundingRect();
        const qreal x = topLeft.x() + i * field;
        label.translated(x - box.left(), line - 2 - box.bottom()).fill(painter, ink);
        painter.drawLine(QPointF(x + box.width() + size * 0.3, line), QPointF(x + field - size, line));
    }
    painter.restore();
}

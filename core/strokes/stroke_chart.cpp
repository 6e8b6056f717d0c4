#include "strokes/stroke_chart.h"

#include "characterinfo/character_info.h"
#include "strokes/grid_stamps.h"
#include "strokes/stroke_number_marks.h"
#include "strokes/text_ink.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// "3 横折": the stroke's number in manuscript digits, then its name in the
// stroke font, with the text line's top left at the origin.
TextInk strokeLabel(const StrokeFontSet &fonts, int number, const QString &name, int size)
{
    TextInk label(fonts, ManuscriptFontName, QString::number(number), size, QPointF(0, 0));
    const qreal gap = size * 0.3;
    label.add(TextInk(fonts, StrokeFontName, name, size, QPointF(label.boundingRect().right() + gap, 0)));
    return label;
}

} // namespace

int StrokeNameSize(int cell)
{
    return std::max(6, cell / 5);
}

int StrokeNameRow(int cell)
{
    return StrokeNameSize(cell) * 3 / 2;
}

int TruncProduct(long double a, long double b)
{
    return int(std::trunc(a * b));
}

ChartMetrics ChartMetricsFor(const StrokeChartSettings &settings, const ScreenScale &scale)
{
    ChartMetrics m;
    m.fsize = TruncProduct(settings.characterSize, scale.PointsPerPixel);
    m.cell = m.fsize + CellPadding;
    m.hgap = TruncProduct(settings.horizontalGap, scale.PointsPerPixel);
    m.vgap = TruncProduct(settings.verticalGap, scale.PointsPerPixel);
    m.cols = settings.cellsPerRow;
    m.margin = TruncProduct(10.0L, scale.PointsPerPixel);
    m.nameRow = settings.strokeNames ? StrokeNameRow(m.cell) : 0;
    return m;
}

int SmallestCharacterSize(const ScreenScale &scale)
{
    int size = 1;
    while (TruncProduct(size, scale.PointsPerPixel) < 1)
        ++size;
    return size;
}

ScreenChartLayout LayoutScreenChart(const ChartMetrics &m, int n, QSize visible, const ScreenScale &scale)
{
    ScreenChartLayout layout;
    int width = visible.width();
    // A single row can be taller than the panel too (a large 字号): it needs
    // the scroll bar as much as several rows do.
    const int rows = (n + m.cols - 1) / m.cols;
    int height = TruncProduct(m.rowsHeight(rows) + 2 * CellPadding, scale.PixelsPerPoint);
    const long double free = width * (long double)scale.PointsPerPixel - m.cell * m.cols - (m.cols - 1) * m.hgap;
    layout.left = int(std::trunc(free / 2));
    if (layout.left < 10) {
        layout.left = 10;
        const int shown = n < m.cols ? n : m.cols;
        width = TruncProduct(m.cell * shown + (shown - 1) * m.hgap + 2 * CellPadding, scale.PixelsPerPoint);
    }
    height = std::max(height, visible.height());
    layout.imageSize = QSize(width, height);
    layout.horizontalBar = width > visible.width();
    layout.verticalBar = height > visible.height();
    return layout;
}

QList<int> ColouredRadicalStrokes(const QString &ch, const StrokeChartSettings &settings)
{
    if (!settings.radicalColoured)
        return {};
    const CharacterInfo *info = CharacterInfoTable::embedded().find(ch);
    return info ? info->radicalStrokes : QList<int>();
}

namespace {

// What every cell of a chart draws with, worked out once per chart.
struct ChartLook {
    QPen framePen;
    QPen outlinePen;
    QBrush mainBrush;
    QBrush tracingBrush;
    const CharacterInfo *info = nullptr; // with stroke names
    int nameSize = 0;
    QBrush radicalBrush;
    QList<int> radical; // the strokes in radicalBrush ("部首着色")

    const QBrush &inkOf(int stroke) const { return radical.contains(stroke) ? radicalBrush : mainBrush; }
};

// The cell's marks beside its strokes: the grid, the stroke number, the
// character's outline and, in a row of its own under the cell, the stroke's
// number and name.
void drawCellMarks(QPainter &painter, const StrokeFontSet &fonts, const ChartMetrics &m, int left, int top,
                   const StrokeChartSettings &settings, ChartLook &look, const QPainterPath &character, int i)
{
    DrawPracticeGridStamped(painter, look.framePen, left, top, m.cell, settings.frameKind, settings.frameLineStyle);
    if (settings.strokeNumbers)
        TextInk(fonts, ManuscriptFontName, QString::number(i + 1), StrokeNumberSize,
                QPointF(left - StrokeNumberOffset, top - StrokeNumberOffset))
            .fill(painter, look.mainBrush);
    if (settings.outline)
        painter.strokePath(character, look.outlinePen);
    if (look.info && i < look.info->strokeNames.size()) {
        TextInk label = strokeLabel(fonts, i + 1, look.info->strokeNames.at(i), look.nameSize);
        // A long name (横折折折钩) shrinks to the cell's width rather
        // than run into its neighbour's.
        if (const qreal width = label.boundingRect().width(); width > m.cell)
            label = label.mapped(QTransform::fromScale(m.cell / width, m.cell / width));
        const QRectF box = label.boundingRect();
        label
            .translated(left + (m.cell - box.width()) / 2 - box.left(),
                        top + m.cell + (m.nameRow - box.height()) / 2 - box.top())
            .fill(painter, look.mainBrush);
    }
}

// The strokes of cell i as the split mode fills them: 跟随式 the next stroke
// alone (the iterator goes on from cell to cell), 笔画式 strokes 1 to i + 1,
// 描红 those too over the rest in the tracing colour. The last cell's
// strokes are the whole character, which a painter that keeps text as text
// gets as one glyph (wholeCharacter).
void fillCellStrokes(QPainter &painter, StrokeIterator &strokes, int n, int i, const StrokeChartSettings &settings,
                     const ChartLook &look, const std::optional<TextInk> &wholeCharacter)
{
    if (settings.splitMode == SplitMode::Follow) {
        painter.fillPath(strokes.next(), look.inkOf(i));
        return;
    }
    strokes.rewind();
    if (settings.splitMode == SplitMode::Trace) {
        for (int k = 0; k <= i; ++k)
            strokes.next();
        for (int k = i + 1; k < n; ++k)
            painter.fillPath(strokes.next(), look.tracingBrush);
        strokes.rewind();
    }
    if (i == n - 1 && wholeCharacter) {
        wholeCharacter->fill(painter, look.mainBrush);
        return;
    }
    for (int k = 0; k <= i; ++k)
        painter.fillPath(strokes.next(), look.inkOf(k));
}

} // namespace

QList<QPointF> OrderNumberCentres(const QString &ch, const ChartMetrics &m, QPointF origin, int strokeCount)
{
    const CentreLineTable *table = ProgramCentreLines();
    if (!table || ch.size() != 1)
        return {};
    const QList<StrokeLine> lines = table->strokesOf(ch.at(0));
    // Numbers only where the centre lines and the glyph agree stroke for stroke.
    if (lines.size() != strokeCount)
        return {};
    const qreal scale = m.fsize / DesignSquare;
    return PlaceStrokeNumbers(lines, QTransform(scale, 0, 0, scale, origin.x(), origin.y()),
                              QRectF(0, 0, m.cell, m.cell), StrokeNumberRadius(m.fsize));
}

int DrawChartCells(QPainter &painter, const StrokeFontSet &fonts, const QString &ch, const ChartMetrics &m, int left,
                   int top, const StrokeChartSettings &settings)
{
    int offsetX = 0;
    int offsetY = 0;
    if (CountStrokesAndCentre(fonts, ch, m.fsize, offsetX, offsetY) < 1)
        return 0;

    const QPainterPath character =
        CharacterPath(fonts, StrokeFontName, ch, m.fsize, QPointF(left + offsetX, top + offsetY));
    StrokeIterator strokes(character);
    const int n = strokes.count();
    // The finished character is a whole one: on a PDF, one glyph of the
    // embedded font instead of every stroke's outline again.
    const QList<int> radical = ColouredRadicalStrokes(ch, settings);
    std::optional<TextInk> wholeCharacter;
    // A coloured radical needs its strokes apart, so no whole glyph then.
    if (KeepsTextAsText(painter) && radical.isEmpty())
        wholeCharacter.emplace(fonts, StrokeFontName, ch, m.fsize, QPointF(left + offsetX, top + offsetY));

    ChartLook look{DrawingPen(settings.frameColour, 1.0),
                   DrawingPen(settings.tracingColour, 1.0),
                   QBrush(settings.mainColour.toQColor()),
                   QBrush(settings.tracingColour.toQColor()),
                   settings.strokeNames ? CharacterInfoTable::embedded().find(ch) : nullptr,
                   StrokeNameSize(m.cell),
                   QBrush(settings.radicalColour.toQColor()),
                   radical};

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QTransform base = painter.transform();
    for (int i = 0; i < n; ++i) {
        painter.setTransform(QTransform::fromTranslate(i % m.cols * m.hstep(), i / m.cols * m.vstep()) * base);
        drawCellMarks(painter, fonts, m, left, top, settings, look, character, i);
        fillCellStrokes(painter, strokes, n, i, settings, look, wholeCharacter);
        if (i == n - 1 && settings.orderNumbers) {
            painter.translate(left, top);
            DrawStrokeNumberMarks(painter, fonts, OrderNumberCentres(ch, m, QPointF(offsetX, offsetY), n),
                                  StrokeNumberRadius(m.fsize), look.mainBrush);
        }
    }
    painter.restore();
    return n;
}

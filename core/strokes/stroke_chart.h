#pragma once

#include "strokes/glyph_model.h"
#include "strokes/practice_grid.h"

#include <QSize>

class QPainter;

// "拆分方式": which strokes a chart cell fills.
enum class SplitMode { Follow, Stroke, Trace };
inline constexpr Choice<SplitMode> SplitModes[] = {
    {SplitMode::Follow, QT_TRANSLATE_NOOP("Choices", "跟随式"), "follow", "one stroke per cell"},
    {SplitMode::Stroke, QT_TRANSLATE_NOOP("Choices", "笔画式"), "stroke", "the strokes so far"},
    {SplitMode::Trace, QT_TRANSLATE_NOOP("Choices", "描红"), "trace",
     "the strokes so far over the rest in the tracing colour"},
};

// The limits of the chart's settings; the smallest character size depends
// on the screen (SmallestCharacterSize).
constexpr int MaxCharacterSize = 1000;
constexpr int MaxCellsPerRow = 1000;
constexpr int MaxCellGap = 10;

// The look and layout of a stroke chart, gathered from the stroke-order tab's
// controls at each drawing. Sizes are in screen pixels, as the user sets them.
// These are the defaults of the window's controls and of the command line.
struct StrokeChartSettings {
    int characterSize = 72; // "字号"
    int horizontalGap = 10; // "字横间距", 0 to MaxCellGap
    int verticalGap = 10;   // "字竖间距"
    int cellsPerRow = 8;    // "每行个数"
    FrameKind frameKind = FrameKind::FieldGrid;
    FrameLineStyle frameLineStyle = FrameLineStyle::SolidOuterDashedInner;
    SplitMode splitMode = SplitMode::Stroke;
    bool outline = false;                           // "显示汉字轮廓"
    RgbColour mainColour = DefaultInkColour;        // "字颜色"
    RgbColour tracingColour = DefaultTracingColour; // "描红色"
    RgbColour frameColour = DefaultGridColour;      // "框颜色"
    // "部首着色": the school radical's strokes in radicalColour, where they are
    // known (CharacterInfo::radicalStrokes); other characters are drawn plain.
    bool radicalColoured = false;
    RgbColour radicalColour = DefaultRadicalColour;
    // Each cell numbered with its stroke (the full-screen "显示笔画序号").
    bool strokeNumbers = false;
    // Under each cell its stroke's number and name, a row of its own ("显示笔画名称").
    bool strokeNames = false;
    // "笔顺号": in the finished cell each stroke's number in a small circle at
    // its start (stroke_number_marks).
    bool orderNumbers = false;
};

// The stroke numbers: manuscript digits of 24 points whose text line starts
// 3 points left of and above the cell's corner.
constexpr int StrokeNumberSize = 24;
constexpr int StrokeNumberOffset = 3;

// Trunc(a × b) with the product formed in extended precision, so that sizes
// come out the same as the whole-number arithmetic users check them against.
int TruncProduct(long double a, long double b);

// The chart's quantities in points.
struct ChartMetrics {
    int fsize = 0; // em size of the character
    int cell = 0;  // side of a cell
    int hgap = 0;
    int vgap = 0;
    int cols = 1;
    int margin = 0;  // left and top margin of a picture, top margin on screen
    int nameRow = 0; // height of the stroke-name row under each cell; 0 without names
    int hstep() const { return cell + hgap; }
    int vstep() const { return cell + nameRow + vgap; }
    // Height of `rows` rows of cells with their name rows and the gaps between them.
    int rowsHeight(int rows) const { return (cell + nameRow) * rows + (rows - 1) * vgap; }
};

ChartMetrics ChartMetricsFor(const StrokeChartSettings &settings, const ScreenScale &scale);

// The type size of the stroke names under cells of the given side (points),
// and the height of their row: small cells get names still readable, large
// ones (full screen) names that can be read from the back of a classroom.
int StrokeNameSize(int cell);
int StrokeNameRow(int cell);

// The smallest "字号" (screen pixels) that still gives a character of at
// least one point; anything smaller would draw nothing.
int SmallestCharacterSize(const ScreenScale &scale);

// Where the on-screen chart goes: the display image grows past the visible
// area (and scroll bars appear) only when the cells need it, also for one row.
struct ScreenChartLayout {
    QSize imageSize;
    int left = 0; // points
    bool horizontalBar = false;
    bool verticalBar = false;
};

ScreenChartLayout LayoutScreenChart(const ChartMetrics &metrics, int strokeCount, QSize visible,
                                    const ScreenScale &scale);

// The strokes (writing order, from 0) drawn in the radical colour: none
// unless "部首着色" is on and the character's radical strokes are known.
QList<int> ColouredRadicalStrokes(const QString &ch, const StrokeChartSettings &settings);

// "笔顺号": the centres of the stroke numbers' circles in the finished cell,
// its top-left corner at (0, 0), for a character whose em square starts at
// origin (CountStrokesAndCentre's offsets) and has strokeCount strokes; empty
// where the character's centre lines are not known.
QList<QPointF> OrderNumberCentres(const QString &ch, const ChartMetrics &metrics, QPointF origin, int strokeCount);

// The cells of a character's stroke chart, one per stroke, in rows of
// metrics.cols, the first cell's top-left corner at (left, top). The painter's
// unit must be the point. Every surface (screen, picture file, full screen)
// draws its chart through here. Returns the stroke count; 0 draws nothing.
int DrawChartCells(QPainter &painter, const StrokeFontSet &fonts, const QString &ch, const ChartMetrics &metrics,
                   int left, int top, const StrokeChartSettings &settings);

#pragma once

#include "base/choices.h"

#include <QPen>

class QPainter;

// "装饰边框": the practice grid in a cell. A new kind is added to this list
// and drawn in DrawPracticeGrid; the window, the command line and its help
// take it from here.
enum class FrameKind { None, FieldGrid, RiceGrid };
inline constexpr Choice<FrameKind> FrameKinds[] = {
    {FrameKind::None, QT_TRANSLATE_NOOP("Choices", "无"), "none"},
    {FrameKind::FieldGrid, QT_TRANSLATE_NOOP("Choices", "田字格"), "tian", "田"},
    {FrameKind::RiceGrid, QT_TRANSLATE_NOOP("Choices", "米字格"), "mi", "米"},
};

// The grid's lines; the command line numbers them in the list's order.
enum class FrameLineStyle { SolidOuterDashedInner, AllSolid, AllDashed };
inline constexpr Choice<FrameLineStyle> FrameLineStyles[] = {
    {FrameLineStyle::SolidOuterDashedInner, QT_TRANSLATE_NOOP("Choices", "外实里虚"), "0",
     "solid outside, dashed inside"},
    {FrameLineStyle::AllSolid, QT_TRANSLATE_NOOP("Choices", "外实里实"), "1", "all solid"},
    {FrameLineStyle::AllDashed, QT_TRANSLATE_NOOP("Choices", "外虚里虚"), "2", "all dashed"},
};

// Whether DrawPracticeGrid draws lines for the kind (not for FrameKind::None).
bool DrawsGridLines(FrameKind frameKind);

// Draws the practice grid of the cell (x, y, side c) in the painter's current
// unit: the square, the two middle lines and, for the rice grid, the two
// diagonals. Dashes are three pen widths long with gaps of one, starting at
// each line's first point. Changes the dash style of the pen it is given.
void DrawPracticeGrid(QPainter &painter, QPen &pen, int x, int y, int c, FrameKind frameKind,
                      FrameLineStyle frameLineStyle);

#pragma once

#include <QPen>

class QPainter;

// Index of the "装饰边框" list: 0 "无", 1 "田字格", 2 "米字格".
enum FrameKind { NoFrame = 0, FieldGrid = 1, RiceGrid = 2 };
// Index of the line-style list: 0 "外实里虚", 1 "外实里实", 2 "外虚里虚".
enum FrameLineStyle { SolidOuterDashedInner = 0, AllSolid = 1, AllDashed = 2 };

// Draws the practice grid of the cell (x, y, side c) in the painter's current
// unit: the square, the two middle lines and, for the rice grid, the two
// diagonals. Dashes are three pen widths long with gaps of one, starting at
// each line's first point. Changes the dash style of the pen it is given.
void DrawPracticeGrid(QPainter &painter, QPen &pen, int x, int y, int c, int frameKind, int frameLineStyle);

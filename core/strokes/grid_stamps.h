#pragma once

#include <QPen>

class QPainter;

// DrawPracticeGrid with the same pixels, for painters that draw the same grid
// in the same place over and over: every picture of an export puts its cells
// where the last one did. On a 32-bit QImage with a transform that only scales
// and offsets, and with the painter's defaults for composition, opacity and
// clipping, a grid drawn a second time in a place is kept, and its pixels are
// copied there from then on. Copying gives what drawing would only over the
// background the grid was first drawn on: where any pixel the grid touches
// holds something else (a neighbouring cell's grid when cells touch), the grid
// is drawn. Each thread keeps its own grids, a few hundred at most.
void DrawPracticeGridStamped(QPainter &painter, QPen &pen, int x, int y, int c, FrameKind frameKind,
                             FrameLineStyle frameLineStyle);

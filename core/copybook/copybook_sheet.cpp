#include "copybook/copybook_sheet.h"

#include "strokes/stroke_chart.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Ceil(a / b) for positive b.
qint64 ceilDiv(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

} // namespace

int CopybookPageCount(qint64 textLength, int rowsPerCharacter, int rowsPerPage)
{
    if (textLength <= 0 || rowsPerCharacter <= 0 || rowsPerPage <= 0)
        return 0;
    return int(std::min<qint64>(ceilDiv(textLength * rowsPerCharacter, rowsPerPage), INT_MAX));
}

CopybookPageSlice CopybookPageSliceFor(int textLength, int R, int page, int rowsPerPage)
{
    CopybookPageSlice slice;
    if (page < 1 || R < 1 || rowsPerPage < 1)
        return slice;
    if (page == 1) {
        slice.end = int(std::min<qint64>(ceilDiv(rowsPerPage, R), textLength));
        return slice;
    }
    const qint64 rowsBefore = qint64(rowsPerPage) * (page - 1);
    slice.carriedRows = int(rowsBefore % R);
    const qint64 first = rowsBefore / R;
    const qint64 end = std::min<qint64>(ceilDiv(rowsBefore + rowsPerPage, R), textLength);
    if (first >= textLength)
        return CopybookPageSlice{textLength, textLength, slice.carriedRows};
    slice.first = int(first);
    slice.end = int(end);
    return slice;
}

CopybookMetrics CopybookMetricsFor(const ScreenScale &scale, qreal pageWidth, qreal pageHeight)
{
    CopybookMetrics m;
    m.characterSize = TruncProduct(CopybookCharacterPixels, scale.PointsPerPixel);
    m.cellSide = m.characterSize + CellPadding;
    m.left = int(std::trunc((pageWidth - CellsPerRow * m.cellSide) / 2));
    m.top = int(std::trunc((pageHeight - RowsPerPage * m.cellSide - (RowsPerPage - 1) * RowGap) / 2));
    return m;
}

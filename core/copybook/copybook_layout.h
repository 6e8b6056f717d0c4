#pragma once

#include "copybook/copybook_sheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class CopybookPlan;
class QPainter;

// The page number's size in points, and where its box starts.
constexpr int CopybookPageNumberSize = 14;
QPoint CopybookPageNumberOrigin(qreal pageWidth, qreal pageHeight, int page, bool doubleSided);

// The font a system family draws the copybook's characters in, em size in points.
QFont CopybookSystemFont(const QString &family, int emSize);
// Where a system font's characters start their baseline in a cell of the
// given side, from its top-left corner, so that the font's ideographic em
// box is centred in the cell; the offsets of "汉字位置微调" only fine-tune.
QPointF SystemFontBaselineInCell(const QFont &font, int cellSide);

// How a page drawing ended. A character without strokes stops the page: what
// is drawn stays and no page number follows.
struct CopybookPageOutcome {
    bool complete = true;
    int stoppedAt = -1; // index in the text of the character without strokes
};

// Draws page `page` (from 1) of the copybook on a painter whose unit is the
// point, on a sheet of pageWidth × pageHeight points. Every surface (preview,
// page files, PDF, command line) draws its pages through here.
CopybookPageOutcome CopybookPageLayout(QPainter &painter, const StrokeFontSet &fonts, const CopybookSettings &settings,
                                       qreal pageWidth, qreal pageHeight, int page);
// The same with the pages already planned from these settings, for a caller
// that draws many pages.
CopybookPageOutcome CopybookPageLayout(QPainter &painter, const StrokeFontSet &fonts, const CopybookSettings &settings,
                                       const CopybookPlan &plan, qreal pageWidth, qreal pageHeight, int page);

// The text "汉字字帖" starts with: 33 characters a first-grader learns.
inline const QString CopybookSampleText =
    QStringLiteral("天地人你我他一二三四五上下口耳目手足站坐日月水火山石田禾对云雨风花");

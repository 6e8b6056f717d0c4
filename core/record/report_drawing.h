#pragma once

#include "record/learning_record.h"

#include <QRectF>

class QPainter;

// The 学习报告 of one learner drawn on any painter (the window, a PDF page,
// a printer): the counts, a bar chart of the minutes practised per day, and
// the characters and strokes missed most. Everything is scaled to area, so
// a page and a small window show the same report.
void DrawLearnerReport(QPainter &painter, const QRectF &area, const QString &learner, const LearnerReport &report);

// The rows of a class overview one page holds; the window shows them all at once.
inline constexpr int ClassOverviewRowsPerPage = 30;

// The class overview drawn on any painter: a table of the learners given, one
// row each (learned, due today, retention over 30 days, the characters missed
// most), under the class's name. The rows share area's height, at least as
// many as a page holds, so a short class looks the same in the window and on paper.
void DrawClassOverview(QPainter &painter, const QRectF &area, const QString &className,
                       const QList<ClassOverviewRow> &rows);

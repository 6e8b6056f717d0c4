#pragma once

#include "record/learning_record.h"

#include <QRectF>

class QPainter;

// The 学习报告 of one learner drawn on any painter (the window, a PDF page,
// a printer): the counts, a bar chart of the minutes practised per day, and
// the characters and strokes missed most. Everything is scaled to area, so
// a page and a small window show the same report.
void DrawLearnerReport(QPainter &painter, const QRectF &area, const QString &learner, const LearnerReport &report);

#pragma once

#include "copybook/copybook_plan.h"
#include "strokes/text_ink.h"

#include <QList>
#include <QPointF>
#include <QString>

class QPainter;

// The parts school copybooks add to the plain sheet, each drawn in points
// from its top-left corner on a painter whose unit is the point.

// The pinyin over one cell of a band: the reading of the character in the
// cell below, in the model or the tracing colour.
struct PinyinOverCell {
    int column = 0;
    QString reading;
    bool model = false;
};

// The band over a cell row: four lines with three spaces, the middle one the
// tallest, as in the 拼音田字格 of exercise books; the grid's columns go on
// through it. Empty cells keep an empty band for the child to write in.
void DrawPinyinBand(QPainter &painter, const StrokeFontSet &fonts, const CopybookSettings &settings,
                    const CopybookRowMetrics &rows, QPointF topLeft, const QList<PinyinOverCell> &cells);

// Pinyin set on the band's lines: the x-height fills the middle space, the
// baseline lies on baselineCentre and the text is centred on it, narrowed to
// maxWidth when longer.
TextInk PinyinInk(const StrokeFontSet &fonts, const QString &text, qreal xHeight, QPointF baselineCentre,
                  qreal maxWidth);

// Order row `row` of a block: the character built up stroke by stroke in
// small cells, as the stroke chart's 笔画式, with the stroke names under them
// when asked for. A word's characters follow each other, each from a new row.
void DrawOrderRow(QPainter &painter, const StrokeFontSet &fonts, const CopybookSettings &settings,
                  const CopybookRowMetrics &rows, const CopybookBlock &block, int row, QPointF topLeft);

// The title, when there is one, and "姓名：____ 班级：____ 日期：____" across
// the width of the cell rows.
void DrawCopybookHeader(QPainter &painter, const StrokeFontSet &fonts, const CopybookSettings &settings,
                        const CopybookRowMetrics &rows, QPointF topLeft, qreal width);

#pragma once

#include "widgets/display_image.h"
#include "practice/practice_drawing.h"
#include "practice/practice_review.h"

#include <QPointer>

class QTabletEvent;
class QVariantAnimation;

// The practice cell the child writes in: the picture of the cell (grid,
// guide, written strokes) with the ink on top. Mouse, pen and finger all
// draw; a pen's ink follows its pressure. A stroke ends only when the button,
// the pen or the finger is lifted, wherever it went meanwhile.
class PracticeCanvas : public DisplayImage {
    Q_OBJECT
public:
    explicit PracticeCanvas(QWidget *parent = nullptr);

    // Draws the cell anew at the widget's size.
    void showCell(const StrokeFontSet &fonts, const QString &ch, const StrokeChartSettings &look,
                  const PracticeCellContent &content);
    // Draws the review after "写完了" anew at the widget's size.
    void showReview(const StrokeFontSet &fonts, const QString &ch, const StrokeChartSettings &look,
                    const PracticeReview &review);
    const PracticeCellGeometry &geometry() const { return m_geometry; }
    // While false (a hint being swept, the character finished) drawing is ignored.
    void setInkEnabled(bool enabled);
    // The stroke just drawn fades away instead of staying.
    void fadeLastInk();

signals:
    // One stroke drawn, in the design square.
    void strokeDrawn(const StrokeLine &stroke);
    // A click while drawing is off (the review), in the design square.
    void cellClicked(QPointF design);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void tabletEvent(QTabletEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct InkPoint {
        QPointF position; // logical pixels
        qreal width;
    };
    enum class Tool { None, Mouse, Pen, Touch };

    void begin(Tool tool, QPointF position, qreal pressure);
    void extend(Tool tool, QPointF position, qreal pressure);
    void finish(Tool tool, QPointF position, qreal pressure);
    qreal inkWidth(qreal pressure) const;
    void drawInk(QPainter &painter, const QList<InkPoint> &ink) const;

    PracticeCellGeometry m_geometry;
    bool m_inkEnabled = true;
    Tool m_tool = Tool::None;
    QList<InkPoint> m_ink;
    QImage m_fading; // the rejected stroke's ink, drawn once, shown fading
    qreal m_fadingOpacity = 0;
    QVariantAnimation *m_fade = nullptr;
};

#include "widgets/colour_panel.h"

#include <QKeyEvent>
#include <QMouseEvent>

ColourPanel::ColourPanel(RgbColour colour, const QString &hint, QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setFixedSize(36, 22);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(true);
    if (!hint.isEmpty())
        setToolTip(hint);
    setColour(colour);
}

void ColourPanel::setColour(RgbColour colour)
{
    m_colour = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, colour.toQColor());
    setPalette(p);
}

void ColourPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ColourPanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit clicked();
    else
        QFrame::keyPressEvent(event);
}

// A swatch has no focus mark of its own: a thicker frame shows a keyboard
// user where the focus is.
void ColourPanel::focusInEvent(QFocusEvent *event)
{
    setLineWidth(3);
    QFrame::focusInEvent(event);
}

void ColourPanel::focusOutEvent(QFocusEvent *event)
{
    setLineWidth(1);
    QFrame::focusOutEvent(event);
}

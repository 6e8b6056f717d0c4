#pragma once

#include "strokes/glyph_model.h"

#include <QFrame>

// A swatch showing one user colour; a click asks for a new one.
class ColourPanel : public QFrame {
    Q_OBJECT
public:
    ColourPanel(RgbColour colour, const QString &hint, QWidget *parent = nullptr);

    RgbColour colour() const { return m_colour; }
    void setColour(RgbColour colour);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    RgbColour m_colour;
};

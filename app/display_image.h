#pragma once

#include <QImage>
#include <QWidget>

// The picture a stroke view draws into: a white image the size of the widget
// that the views paint on and that is shown as it is.
class DisplayImage : public QWidget {
    Q_OBJECT
public:
    explicit DisplayImage(QWidget *parent = nullptr);

    // A new white picture of the widget's current size.
    void clearPicture();
    // Clears and resizes the picture together with the widget; false when the
    // picture could not be allocated.
    bool resizePicture(QSize size);
    QImage &picture() { return m_picture; }
    const QImage &picture() const { return m_picture; }
    // Shows what has been drawn so far, at once.
    void repaintNow() { repaint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

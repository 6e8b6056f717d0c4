#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

// The picture a stroke view draws into: a white image the size of the widget
// that the views paint on and that is shown as it is. It has one pixel for
// each pixel of the screen (see DevicePixelSize), so strokes stay sharp on a
// high-resolution screen; painters opened on it draw in the widget's logical
// pixels, and all layout is worked out in those.
class DisplayImage : public QWidget {
    Q_OBJECT
public:
    explicit DisplayImage(QWidget *parent = nullptr);

    // A new white picture of the widget's current size.
    void clearPicture();
    // Clears and resizes the picture together with the widget (size in
    // logical pixels); false when the picture could not be allocated.
    bool resizePicture(QSize size);
    // The picture has the widget's size and is drawn at the screen's ratio.
    bool pictureFitsWidget() const;
    QImage &picture() { return m_picture; }
    const QImage &picture() const { return m_picture; }
    // Shows what has been drawn so far, at once.
    void repaintNow() { repaint(); }
    // Runs `prepare` once, just before the widget is next painted, unless
    // resizePicture() replaces the picture first: a picture meant for the
    // size the widget settles at after a burst of resizes is then drawn
    // once, as part of the paint that shows it.
    void prepareBeforeNextPaint(std::function<void()> prepare);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal drawingRatio() const;

    QImage m_picture;
    std::function<void()> m_prepare;
};

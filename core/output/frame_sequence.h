#pragma once

#include <QImage>
#include <QList>
#include <QPoint>

// An animation kept as what changes from one frame to the next: a GIF frame
// need only hold the rectangle that differs from what is already shown, and
// a few rows of a sweep are far smaller than the whole picture.
class FrameSequence {
public:
    struct Frame {
        QPoint position;
        QImage part;   // Format_RGB32
        int delay = 0; // hundredths of a second
    };

    // A frame that shows picture (opaque, always the same size) for delay
    // hundredths of a second; when nothing has changed, the frame before is
    // shown that much longer instead. An empty picture, or one of another
    // size than the first, is left out.
    void add(const QImage &picture, int delay);
    // The last frame stays up for delay hundredths of a second before the loop restarts.
    void holdLast(int delay);

    QSize size() const { return m_shown.size(); }
    const QList<Frame> &frames() const { return m_frames; }

private:
    QImage m_shown;
    QList<Frame> m_frames;
};

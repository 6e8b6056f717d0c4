#include "output/frame_sequence.h"

#include <algorithm>

namespace {

QRect changedArea(const QImage &before, const QImage &after)
{
    int left = after.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        int first = 0;
        while (first < after.width() && a[first] == b[first])
            ++first;
        if (first == after.width())
            continue;
        int last = after.width() - 1;
        while (a[last] == b[last])
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void FrameSequence::add(const QImage &picture, int delay)
{
    // The first picture sets the size; a picture of no size, or of another, has no place here.
    if (picture.isNull() || (!m_shown.isNull() && picture.size() != m_shown.size()))
        return;
    const QImage shown = picture.convertToFormat(QImage::Format_RGB32);
    const QRect area = m_shown.isNull() ? shown.rect() : changedArea(m_shown, shown);
    if (area.isEmpty()) {
        m_frames.last().delay += delay;
        return;
    }
    m_frames.append(Frame{area.topLeft(), shown.copy(area), delay});
    m_shown = shown;
}

void FrameSequence::holdLast(int delay)
{
    if (!m_frames.isEmpty())
        m_frames.last().delay = delay;
}

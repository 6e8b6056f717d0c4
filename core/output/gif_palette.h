#pragma once

#include "output/frame_sequence.h"

#include <QHash>
#include <QList>

// A GIF colour table. The drawings have few colours (the background, the ink
// and frame colours and their anti-aliased blends), so a table usually holds
// every colour of what it was made for exactly.
class GifPalette {
public:
    // Every colour of the frames when there are at most 256; otherwise the
    // 128 most common and 128 spread over the rest, and any other colour is
    // shown as the nearest of them.
    explicit GifPalette(const QList<FrameSequence::Frame> &frames);

    const QList<QRgb> &colours() const { return m_colours; }
    bool exact() const { return m_exact; }
    quint8 indexOf(QRgb colour);

private:
    void add(QRgb colour);
    int nearestDistance(QRgb colour) const;

    QList<QRgb> m_colours;
    QHash<QRgb, quint8> m_index;
    bool m_exact = true;
};

#include "output/gif_palette.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int MaxColours = 256;
constexpr int CommonColours = 128; // kept by use when the rest must be spread out

int distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

} // namespace

GifPalette::GifPalette(const QList<FrameSequence::Frame> &frames)
{
    QHash<QRgb, qint64> uses;
    for (const FrameSequence::Frame &frame : frames)
        for (int y = 0; y < frame.part.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(frame.part.constScanLine(y));
            for (int x = 0; x < frame.part.width(); ++x)
                ++uses[row[x] | 0xFF000000u];
        }
    QList<std::pair<qint64, QRgb>> byUse;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        byUse.append({it.value(), it.key()});
    // Ties broken by colour so that the same frames always give the same file.
    std::sort(byUse.begin(), byUse.end(), std::greater<>());
    m_exact = byUse.size() <= MaxColours;
    const qsizetype common = std::min<qsizetype>(byUse.size(), m_exact ? MaxColours : CommonColours);
    for (qsizetype i = 0; i < common; ++i)
        add(byUse[i].second);
    // The rest of the table goes, one at a time, to the colour farthest from
    // all chosen so far: rare blends are then never far off.
    QList<std::pair<int, QRgb>> rest;
    for (qsizetype i = common; i < byUse.size(); ++i)
        rest.append({nearestDistance(byUse[i].second), byUse[i].second});
    while (!rest.isEmpty() && m_colours.size() < MaxColours) {
        const auto farthest = std::max_element(rest.begin(), rest.end());
        const QRgb chosen = farthest->second;
        add(chosen);
        rest.erase(farthest);
        for (auto &[far, colour] : rest)
            far = std::min(far, distance(colour, chosen));
    }
}

void GifPalette::add(QRgb colour)
{
    m_index.insert(colour, quint8(m_colours.size()));
    m_colours.append(colour);
}

int GifPalette::nearestDistance(QRgb colour) const
{
    int nearest = INT_MAX;
    for (QRgb c : m_colours)
        nearest = std::min(nearest, distance(c, colour));
    return nearest;
}

quint8 GifPalette::indexOf(QRgb colour)
{
    colour |= 0xFF000000u;
    const auto found = m_index.constFind(colour);
    if (found != m_index.cend())
        return found.value();
    const auto nearest = std::min_element(m_colours.cbegin(), m_colours.cend(), [colour](QRgb a, QRgb b) {
        return distance(a, colour) < distance(b, colour);
    });
    const auto index = quint8(nearest - m_colours.cbegin());
    m_index.insert(colour, index);
    return index;
}

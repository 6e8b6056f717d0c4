#include "record/ink_codec.h"

#include <cmath>

namespace {

void appendNumber(QByteArray &bytes, qint64 value)
{
    // Zig-zag: small numbers of either sign become small unsigned ones.
    quint64 bits = (quint64(value) << 1) ^ quint64(value >> 63);
    while (bits >= 0x80) {
        bytes.append(char((bits & 0x7f) | 0x80));
        bits >>= 7;
    }
    bytes.append(char(bits));
}

std::optional<qint64> readNumber(const QByteArray &bytes, qsizetype &at)
{
    quint64 bits = 0;
    for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7) {
        const auto byte = quint8(bytes[at++]);
        bits |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return qint64(bits >> 1) ^ -qint64(bits & 1);
    }
    return std::nullopt;
}

} // namespace

QByteArray EncodeInk(const StrokeLine &line)
{
    QByteArray bytes;
    bytes.reserve(line.size() * 2 + 4);
    qint64 x = 0;
    qint64 y = 0;
    for (const QPointF &point : line) {
        const qint64 px = std::llround(point.x());
        const qint64 py = std::llround(point.y());
        appendNumber(bytes, px - x);
        appendNumber(bytes, py - y);
        x = px;
        y = py;
    }
    return bytes;
}

std::optional<StrokeLine> DecodeInk(const QByteArray &bytes)
{
    StrokeLine line;
    qint64 x = 0;
    qint64 y = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const std::optional<qint64> dx = readNumber(bytes, at);
        const std::optional<qint64> dy = dx ? readNumber(bytes, at) : std::nullopt;
        if (!dy)
            return std::nullopt;
        x += *dx;
        y += *dy;
        line.append(QPointF(double(x), double(y)));
    }
    return line;
}

#include "output/png_encoder.h"

#include "output/byte_compare.h"
#include "base/file_error.h"
#include "output/row_deflate.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <libdeflate.h>
#include <new>
#include <vector>

namespace {

constexpr uchar UpFilter = 2;
constexpr size_t BandBytes = size_t(256) << 10;

// What each thread keeps from one picture to the next: the buffer for a band
// of filtered rows (a few hundred kilobytes) and the one for the compressed
// stream, which fresh from the system would cost page faults for every
// picture. A stream of more than a few tens of megabytes (a picture of noise)
// is not kept.
constexpr size_t KeptStreamBytes = size_t(64) << 20;

struct ThreadScratch {
    std::vector<uchar> band;
    std::vector<uchar> compressed;

    void release()
    {
        if (compressed.capacity() > KeptStreamBytes)
            std::vector<uchar>().swap(compressed);
    }
};

ThreadScratch &threadScratch()
{
    thread_local ThreadScratch scratch;
    return scratch;
}

// Straight colour values as Qt's own conversion makes them from premultiplied
// ones, [alpha][value], taken once from that conversion: it does not always
// round as qUnpremultiply() does, and the files must hold the pixels every Qt
// writer would have written.
using StraightTable = std::array<std::array<uchar, 256>, 256>;

const StraightTable &straightValues()
{
    static const StraightTable table = [] {
        QImage premultiplied(256, 256, QImage::Format_ARGB32_Premultiplied);
        for (int alpha = 0; alpha < 256; ++alpha)
            for (int value = 0; value < 256; ++value) {
                const int v = std::min(value, alpha);
                premultiplied.setPixel(value, alpha, qRgba(v, v, v, alpha));
            }
        const QImage straight = premultiplied.convertToFormat(QImage::Format_RGBA8888);
        StraightTable values{};
        for (int alpha = 0; alpha < 256; ++alpha)
            for (int value = 0; value < 256; ++value)
                values[alpha][value] = straight.constScanLine(alpha)[value * 4];
        return values;
    }();
    return table;
}

// The rows of picture as PNG stores them before compression: each a filter
// byte, then its straight-alpha RGBA bytes less those of the row above (the
// first row as it is). Where a pixel equals the one above, as most do, the
// difference is zero whatever the alpha; only the others are made straight.
void filterRows(const QImage &picture, int firstRow, int rowCount, uchar *out)
{
    const int width = picture.width();
    const StraightTable &straight = straightValues();
    const auto straightRgba = [&straight](QRgb premultiplied, uchar *bytes) {
        const auto &values = straight[qAlpha(premultiplied)];
        bytes[0] = values[qRed(premultiplied)];
        bytes[1] = values[qGreen(premultiplied)];
        bytes[2] = values[qBlue(premultiplied)];
        bytes[3] = uchar(qAlpha(premultiplied));
    };
    const QRgb *above = firstRow > 0 ? reinterpret_cast<const QRgb *>(picture.constScanLine(firstRow - 1)) : nullptr;
    for (int y = firstRow; y < firstRow + rowCount; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        *out++ = above ? UpFilter : 0;
        for (int x = 0; x < width;) {
            if (above) {
                const int same =
                    int(CommonPrefixLength(reinterpret_cast<const uchar *>(row + x),
                                           reinterpret_cast<const uchar *>(above + x), size_t(width - x) * 4)
                        / 4);
                std::memset(out + size_t(x) * 4, 0, size_t(same) * 4);
                x += same;
                if (x == width)
                    break;
            }
            uchar *bytes = out + size_t(x) * 4;
            straightRgba(row[x], bytes);
            if (above) {
                uchar upper[4];
                straightRgba(above[x], upper);
                for (int i = 0; i < 4; ++i)
                    bytes[i] = uchar(bytes[i] - upper[i]);
            }
            ++x;
        }
        out += size_t(width) * 4;
        above = row;
    }
}

bool writeChunk(QIODevice &device, const char type[4], const uchar *data, size_t size)
{
    uchar head[8];
    qToBigEndian(quint32(size), head);
    std::copy_n(type, 4, head + 4);
    quint32 crc = libdeflate_crc32(0, head + 4, 4);
    if (size > 0) // a null buffer would restart the checksum, as in zlib
        crc = libdeflate_crc32(crc, data, size);
    uchar tail[4];
    qToBigEndian(crc, tail);
    return device.write(reinterpret_cast<const char *>(head), 8) == 8
           && (size == 0 || device.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size))
           && device.write(reinterpret_cast<const char *>(tail), 4) == 4;
}

} // namespace

bool WritePng(const QImage &image, QIODevice &device, QString *error)
{
    // A shallow copy for the pictures this program draws, which are in this format already.
    const QImage picture = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const size_t rowBytes = size_t(picture.width()) * 4 + 1;
    // Rows are filtered and compressed a band at a time, a band small enough
    // to stay in the processor's cache between the two.
    const int bandRows = int(std::clamp<size_t>(BandBytes / rowBytes, 1, size_t(std::max(picture.height(), 1))));
    ThreadScratch &scratch = threadScratch();
    size_t compressedSize = 0;
    try {
        if (const size_t size = RowDeflater::Window + size_t(bandRows) * rowBytes; scratch.band.size() < size)
            scratch.band.resize(size);
        uchar *buffer = scratch.band.data();
        RowDeflater deflater(rowBytes, scratch.compressed);
        size_t history = 0; // bytes of earlier rows kept in front of the band, for the compressor to look back at
        for (int y = 0; y < picture.height(); y += bandRows) {
            const int rows = std::min(bandRows, picture.height() - y);
            uchar *band = buffer + history;
            filterRows(picture, y, rows, band);
            deflater.add(band, size_t(rows) * rowBytes);
            const size_t end = history + size_t(rows) * rowBytes;
            history = std::min(end, RowDeflater::Window);
            std::memmove(buffer, buffer + end - history, history);
        }
        compressedSize = deflater.finish();
    } catch (const std::bad_alloc &) {
    }
    if (compressedSize == 0) {
        scratch.release();
        *error = NoMemoryToSavePictureMessage();
        return false;
    }

    uchar header[13];
    qToBigEndian(quint32(picture.width()), header);
    qToBigEndian(quint32(picture.height()), header + 4);
    header[8] = 8;                            // bits per channel
    header[9] = 6;                            // RGBA
    header[10] = header[11] = header[12] = 0; // deflate, adaptive filtering, no interlace
    uchar density[9];
    qToBigEndian(quint32(picture.dotsPerMeterX()), density);
    qToBigEndian(quint32(picture.dotsPerMeterY()), density + 4);
    density[8] = 1; // per metre
    static const uchar signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    const bool hasDensity = picture.dotsPerMeterX() > 0 && picture.dotsPerMeterY() > 0;
    const bool written = device.write(reinterpret_cast<const char *>(signature), 8) == 8
                         && writeChunk(device, "IHDR", header, sizeof header)
                         && (!hasDensity || writeChunk(device, "pHYs", density, sizeof density))
                         && writeChunk(device, "IDAT", scratch.compressed.data(), compressedSize)
                         && writeChunk(device, "IEND", nullptr, 0);
    scratch.release();
    if (!written)
        error->clear(); // the device's own error names the cause
    return written;
}

#include "output/png_encoder.h"

#include "output/file_error.h"
#include "output/picture_memory.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>
#include <libdeflate.h>
#include <memory>
#include <new>

namespace {

// Effort of the compressor: past 6 the files hardly shrink and the time grows.
constexpr int CompressionLevel = 6;
constexpr uchar UpFilter = 2;

struct CompressorDeleter {
    void operator()(libdeflate_compressor *compressor) const { libdeflate_free_compressor(compressor); }
};

// What each thread keeps from one picture to the next: the compressor, whose
// match finder takes time to make, and a buffer for the filtered rows, which
// fresh from the system would cost a page fault every 4 kB of every picture.
// Outside a worker (PngWorkerBuffers) buffers for the largest pictures are not
// kept: a 600-dpi page needs 139 MB.
constexpr size_t KeptBufferBytes = size_t(64) << 20;

struct ThreadScratch {
    int workers = 0; // PngWorkerBuffers alive on this thread
    std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor{libdeflate_alloc_compressor(CompressionLevel)};
    LargeBlock buffer;
    size_t capacity = 0;

    // Room for size bytes, left uninitialised; null when there is no memory.
    uchar *reserve(size_t size)
    {
        if (size > capacity) {
            buffer.reset();
            capacity = 0;
            buffer = AllocateLargeBlock(size);
            if (buffer)
                capacity = size;
        }
        return buffer.get();
    }

    void release()
    {
        if (capacity > (workers > 0 ? std::numeric_limits<size_t>::max() : KeptBufferBytes)) {
            buffer.reset();
            capacity = 0;
        }
    }
};

// out = row - above, byte by byte (mod 256), eight bytes at a time: the high
// bit of each byte is split off so that no borrow crosses into its neighbour.
void subtractRow(const uchar *row, const uchar *above, uchar *out, qsizetype size)
{
    constexpr quint64 High = 0x8080808080808080ull;
    qsizetype x = 0;
    for (; x + 8 <= size; x += 8) {
        quint64 a;
        quint64 b;
        std::memcpy(&a, row + x, 8);
        std::memcpy(&b, above + x, 8);
        const quint64 difference = ((a | High) - (b & ~High)) ^ ((a ^ ~b) & High);
        std::memcpy(out + x, &difference, 8);
    }
    for (; x < size; ++x)
        out[x] = uchar(row[x] - above[x]);
}

ThreadScratch &threadScratch()
{
    thread_local ThreadScratch scratch;
    return scratch;
}

// The rows of picture as PNG stores them before compression: each a filter
// byte, then its straight-alpha RGBA bytes less those of the row above. Qt
// unpremultiplies, a row at a time, so that the pixels come out exactly as
// from any of its writers, and no picture-sized copy is made.
void filterRows(const QImage &picture, uchar *out)
{
    const qsizetype rowBytes = qsizetype(picture.width()) * 4;
    QImage above;
    for (int y = 0; y < picture.height(); ++y) {
        const QImage row = QImage(picture.constScanLine(y), picture.width(), 1, picture.bytesPerLine(), picture.format())
                               .convertToFormat(QImage::Format_RGBA8888);
        if (y == 0) {
            *out++ = 0;
            std::copy_n(row.constBits(), rowBytes, out);
        } else {
            *out++ = UpFilter;
            subtractRow(row.constBits(), above.constBits(), out, rowBytes);
        }
        out += rowBytes;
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
    const size_t rawSize = rowBytes * size_t(picture.height());
    ThreadScratch &scratch = threadScratch();
    libdeflate_compressor *compressor = scratch.compressor.get();
    uchar *raw = compressor ? scratch.reserve(rawSize) : nullptr;
    // Left uninitialised: of the output's worst-case room only what the
    // compressed stream fills is ever touched.
    const size_t bound = compressor ? libdeflate_zlib_compress_bound(compressor, rawSize) : 0;
    std::unique_ptr<uchar[]> compressed(raw ? new (std::nothrow) uchar[bound] : nullptr);
    if (!compressed) {
        scratch.release();
        *error = InMessageLanguage(QStringLiteral("内存不足，无法保存图片。"), QStringLiteral("not enough memory to save the picture"));
        return false;
    }
    filterRows(picture, raw);
    const size_t compressedSize = libdeflate_zlib_compress(compressor, raw, rawSize, compressed.get(), bound);
    scratch.release();
    if (compressedSize == 0) { // cannot happen with the worst case's room, but is how libdeflate fails
        *error = QStringLiteral("compression failed");
        return false;
    }

    uchar header[13];
    qToBigEndian(quint32(picture.width()), header);
    qToBigEndian(quint32(picture.height()), header + 4);
    header[8] = 8; // bits per channel
    header[9] = 6; // RGBA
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
                         && writeChunk(device, "IDAT", compressed.get(), compressedSize)
                         && writeChunk(device, "IEND", nullptr, 0);
    if (!written)
        error->clear(); // the device's own error names the cause
    return written;
}

PngWorkerBuffers::PngWorkerBuffers()
{
    ++threadScratch().workers;
}

PngWorkerBuffers::~PngWorkerBuffers()
{
    ThreadScratch &scratch = threadScratch();
    --scratch.workers;
    scratch.release();
}

#include "output/row_deflate.h"
#include "tests/test_programs.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <utility>
#include <vector>

// The png writer's compressor is our own; zlib, through qUncompress(), is the
// independent reader that must get every byte back, checksum included.
namespace {

QByteArray inflated(const std::vector<uchar> &stream, size_t length, qsizetype expectedSize)
{
    QByteArray sized(4, Qt::Uninitialized);
    qToBigEndian(quint32(expectedSize), sized.data());
    sized.append(reinterpret_cast<const char *>(stream.data()), qsizetype(length));
    return qUncompress(sized);
}

// Rows of a picture after the Up filter: mostly zeros, an edge here and there,
// and now and then a row unlike the one above.
QByteArray filteredRows(int rows, int rowBytes, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray data;
    for (int y = 0; y < rows; ++y) {
        QByteArray row(rowBytes, '\0');
        row[0] = char(y == 0 ? 0 : 2);
        for (int edges = random.bounded(4); edges > 0; --edges) {
            const int at = 1 + random.bounded(rowBytes - 1);
            for (int x = at; x < std::min(rowBytes, at + 12); ++x)
                row[x] = char(random.bounded(256));
        }
        data += row;
    }
    return data;
}

// A picture of width × height pixels, as the png writer hands its rows over
// (each a filter byte and the pixels less those of the row above): flat areas,
// lines, smooth edges and noise at random places, and rows that repeat.
QByteArray randomPictureRows(int width, int height, QRandomGenerator &random)
{
    const int rowBytes = 1 + 4 * width;
    std::vector<quint32> pixels(size_t(width) * size_t(height), random.generate());
    for (int shapes = random.bounded(1, 12); shapes > 0; --shapes) {
        const int left = random.bounded(width);
        const int top = random.bounded(height);
        const int right = std::min(width, left + 1 + random.bounded(width));
        const int bottom = std::min(height, top + 1 + random.bounded(height));
        const quint32 colour = random.generate();
        const int kind = random.bounded(4);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                quint32 &pixel = pixels[size_t(y) * size_t(width) + size_t(x)];
                switch (kind) {
                case 0: pixel = colour; break;                                   // flat
                case 1: pixel = random.generate(); break;                        // noise
                case 2: pixel = colour + quint32(x - left) * 0x01010101u; break; // a smooth edge
                default:
                    if ((x + y) % 5 == 0)
                        pixel = colour;
                    break; // a hatched line
                }
            }
    }
    for (int repeats = random.bounded(3); repeats > 0 && height > 1; --repeats) {
        const int from = random.bounded(height - 1);
        std::copy_n(pixels.begin() + qsizetype(from) * width, width, pixels.begin() + qsizetype(from + 1) * width);
    }
    QByteArray rows(qsizetype(rowBytes) * height, Qt::Uninitialized);
    for (int y = 0; y < height; ++y) {
        uchar *row = reinterpret_cast<uchar *>(rows.data()) + qsizetype(y) * rowBytes;
        const auto *line = reinterpret_cast<const uchar *>(pixels.data() + qsizetype(y) * width);
        row[0] = y == 0 ? 0 : 2;
        for (int i = 0; i < 4 * width; ++i)
            row[1 + i] = uchar(line[i] - (y == 0 ? 0 : line[i - 4 * width]));
    }
    return rows;
}

} // namespace

class TestRowDeflate : public QObject {
    Q_OBJECT

private slots:
    void everyByteComesBack_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("rowBytes");
        QTest::addColumn<double>("largestShare"); // of the data's size that the stream may take

        QByteArray noise(400000, Qt::Uninitialized); // all literals: several blocks
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        QByteArray everyValue;
        for (int i = 0; i < 3000; ++i)
            everyValue += char(i * 7 % 256);
        QByteArray pixelRepeats;
        for (int i = 0; i < 50000; ++i)
            pixelRepeats += QByteArrayLiteral("\x10\x20\x30\xff");

        QTest::newRow("nothing") << QByteArray() << 1 << 100.0;
        QTest::newRow("one byte") << QByteArray(1, '\x7f') << 1 << 100.0;
        QTest::newRow("noise") << noise << 1601 << 1.01;
        QTest::newRow("every byte value") << everyValue << 301 << 1.2;
        QTest::newRow("a flat colour") << pixelRepeats << 801 << 0.01;
        QTest::newRow("zeros, runs across many blocks") << QByteArray(20 << 20, '\0') << 9601 << 0.01;
        QTest::newRow("filtered rows") << filteredRows(600, 2401, 1) << 2401 << 0.2;
        // A row above beyond deflate's 32 kB reach must not be used.
        QTest::newRow("rows wider than the window") << filteredRows(40, 40001, 2) << 40001 << 0.2;
    }
    void everyByteComesBack()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, rowBytes);
        QFETCH(double, largestShare);
        // All at once, and in slices as the png writer gives its bands (not
        // always whole rows), each right after the one before in memory. A kept
        // buffer holds the last picture's stream: only the new length counts.
        const auto bytes = reinterpret_cast<const uchar *>(data.constData());
        for (const size_t slice : {size_t(data.size()), size_t(1000), size_t(3 * rowBytes)}) {
            std::vector<uchar> stream(100000, 0xAB);
            RowDeflater deflater(size_t(rowBytes), stream);
            for (size_t at = 0; at < size_t(data.size()); at += slice)
                deflater.add(bytes + at, std::min(slice, size_t(data.size()) - at));
            const size_t length = deflater.finish();
            QVERIFY(length <= stream.size());
            QCOMPARE(inflated(stream, length, data.size()), data);
            QVERIFY2(
                double(length) <= 64 + largestShare * double(data.size()),
                qPrintable(QStringLiteral("%1 bytes from %2 in slices of %3").arg(length).arg(data.size()).arg(slice)));
        }
    }

    // Random pictures, some wider than the window, cut into random slices (a
    // byte, parts of a row, several rows at once) as the bands of the png
    // writer can fall.
    void randomPicturesInRandomSlices_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 24; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomPicturesInRandomSlices()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const int width = seed % 6 == 0 ? random.bounded(8000, 9000) : random.bounded(1, 700);
        const int height = random.bounded(1, std::max(2, 300000 / width));
        const QByteArray data = randomPictureRows(width, height, random);
        const size_t rowBytes = size_t(1 + 4 * width);
        const auto bytes = reinterpret_cast<const uchar *>(data.constData());
        std::vector<uchar> stream;
        RowDeflater deflater(rowBytes, stream);
        for (size_t at = 0; at < size_t(data.size());) {
            const int kind = random.bounded(4);
            const size_t slice = kind == 0   ? 1 + random.bounded(16)
                                 : kind == 1 ? 1 + random.bounded(int(rowBytes))
                                 : kind == 2 ? rowBytes * (1 + random.bounded(4))
                                             : 1 + random.bounded(200000);
            deflater.add(bytes + at, std::min(slice, size_t(data.size()) - at));
            at += slice;
        }
        const size_t length = deflater.finish();
        QCOMPARE(inflated(stream, length, data.size()), data);
    }

    // Bytes whose counts grow as the Fibonacci numbers (1, 2, 3, 5, … and the
    // block's end once), under a crowd of equally frequent ones, make the
    // optimal code of a block 17 bits deep, beyond the 15 deflate allows: the
    // lengths must be capped and the code stay whole. In random order the
    // bytes seldom repeat, so nearly all of them go as literals.
    void codeLengthsAreCappedAtFifteenBits()
    {
        QByteArray data;
        for (int value = 0; value < 200; ++value)
            data += QByteArray(197, char(value));
        for (int value = 200, count = 1, next = 2; count < 197; ++value) {
            data += QByteArray(count, char(value));
            count = std::exchange(next, next + count);
        }
        QRandomGenerator random(33);
        std::shuffle(data.begin(), data.end(), random);
        for (const size_t slice : {size_t(data.size()), size_t(777)}) {
            std::vector<uchar> stream;
            RowDeflater deflater(size_t(data.size()) + 1, stream);
            for (qsizetype at = 0; at < data.size(); at += qsizetype(slice))
                deflater.add(reinterpret_cast<const uchar *>(data.constData()) + at,
                             std::min(slice, size_t(data.size() - at)));
            const size_t length = deflater.finish();
            QCOMPARE(inflated(stream, length, data.size()), data);
        }
    }
};

QINGHE_TEST(test_row_deflate, TestRowDeflate, TestApplication::Core)

#include "test_row_deflate.moc"

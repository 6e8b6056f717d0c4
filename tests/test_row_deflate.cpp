#include "output/row_deflate.h"
#include "tests/test_programs.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

// The png writer's compressor is our own; zlib, through qUncompress(), is the
// independent reader that must get every byte back, checksum included.
namespace {

QByteArray Inflated(const std::vector<uchar> &stream, size_t length, qsizetype expectedSize)
{
    QByteArray sized(4, Qt::Uninitialized);
    qToBigEndian(quint32(expectedSize), sized.data());
    sized.append(reinterpret_cast<const char *>(stream.data()), qsizetype(length));
    return qUncompress(sized);
}

// Rows of a picture after the Up filter: mostly zeros, an edge here and there,
// and now and then a row unlike the one above.
QByteArray FilteredRows(int rows, int rowBytes, quint32 seed)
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
        QTest::newRow("filtered rows") << FilteredRows(600, 2401, 1) << 2401 << 0.2;
        // A row above beyond deflate's 32 kB reach must not be used.
        QTest::newRow("rows wider than the window") << FilteredRows(40, 40001, 2) << 40001 << 0.2;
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
            QCOMPARE(Inflated(stream, length, data.size()), data);
            QVERIFY2(double(length) <= 64 + largestShare * double(data.size()),
                     qPrintable(QStringLiteral("%1 bytes from %2 in slices of %3").arg(length).arg(data.size()).arg(slice)));
        }
    }
};

QINGHE_TEST(test_row_deflate, TestRowDeflate, TestApplication::Core)

#include "test_row_deflate.moc"

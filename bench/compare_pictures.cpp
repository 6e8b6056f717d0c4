// Compares every picture of two exports, file by file of the same name:
//   compare_pictures BEFORE_FOLDER AFTER_FOLDER
// and prints the largest difference in any one channel (alpha included, in
// straight, not premultiplied, values), the share of pixels that differ at
// all, and any picture missing on one side or differing in size or density.
// Exits 1 when anything differs.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: compare_pictures BEFORE_FOLDER AFTER_FOLDER\n");
        return 2;
    }
    const QDir before(args.at(0));
    const QDir after(args.at(1));
    const QStringList names = before.entryList(QDir::Files, QDir::Name);
    int mismatched = 0;
    int largest = 0;
    qint64 pixels = 0;
    qint64 differing = 0;
    for (const QString &name : names) {
        const QImage a = QImage(before.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(after.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        if (a.isNull() || b.isNull() || a.size() != b.size() || a.dotsPerMeterX() != b.dotsPerMeterX()
            || a.dotsPerMeterY() != b.dotsPerMeterY()) {
            std::printf("%s: missing, unreadable, or of another size or density\n", qPrintable(name));
            ++mismatched;
            continue;
        }
        for (int y = 0; y < a.height(); ++y) {
            const QRgb *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const QRgb *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                if (rowA[x] == rowB[x])
                    continue;
                ++differing;
                for (int shift = 0; shift < 32; shift += 8)
                    largest =
                        std::max(largest, std::abs(int((rowA[x] >> shift) & 0xFF) - int((rowB[x] >> shift) & 0xFF)));
            }
        }
        pixels += qint64(a.width()) * a.height();
    }
    const int extra = int(after.entryList(QDir::Files).size()) - int(names.size());
    std::printf("%lld pictures compared, %lld pixels: largest difference in a channel %d, pixels differing %lld "
                "(%.4f %%), pictures unmatched %d, pictures only after %d\n",
                qlonglong(names.size()), qlonglong(pixels), largest, qlonglong(differing),
                pixels ? 100.0 * differing / pixels : 0.0, mismatched, std::max(0, extra));
    return largest == 0 && mismatched == 0 && extra == 0 ? 0 : 1;
}

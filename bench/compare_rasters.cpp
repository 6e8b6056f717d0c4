// Compares two rasterised pages (pdftoppm's output, any format Qt reads) as a
// reader sees them: grey levels, pixel by pixel.
//   compare_rasters BEFORE AFTER
// A pixel may differ only where the page has an edge: where the before page's
// neighbourhood of 5 × 5 pixels is not all one level, the ink's outline runs
// through it, and two rasterisers spread its coverage differently
// (anti-aliasing). Anywhere else a difference above a few levels is a fault.
// Prints the largest difference at edges and elsewhere; exits 1 when a pixel
// away from the edges differs or the sizes differ.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int FlatTolerance = 8; // grey levels: rounding of the two rasterisers
constexpr int Reach = 2;         // the neighbourhood's half side

bool atEdge(const QImage &page, int x, int y)
{
    int low = 255;
    int high = 0;
    for (int dy = -Reach; dy <= Reach; ++dy) {
        for (int dx = -Reach; dx <= Reach; ++dx) {
            const int nx = std::clamp(x + dx, 0, page.width() - 1);
            const int ny = std::clamp(y + dy, 0, page.height() - 1);
            const int level = page.constScanLine(ny)[nx];
            low = std::min(low, level);
            high = std::max(high, level);
        }
    }
    return high - low > FlatTolerance;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: compare_rasters BEFORE AFTER\n");
        return 2;
    }
    const QImage before = QImage(args.at(0)).convertToFormat(QImage::Format_Grayscale8);
    const QImage after = QImage(args.at(1)).convertToFormat(QImage::Format_Grayscale8);
    if (before.isNull() || after.isNull() || before.size() != after.size()) {
        std::fprintf(stderr, "%s: missing or of another size\n", qPrintable(args.at(1)));
        return 1;
    }
    int edgeLargest = 0;
    int flatLargest = 0;
    qint64 differing = 0;
    for (int y = 0; y < before.height(); ++y) {
        const uchar *b = before.constScanLine(y);
        const uchar *a = after.constScanLine(y);
        for (int x = 0; x < before.width(); ++x) {
            const int difference = std::abs(int(a[x]) - int(b[x]));
            if (difference == 0)
                continue;
            ++differing;
            if (difference > FlatTolerance && !atEdge(before, x, y))
                flatLargest = std::max(flatLargest, difference);
            else
                edgeLargest = std::max(edgeLargest, difference);
        }
    }
    std::printf("%s: %.3f %% of pixels differ, largest at edges %d, elsewhere %d\n", qPrintable(args.at(1)),
                100.0 * differing / (qint64(before.width()) * before.height()), edgeLargest, flatLargest);
    return flatLargest > 0 ? 1 : 0;
}

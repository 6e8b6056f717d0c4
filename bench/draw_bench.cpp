// The drawing of the picture export alone, in thread CPU time (the machine is
// shared: wall-clock times drift), split into its parts:
//   draw_bench [COUNT] [DPI]   the first COUNT characters (all by default) at
//                              DPI (300 by default) with the default settings
// Prints the whole drawing as the export does it; the chart's cells alone, and
// the same drawn on a painter that must take the plain way, with whether every
// picture came out the same both ways; and parts: building the stroke paths,
// the cells' grids alone.
#include "bench/bench_data.h"
#include "export/stroke_picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <ctime>

namespace {

qint64 threadNs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// DrawChartCells alone on a new picture, as the export calls it; with
// plainly, on a painter whose view transform is on (window and viewport agree,
// so it maps nothing differently), which must take the plain way.
QImage drawnAlone(const StrokeFontSet &fonts, const QString &ch, const PictureRequest &request, bool plainly,
                  qint64 *ns)
{
    QString error;
    const ChartMetrics metrics = ChartMetricsFor(request.chart, request.scale);
    int offsetX = 0;
    int offsetY = 0;
    const int n = CountStrokesAndCentre(fonts, ch, metrics.fsize, offsetX, offsetY);
    QImage picture = NewPicture(StrokePictureSizeFor(metrics, n, request.resolution, request.scale).pixels,
                                request.type, request.resolution, &error);
    const qint64 start = threadNs();
    QPainter painter(&picture);
    painter.setViewTransformEnabled(plainly);
    const qreal k = qreal(PixelsPerPointAt(request.resolution));
    painter.scale(k, k);
    DrawChartCells(painter, fonts, ch, metrics, metrics.margin, metrics.margin, request.chart);
    painter.end();
    *ns += threadNs() - start;
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const ProgramData program = LoadProgramDataOrExit();
    const QString &all = program.data.tables.gb2312Characters;
    const QString characters = args.isEmpty() ? all : all.left(args.at(0).toInt());
    PictureRequest request;
    if (args.size() > 1)
        request.resolution = args.at(1) == QLatin1String("96")    ? Resolution::Dpi96
                             : args.at(1) == QLatin1String("600") ? Resolution::Dpi600
                                                                  : Resolution::Dpi300;
    const ChartMetrics metrics = ChartMetricsFor(request.chart, request.scale);
    const qreal k = qreal(PixelsPerPointAt(request.resolution));

    qint64 drawNs = 0;
    qint64 cellsNs = 0;
    qint64 plainNs = 0;
    qint64 pathNs = 0;
    qint64 gridNs = 0;
    int differing = 0;
    QString error;
    for (QChar unit : characters) {
        const QString ch(unit);
        qint64 start = threadNs();
        const QSize size = RenderStrokePicture(program.fonts, ch, request, &error).size();
        drawNs += threadNs() - start;
        {
            const QImage fast = drawnAlone(program.fonts, ch, request, false, &cellsNs);
            if (fast != drawnAlone(program.fonts, ch, request, true, &plainNs))
                ++differing;
        }

        start = threadNs();
        int offsetX = 0;
        int offsetY = 0;
        const int n = CountStrokesAndCentre(program.fonts, ch, metrics.fsize, offsetX, offsetY);
        StrokeIterator strokes(
            CharacterPath(program.fonts, StrokeFontName, ch, metrics.fsize, QPointF(offsetX, offsetY)));
        pathNs += threadNs() - start;

        QImage blank = NewPicture(size, request.type, request.resolution, &error);
        start = threadNs();
        QPainter painter(&blank);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(k, k);
        const QTransform base = painter.transform();
        QPen pen = DrawingPen(request.chart.frameColour, 1.0);
        for (int i = 0; i < n; ++i) {
            painter.setTransform(
                QTransform::fromTranslate(i % metrics.cols * metrics.hstep(), i / metrics.cols * metrics.vstep())
                * base);
            DrawPracticeGrid(painter, pen, metrics.margin, metrics.margin, metrics.cell, request.chart.frameKind,
                             request.chart.frameLineStyle);
        }
        painter.end();
        gridNs += threadNs() - start;
    }
    std::printf("%lld pictures at %d dpi, thread CPU time:\n", qlonglong(characters.size()),
                DotsPerInch(request.resolution));
    std::printf("  the export's whole drawing:     %6.2f s\n", drawNs / 1e9);
    std::printf("  the chart's cells alone:        %6.2f s\n", cellsNs / 1e9);
    std::printf("  the same on a plain painter:    %6.2f s  (%.2f x)\n", plainNs / 1e9, double(plainNs) / cellsNs);
    std::printf("  pictures differing between them: %d\n", differing);
    std::printf("  parts: stroke paths %.2f s, the cells' grids alone %.2f s\n", pathNs / 1e9, gridNs / 1e9);
    return differing == 0 ? 0 : 1;
}

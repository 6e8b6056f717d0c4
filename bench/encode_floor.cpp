// Floors for the picture export, each of the same pictures the export writes
// (defaults: 300 dpi, 96 pixels per inch), encoded into memory in one thread;
// drawing is timed apart and is not part of a floor; nothing goes to disk.
//   encode_floor [COUNT]       JPEG of the first COUNT characters (all by default),
//                              and the program's own jpg writer on the same
//                              pictures: its time and whether every file is
//                              byte for byte Qt's
//   encode_floor png [COUNT]   PNG of the first COUNT characters by Qt's own
//                              writer at its defaults and by the program's
//                              writer: times, sizes, and whether every picture
//                              reads back the same from both
//   encode_floor chars COUNT   prints the first COUNT characters, for the
//                              export command to be run on the same pictures
#include "bench/bench_data.h"
#include "output/picture_file.h"
#include "export/stroke_picture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

namespace {

struct Encoded {
    qint64 ns = 0;
    QByteArray bytes;
};

Encoded encodeByQt(const QImage &picture, const char *format)
{
    Encoded result;
    QBuffer buffer(&result.bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    QElapsedTimer clock;
    clock.start();
    if (!writer.write(picture))
        result.bytes.clear();
    result.ns = clock.nsecsElapsed();
    return result;
}

// As the export encodes a picture before a writer thread takes it.
Encoded encodeByProgram(const QImage &picture, PictureType type)
{
    Encoded result;
    QString error;
    QElapsedTimer clock;
    clock.start();
    if (std::optional<QByteArray> bytes = EncodePicture(picture, type, &error))
        result.bytes = std::move(*bytes);
    result.ns = clock.nsecsElapsed();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString mode = !args.isEmpty() && !args.first().front().isDigit() ? args.takeFirst() : QString();
    const bool png = mode == QLatin1String("png");
    const ProgramData program = LoadProgramDataOrExit();
    // The pictures export --all writes, in its order.
    const QString &all = program.data.tables.gb2312Characters;
    const QString characters = args.isEmpty() ? all : all.left(args.first().toInt());
    if (mode == QLatin1String("chars")) {
        std::printf("%s\n", characters.toUtf8().constData());
        return 0;
    }
    PictureRequest request;
    request.type = png ? PictureType::Png : PictureType::Jpg;

    QString error;
    qint64 drawNs = 0;
    Encoded qtTotal;
    Encoded programTotal;
    qint64 qtBytes = 0;
    qint64 programBytes = 0;
    int differing = 0;
    QElapsedTimer clock;
    for (QChar ch : characters) {
        clock.start();
        const QImage picture = RenderStrokePicture(program.fonts, QString(ch), request, &error);
        drawNs += clock.nsecsElapsed();
        const Encoded byQt = encodeByQt(picture, png ? "png" : "jpeg");
        if (byQt.bytes.isEmpty()) {
            std::fprintf(stderr, "%s: not encoded\n", qPrintable(QString(ch)));
            return 1;
        }
        qtTotal.ns += byQt.ns;
        qtBytes += byQt.bytes.size();
        const Encoded byProgram = encodeByProgram(picture, request.type);
        programTotal.ns += byProgram.ns;
        programBytes += byProgram.bytes.size();
        if (!png) {
            differing += byProgram.bytes != byQt.bytes;
            continue;
        }
        const QImage a = QImage::fromData(byQt.bytes).convertToFormat(QImage::Format_RGBA8888);
        const QImage b = QImage::fromData(byProgram.bytes).convertToFormat(QImage::Format_RGBA8888);
        if (a != b || a.dotsPerMeterX() != b.dotsPerMeterX() || a.dotsPerMeterY() != b.dotsPerMeterY())
            ++differing;
    }
    const qlonglong count = characters.size();
    if (!png) {
        std::printf("%lld pictures, %.1f MB of JPEG\n", count, qtBytes / 1e6);
        std::printf("encode floor (JPEG into memory, one thread): %6.2f s\n", qtTotal.ns / 1e9);
        std::printf("drawing, for comparison (not in the floor):  %6.2f s\n", drawNs / 1e9);
        std::printf("the program's jpg writer, into memory:       %6.2f s (%.2f x the floor), %d files unlike Qt's\n",
                    programTotal.ns / 1e9, double(programTotal.ns) / qtTotal.ns, differing);
        return differing == 0 ? 0 : 1;
    }
    std::printf("%lld png pictures, drawing apart %.2f s\n", count, drawNs / 1e9);
    std::printf("  Qt's png writer at its defaults: %6.2f s, %7.1f MB\n", qtTotal.ns / 1e9, qtBytes / 1e6);
    std::printf("  the program's png writer:        %6.2f s, %7.1f MB  (%.2f x the time, %.2f x the size)\n",
                programTotal.ns / 1e9, programBytes / 1e6, double(programTotal.ns) / qtTotal.ns,
                double(programBytes) / qtBytes);
    std::printf("  pictures that read back differently: %d\n", differing);
    return differing == 0 ? 0 : 1;
}

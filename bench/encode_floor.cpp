// The least time an export of every character can take in one thread: JPEG
// encoding alone of the same pictures, into memory, as the export writes them
// (defaults: 300 dpi, 96 pixels per inch). Drawing is timed apart and is not
// part of the floor; nothing is written to disk.
#include "bench/bench_data.h"
#include "output/stroke_picture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const ProgramData program = LoadProgramDataOrExit();
    QString error;
    const PictureRequest request;
    qint64 drawNs = 0;
    qint64 encodeNs = 0;
    qint64 bytes = 0;
    QElapsedTimer clock;
    const QString &characters = program.data.tables.SupportedCharacters;
    for (QChar ch : characters) {
        clock.start();
        const QImage picture = RenderStrokePicture(program.fonts, QString(ch), request, &error);
        drawNs += clock.nsecsElapsed();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        clock.start();
        if (!writer.write(picture)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(QString(ch)), qPrintable(writer.errorString()));
            return 1;
        }
        encodeNs += clock.nsecsElapsed();
        bytes += buffer.size();
    }
    std::printf("%lld pictures, %.1f MB of JPEG\n", qlonglong(characters.size()), bytes / 1e6);
    std::printf("encode floor (JPEG into memory, one thread): %6.2f s\n", encodeNs / 1e9);
    std::printf("drawing, for comparison (not in the floor):  %6.2f s\n", drawNs / 1e9);
    return 0;
}

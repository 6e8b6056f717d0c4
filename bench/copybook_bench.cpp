// Figures for the Chinese copybook's page files and PDF, for the sample text
// at 3 rows per character (7 pages). One measurement per run, so that the
// peak resident size printed belongs to that measurement alone:
//   copybook_bench floor jpg|png|bmp 96|300|600     encode only by Qt's writers, one thread, into memory
//   copybook_bench save  jpg|png|bmp 96|300|600 N   draw, encode and write with N workers
//   copybook_bench pdf                              the whole copybook as one PDF
#include "bench/bench_data.h"
#include "copybook/copybook_pages.h"
#include "pages/page_pdf.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

PictureType typeNamed(const QString &name)
{
    return name == QLatin1String("png")   ? PictureType::Png
           : name == QLatin1String("bmp") ? PictureType::Bmp
                                          : PictureType::Jpg;
}

Resolution resolutionNamed(const QString &name)
{
    return name == QLatin1String("600")  ? Resolution::Dpi600
           : name == QLatin1String("96") ? Resolution::Dpi96
                                         : Resolution::Dpi300;
}

double peakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

int usage()
{
    std::fprintf(stderr, "usage: copybook_bench floor TYPE DPI | save TYPE DPI THREADS | pdf\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const ProgramData program = LoadProgramDataOrExit();
    CopybookSettings settings;
    settings.text = CopybookSampleText;
    const int pages = CopybookPageCount(settings.text.size(), settings.rowsPerCharacter);
    QElapsedTimer clock;
    QTemporaryDir dir;

    if (args.first() == QLatin1String("pdf")) {
        const QString path = dir.filePath(QStringLiteral("copybook.pdf"));
        QList<PageFailure> failures;
        QString error;
        clock.start();
        if (!WritePagePdf(path, program.fonts, pages, CopybookPageDrawer(settings), QStringLiteral("bench"), &failures,
                          &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("pdf: %d pages in %.3f s, %.1f kB, peak resident %.0f MB\n", pages, clock.nsecsElapsed() / 1e9,
                    QFileInfo(path).size() / 1e3, peakResidentMb());
        return 0;
    }
    if (args.size() < 3)
        return usage();
    const PictureType type = typeNamed(args.at(1));
    const Resolution resolution = resolutionNamed(args.at(2));
    const QByteArray label = QStringLiteral("%1 %2 dpi").arg(args.at(1), args.at(2)).toUtf8();

    if (args.first() == QLatin1String("floor")) {
        const DrawPageFunction draw = CopybookPageDrawer(settings);
        qint64 encodeNs = 0;
        qint64 drawNs = 0;
        qint64 bytes = 0;
        QString error;
        for (int page = 1; page <= pages; ++page) {
            clock.start();
            const QImage picture = RenderPagePicture(program.fonts, draw, page, type, resolution, &error);
            drawNs += clock.nsecsElapsed();
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, type == PictureType::Bmp ? "bmp" : type == PictureType::Jpg ? "jpeg" : "png");
            clock.start();
            if (picture.isNull()
                || !writer.write(type == PictureType::Bmp ? picture.convertToFormat(QImage::Format_RGB32) : picture)) {
                std::fprintf(stderr, "page %d: %s\n", page, qPrintable(error + writer.errorString()));
                return 1;
            }
            encodeNs += clock.nsecsElapsed();
            bytes += buffer.size();
        }
        std::printf("%s floor: encode only %.3f s (drawing apart: %.3f s), %.1f MB, peak resident %.0f MB\n",
                    label.constData(), encodeNs / 1e9, drawNs / 1e9, bytes / 1e6, peakResidentMb());
        return 0;
    }
    if (args.first() == QLatin1String("save") && args.size() == 4) {
        const int threads = args.at(3).toInt();
        clock.start();
        const PageFilesResult result = WriteCopybookPageFiles(program.data.fonts, settings,
                                                              dir.path() + QLatin1Char('/'), type, resolution, threads);
        const double seconds = clock.nsecsElapsed() / 1e9;
        qint64 bytes = 0;
        for (const QFileInfo &file : QDir(dir.path()).entryInfoList(QDir::Files))
            bytes += file.size();
        std::printf("%s save, %d worker(s): %d pages in %.3f s, %.1f MB, peak resident %.0f MB\n", label.constData(),
                    threads, result.written, seconds, bytes / 1e6, peakResidentMb());
        return result.failures.isEmpty() ? 0 : 1;
    }
    return usage();
}

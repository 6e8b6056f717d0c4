#include "pages/page_files.h"

#include "base/file_error.h"
#include "output/picture_memory.h"
#include "output/png_encoder.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

QSize A4PagePixels(Resolution resolution)
{
    switch (resolution) {
    case Resolution::Dpi96: return QSize(794, 1123);
    case Resolution::Dpi300: return QSize(2480, 3508);
    case Resolution::Dpi600: return QSize(4961, 7016);
    }
    return QSize(794, 1123);
}

QSizeF A4PagePoints(Resolution resolution)
{
    const QSize pixels = A4PagePixels(resolution);
    const qreal pointsPerPixel = 72.0 / DotsPerInch(resolution);
    return QSizeF(pixels.width() * pointsPerPixel, pixels.height() * pointsPerPixel);
}

QString DescribePageFailures(const QList<PageFailure> &failures)
{
    QStringList lines;
    for (const PageFailure &failure : failures)
        lines << InMessageLanguage(QT_TRANSLATE_NOOP("Core", "第%1页：%2"), QStringLiteral("page %1: %2"))
                     .arg(failure.page)
                     .arg(failure.reason);
    return lines.join(QLatin1Char('\n'));
}

QString DescribePageNumbers(QList<int> pages)
{
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    const bool chinese = CurrentMessageLanguage() == MessageLanguage::Chinese;
    QStringList ranges;
    for (qsizetype i = 0; i < pages.size();) {
        qsizetype last = i;
        while (last + 1 < pages.size() && pages[last + 1] == pages[last] + 1)
            ++last;
        ranges << (last == i ? QString::number(pages[i])
                             : QStringLiteral("%1%2%3")
                                   .arg(pages[i])
                                   .arg(chinese ? QChar(0x2013) : QChar(u'-'))
                                   .arg(pages[last]));
        i = last + 1;
    }
    return ranges.join(InMessageLanguage(QT_TRANSLATE_NOOP("Core", "、"), QStringLiteral(", ")));
}

QList<int> PagesNotFromThisSave(const QString &folder, const QList<int> &writtenPages, PictureType type)
{
    static const QRegularExpression pageName(QStringLiteral("^([1-9][0-9]{0,9})\\.(bmp|jpg|png)$"));
    const QSet<int> written(writtenPages.begin(), writtenPages.end());
    QList<int> others;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = pageName.match(name);
        bool ok = false;
        const int page = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
        if (!ok)
            continue;
        const bool ours = written.contains(page) && QLatin1Char('.') + match.captured(2) == PictureExtension(type);
        if (!ours)
            others << page;
    }
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    return others;
}

QString PageFilePath(const QString &folder, int page, PictureType type)
{
    return folder + QString::number(page) + PictureExtension(type);
}

QStringList PageFilePaths(const QString &folder, int pageCount, PictureType type)
{
    QStringList files;
    files.reserve(pageCount);
    for (int page = 1; page <= pageCount; ++page)
        files << PageFilePath(folder, page, type);
    return files;
}

bool DrawPagePicture(QImage &picture, const StrokeFontSet &fonts, const DrawPageFunction &drawPage, int page,
                     PictureType type, Resolution resolution, QString *error)
{
    if (picture.size() == A4PagePixels(resolution))
        picture.fill(type == PictureType::Png ? Qt::transparent : Qt::white);
    else
        picture = NewPicture(A4PagePixels(resolution), type, resolution, error);
    if (picture.isNull())
        return false;
    QPainter painter(&picture);
    const qreal k = qreal(PixelsPerPointAt(resolution));
    painter.scale(k, k);
    const QString stopped = drawPage(painter, fonts, A4PagePoints(resolution), page);
    painter.end();
    if (!stopped.isEmpty()) {
        *error = stopped;
        return false;
    }
    return true;
}

QImage RenderPagePicture(const StrokeFontSet &fonts, const DrawPageFunction &drawPage, int page, PictureType type,
                         Resolution resolution, QString *error)
{
    QImage picture;
    return DrawPagePicture(picture, fonts, drawPage, page, type, resolution, error) ? picture : QImage();
}

int PageWorkersWithinMemory(PictureType type, Resolution resolution)
{
    const QSize pixels = A4PagePixels(resolution);
    // bmp is encoded from a second, opaque copy of the page, png from its
    // rows filtered for compression, as large again.
    const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4 * (type == PictureType::Jpg ? 1 : 2);
    return int(std::clamp<qint64>(ExportMemoryBudget / bytes, 1, 1024));
}

PageFilesResult WritePageFiles(const FontBytes &fontBytes, const PageFileJob &job, int threads)
{
    std::atomic<int> next{1};
    std::atomic<int> written{0};
    std::mutex failureMutex;
    PageFilesResult result;

    auto work = [&] {
        QString error;
        const std::optional<StrokeFontSet> fonts = StrokeFontSet::create(fontBytes, &error);
        // One page picture per worker, cleared for every page: a fresh one
        // would cost its hundred megabytes of page faults again each time.
        const KeptPictureMemory pictureMemory;
        QImage picture;
        for (int page = next++; page <= job.pageCount; page = next++) {
            if (job.stop && *job.stop) {
                std::lock_guard lock(failureMutex);
                result.stopped = true;
                break;
            }
            bool ok = false;
            if (fonts) {
                ok = DrawPagePicture(picture, *fonts, job.drawPage, page, job.type, job.resolution, &error)
                     && WritePicture(picture, PageFilePath(job.folder, page, job.type), job.type, &error);
            }
            if (ok) {
                ++written;
                std::lock_guard lock(failureMutex);
                result.writtenPages << page;
            } else {
                std::lock_guard lock(failureMutex);
                result.failures << PageFailure{page, error};
            }
        }
    };

    const int workers =
        std::max(1, std::min({threads, job.pageCount, PageWorkersWithinMemory(job.type, job.resolution)}));
    std::vector<std::thread> pool;
    for (int i = 1; i < workers; ++i) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error &) {
            break; // fewer helpers then; this thread works as well
        }
    }
    work();
    for (std::thread &t : pool)
        t.join();

    std::sort(result.failures.begin(), result.failures.end(),
              [](const PageFailure &a, const PageFailure &b) { return a.page < b.page; });
    std::sort(result.writtenPages.begin(), result.writtenPages.end());
    result.written = written;
    return result;
}

#pragma once

#include "embedded/embedded_data.h"
#include "output/picture_file.h"
#include "strokes/stroke_fonts.h"

#include <QList>
#include <QSizeF>
#include <QStringList>
#include <atomic>
#include <functional>

class QPainter;

// Page pictures and PDF pages of both copybooks: an A4 portrait sheet, drawn
// by a callback in points, written one file per page named by its number.

// The A4 sheet as a picture: 794 × 1123, 2480 × 3508 or 4961 × 7016 pixels.
QSize A4PagePixels(Resolution resolution);
// The same sheet in points (pixels × 72 / dpi), as the page layout measures it.
QSizeF A4PagePoints(Resolution resolution);

// Draws page `page` (from 1) on a painter whose unit is the point, on a sheet
// of `sheet` points, with fonts of the calling thread. Returns an empty text
// when the page is complete, otherwise the reason it stopped (what was drawn
// stays). Called from several threads at once: it must only read what it holds.
using DrawPageFunction = std::function<QString(QPainter &painter, const StrokeFontSet &fonts, QSizeF sheet, int page)>;

struct PageFailure {
    int page = 0;
    QString reason;
};

// Pages that were not written, in page order, as one line each: "第3页：reason"
// ("page 3: reason" in English).
QString DescribePageFailures(const QList<PageFailure> &failures);

// Page numbers in ascending order as ranges: "1–3、5、9–12" ("1-3, 5, 9-12").
QString DescribePageNumbers(QList<int> pages);

// The file of one page: folder (ending in "/") + page number + extension.
QString PageFilePath(const QString &folder, int page, PictureType type);
// The files of a whole job, index = page − 1.
QStringList PageFilePaths(const QString &folder, int pageCount, PictureType type);

// One page drawn on a new A4 picture of the chosen type and resolution; null
// with *error set when the picture cannot be made or the page stopped.
QImage RenderPagePicture(const StrokeFontSet &fonts, const DrawPageFunction &drawPage, int page, PictureType type,
                         Resolution resolution, QString *error);
// The same into a picture that is kept from page to page: cleared when it
// already has the size, made otherwise. False with *error set as above.
bool DrawPagePicture(QImage &picture, const StrokeFontSet &fonts, const DrawPageFunction &drawPage, int page,
                     PictureType type, Resolution resolution, QString *error);

struct PageFileJob {
    int pageCount = 0;
    QString folder; // ending in "/"
    PictureType type = PictureType::Jpg;
    Resolution resolution = Resolution::Dpi300;
    DrawPageFunction drawPage;
    // Once this is set (by a signal handler, say), no new page is started.
    const std::atomic<bool> *stop = nullptr;
};

struct PageFilesResult {
    int written = 0;
    QList<PageFailure> failures;
    QList<int> writtenPages; // ascending
    bool stopped = false;    // pages were left unstarted
};

// The pages whose pictures (1.jpg, 2.png, … of any picture type) lie in the
// folder although this save did not write them: an earlier, longer job's, or
// the old picture of a page that failed now. Nothing of the user's is ever
// deleted; the user is told instead, so that a mixed set is not printed.
QList<int> PagesNotFromThisSave(const QString &folder, const QList<int> &writtenPages, PictureType type);

// Workers that may hold a page picture at once within the memory budget of
// the batch export (a 600-dpi page takes about 139 MB).
int PageWorkersWithinMemory(PictureType type, Resolution resolution);

// Writes every page of the job through the one checked write routine, spread
// over up to `threads` workers. Each worker makes its own fonts from the
// shared bytes and holds one page picture at a time. A page that stops or
// cannot be written leaves no file of its own and is listed in the result.
PageFilesResult WritePageFiles(const FontBytes &fonts, const PageFileJob &job, int threads);

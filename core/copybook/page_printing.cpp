#include "copybook/page_printing.h"

#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// A 600-dpi page picture takes about 139 MB, more than Qt reads by default.
QImage readPagePicture(const QString &path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    const int megabytes = int(qint64(size.width()) * size.height() * 4 / (1024 * 1024)) + 1;
    if (size.isValid() && QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < megabytes)
        QImageReader::setAllocationLimit(megabytes);
    return reader.read();
}

} // namespace

bool PrintPagePictures(QPagedPaintDevice &sheets, const QStringList &files, int fromPage, int toPage)
{
    QPainter painter;
    if (!painter.begin(&sheets))
        return false;
    const QRect sheet(0, 0, sheets.width(), sheets.height());
    for (int page = fromPage; page <= toPage && page <= files.size(); ++page) {
        if (page > fromPage && !sheets.newPage())
            return false;
        const QImage picture = readPagePicture(files.at(page - 1)); // null when missing: an empty sheet
        if (picture.isNull())
            continue;
        const QSize fitted = picture.size().scaled(sheet.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), fitted);
        target.moveCenter(sheet.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target, picture);
    }
    return painter.end();
}

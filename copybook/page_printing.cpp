#include "copybook/page_printing.h"

#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPainter>

bool PrintPagePictures(QPagedPaintDevice &sheets, const QStringList &files, int fromPage, int toPage)
{
    QPainter painter;
    if (!painter.begin(&sheets))
        return false;
    const QRect sheet(0, 0, sheets.width(), sheets.height());
    for (int page = fromPage; page <= toPage && page <= files.size(); ++page) {
        if (page > fromPage && !sheets.newPage())
            return false;
        QImageReader reader(files.at(page - 1));
        const QImage picture = reader.read(); // null for a missing page: an empty sheet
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

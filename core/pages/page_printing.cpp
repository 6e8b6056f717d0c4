#include "pages/page_printing.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace {

// A 600-dpi page picture takes about 139 MB, more than Qt reads by default.
QImage decodePagePicture(const QByteArray &encoded)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const int megabytes = int(qint64(size.width()) * size.height() * 4 / (1024 * 1024)) + 1;
    if (size.isValid() && QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < megabytes)
        QImageReader::setAllocationLimit(megabytes);
    return reader.read();
}

} // namespace

QList<int> PrintedPageOrder(int pageCount, const SheetChoices &choices)
{
    const int from = std::max(choices.fromPage, 1);
    const int to = choices.toPage > 0 ? std::min(choices.toPage, pageCount) : pageCount;
    QList<int> pages;
    for (int page = from; page <= to; ++page) {
        const bool odd = page % 2 == 1;
        if (choices.pageSet == SheetChoices::PageSet::All || odd == (choices.pageSet == SheetChoices::PageSet::Odd))
            pages << page;
    }
    if (choices.lastPageFirst)
        std::reverse(pages.begin(), pages.end());
    QList<int> sheets;
    const int copies = std::max(choices.copies, 1);
    if (choices.collate) {
        for (int copy = 0; copy < copies; ++copy)
            sheets << pages;
    } else {
        for (int page : pages)
            sheets << QList<int>(copies, page);
    }
    return sheets;
}

QList<QByteArray> ReadPagePictureFiles(const QStringList &files)
{
    QList<QByteArray> pictures;
    pictures.reserve(files.size());
    for (const QString &name : files) {
        QFile file(name);
        pictures << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return pictures;
}

bool PrintPagePictures(QPagedPaintDevice &sheets, const QList<QByteArray> &pictures, const QList<int> &order)
{
    QPainter painter;
    if (!painter.begin(&sheets))
        return false;
    const QRect sheet(0, 0, sheets.width(), sheets.height());
    bool first = true;
    for (int page : order) {
        if (!first && !sheets.newPage())
            return false;
        first = false;
        const QImage picture =
            page >= 1 && page <= pictures.size() ? decodePagePicture(pictures.at(page - 1)) : QImage();
        if (picture.isNull())
            continue; // an empty sheet
        const QSize fitted = picture.size().scaled(sheet.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), fitted);
        target.moveCenter(sheet.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target, picture);
    }
    return painter.end();
}

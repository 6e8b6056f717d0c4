#include "pages/page_pdf.h"

#include "output/checked_write.h"
#include "base/file_error.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

QSizeF A4SheetPoints()
{
    return QPageSize(QPageSize::A4).size(QPageSize::Point);
}

void PrepareA4Pdf(QPdfWriter &writer, const QString &title)
{
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("青禾汉字笔顺学习软件"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

QString PdfNotMadeMessage()
{
    return InMessageLanguage(QT_TRANSLATE_NOOP("Core", "无法生成PDF。"), QStringLiteral("cannot make the PDF"));
}

bool WritePagePdf(const QString &path, const StrokeFontSet &fonts, int pageCount, const DrawPageFunction &drawPage,
                  const QString &title, QList<PageFailure> *failures, QString *error)
{
    failures->clear();
    if (pageCount < 1) {
        *error = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "没有可写的页面。"), QStringLiteral("no pages to write"));
        return false;
    }
    return WriteFileChecked(
        path,
        [&](QIODevice &device, QString *bodyError) {
            QPdfWriter writer(&device);
            PrepareA4Pdf(writer, title);
            QPainter painter;
            if (!painter.begin(&writer)) {
                *bodyError = PdfNotMadeMessage();
                return false;
            }
            const qreal unitsPerPoint = writer.resolution() / 72.0;
            for (int page = 1; page <= pageCount; ++page) {
                if (page > 1 && !writer.newPage()) {
                    *bodyError = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "无法生成PDF的第%1页。"),
                                                   QStringLiteral("cannot make page %1 of the PDF"))
                                     .arg(page);
                    return false;
                }
                painter.resetTransform();
                painter.scale(unitsPerPoint, unitsPerPoint);
                const QString stopped = drawPage(painter, fonts, A4SheetPoints(), page);
                if (!stopped.isEmpty())
                    failures->append(PageFailure{page, stopped});
            }
            // A copybook with a page missing is no copybook: the old file stays.
            if (!failures->isEmpty()) {
                painter.end();
                *bodyError = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "有页面没能画完整"),
                                               QStringLiteral("a page could not be drawn whole"));
                return false;
            }
            if (!painter.end()) {
                *bodyError = PdfNotMadeMessage();
                return false;
            }
            return true;
        },
        error);
}

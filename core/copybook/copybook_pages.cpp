#include "copybook/copybook_pages.h"

#include "copybook/copybook_plan.h"
#include "base/file_error.h"

#include <memory>

QString NoStrokeDataMessageFor(QChar ch)
{
    // A tab or an escape is named by its code: it would not show, or would drive a terminal.
    const QString shown =
        ch.isPrint() ? QString(ch) : QStringLiteral("U+%1").arg(uint(ch.unicode()), 4, 16, QLatin1Char('0')).toUpper();
    return InMessageLanguage(QT_TRANSLATE_NOOP("Core", "“%1”暂时不能读取笔画数据！"),
                             QStringLiteral("'%1' has no stroke data"))
        .arg(shown);
}

DrawPageFunction CopybookPageDrawer(const CopybookSettings &settings)
{
    // Planned once for all pages and all workers: the plan is only read.
    const auto plan = std::make_shared<const CopybookPlan>(settings);
    return [settings, plan](QPainter &painter, const StrokeFontSet &fonts, QSizeF sheet, int page) {
        const CopybookPageOutcome outcome =
            CopybookPageLayout(painter, fonts, settings, *plan, sheet.width(), sheet.height(), page);
        if (outcome.complete)
            return QString();
        return NoStrokeDataMessageFor(settings.text.at(outcome.stoppedAt));
    };
}

PageFilesResult WriteCopybookPageFiles(const FontBytes &fonts, const CopybookSettings &settings, const QString &folder,
                                       PictureType type, Resolution resolution, int threads)
{
    PageFileJob job;
    job.pageCount = CopybookPlan(settings).pageCount();
    job.folder = folder;
    job.type = type;
    job.resolution = resolution;
    job.drawPage = CopybookPageDrawer(settings);
    return WritePageFiles(fonts, job, threads);
}

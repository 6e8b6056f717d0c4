#include "copybook/copybook_pages.h"

DrawPageFunction CopybookPageDrawer(const CopybookSettings &settings)
{
    return [settings](QPainter &painter, const StrokeFontSet &fonts, QSizeF sheet, int page) {
        const CopybookPageOutcome outcome =
            CopybookPageLayout(painter, fonts, settings, sheet.width(), sheet.height(), page);
        if (outcome.complete)
            return QString();
        return QStringLiteral("“%1”%2").arg(settings.text.at(outcome.stoppedAt), NoStrokeDataMessage);
    };
}

PageFilesResult WriteCopybookPageFiles(const FontBytes &fonts, const CopybookSettings &settings, const QString &folder,
                                       PictureType type, Resolution resolution, int threads)
{
    PageFileJob job;
    job.pageCount = CopybookPageCount(settings.text.size(), settings.rowsPerCharacter);
    job.folder = folder;
    job.type = type;
    job.resolution = resolution;
    job.drawPage = CopybookPageDrawer(settings);
    return WritePageFiles(fonts, job, threads);
}

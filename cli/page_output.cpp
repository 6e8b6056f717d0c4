#include "cli/page_output.h"

#include "cli/cli_platform.h"
#include "cli/output_folder.h"
#include "cli/stop_signals.h"
#include "pages/page_pdf.h"

#include <QDir>
#include <QThread>

namespace {

void reportEachLine(const QString &verb, const QString &lines)
{
    for (const QString &line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        Err() << "qinghe-cli " << verb << ": " << line << Qt::endl;
}

} // namespace

bool NamesAPdf(const QString &output)
{
    return output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

std::optional<QString> PageOutputUsageProblem(const QString &output)
{
    if (NamesAPdf(output) && !NamesAFile(output))
        return QStringLiteral("-o %1: not a file name (nothing but an extension, or a folder)").arg(output);
    return std::nullopt;
}

int WritePagesAndReport(const PageOutput &request, const StrokeFontSet &fonts, const FontBytes &fontBytes)
{
    const QString &verb = request.verb;
    QString error;
    if (NamesAPdf(request.output)) {
        QList<PageFailure> failures;
        const bool written =
            WritePagePdf(request.output, fonts, request.pageCount, request.drawPage, request.title, &failures, &error);
        reportEachLine(verb, DescribePageFailures(failures));
        if (!written) {
            Err() << "qinghe-cli " << verb << ": " << request.output << ": " << error << Qt::endl;
            return ExitFailure;
        }
        Out() << request.pageCount << Qt::endl;
        return ExitOk;
    }

    if (const std::optional<QString> problem = MakeOutputFolder(request.output)) {
        Err() << "qinghe-cli " << verb << ": cannot make the folder " << request.output << ": " << *problem << Qt::endl;
        return ExitFailure;
    }
    PageFileJob job;
    job.pageCount = request.pageCount;
    job.folder = QDir(request.output).absolutePath() + QLatin1Char('/');
    job.type = request.type;
    job.resolution = request.resolution;
    job.drawPage = request.drawPage;
    // Ctrl+C or a kill in the middle of a long save: the pages in hand are
    // finished, no new one is started, and the user learns which were written.
    PageFilesResult result;
    {
        const StopOnSignals stopping;
        job.stop = &StopOnSignals::requested();
        result = WritePageFiles(fontBytes, job, QThread::idealThreadCount());
    }
    const QList<int> &written = result.writtenPages;
    const bool complete = result.failures.isEmpty() && !result.stopped;
    // The page count says the copybook is there: not for pages that are not.
    if (complete)
        Out() << request.pageCount << Qt::endl;
    reportEachLine(verb, DescribePageFailures(result.failures));
    if (!complete)
        Err() << "qinghe-cli " << verb << ": " << (result.stopped ? "stopped; " : "")
              << (written.isEmpty() ? QStringLiteral("no page written")
                                    : QStringLiteral("wrote pages %1").arg(DescribePageNumbers(written)))
              << Qt::endl;
    const QList<int> others = PagesNotFromThisSave(job.folder, written, job.type);
    if (!others.isEmpty())
        Err() << "qinghe-cli " << verb << ": the folder also holds pages " << DescribePageNumbers(others)
              << " that this save did not write" << Qt::endl;
    return complete ? ExitOk : ExitFailure;
}

#include "copybook/page_commands.h"

#include "copybook/page_pdf.h"
#include "copybook/page_print_dialog.h"
#include "embedded/work_folder.h"
#include "output/folder_chooser.h"
#include "output/save_command.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace {

PageFilesResult writeWithWaitCursor(const FontBytes &fonts, const PageFileJob &job)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PageFilesResult result = WritePageFiles(fonts, job, QThread::idealThreadCount());
    QApplication::restoreOverrideCursor();
    return result;
}

} // namespace

void SavePagesToChosenFolder(QWidget *tab, const FontBytes &fonts, PageFileJob job)
{
    const QString folder = ChooseFolder(tab->window(), LastFolder());
    if (folder.isEmpty())
        return;
    LastFolder() = folder;
    job.folder = folder;
    const PageFilesResult result = writeWithWaitCursor(fonts, job);
    if (result.failures.isEmpty())
        ShowMessage(tab, QStringLiteral("保存完毕！"));
    else
        ShowMessage(tab, QStringLiteral("保存了%1页，以下各页没有保存：\n%2")
                             .arg(result.written)
                             .arg(DescribePageFailures(result.failures)));
}

void ExportPagesAsPdf(QWidget *tab, const StrokeFontSet &fonts, const PageFileJob &job, const QString &title)
{
    const QString path = AskSaveFileName(
        *tab, QStringLiteral("PDF文件(*.pdf) (*.pdf)"),
        [](const QString &name) { return WithExtension(name, QStringLiteral(".pdf")); }, title + QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    QList<PageFailure> failures;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = WritePagePdf(path, fonts, job.pageCount, job.drawPage, title, &failures, &error);
    QApplication::restoreOverrideCursor();
    if (!written)
        ShowMessage(tab, QStringLiteral("PDF没有保存：%1\n%2").arg(QDir::toNativeSeparators(path), error));
    else if (!failures.isEmpty())
        ShowMessage(tab, QStringLiteral("PDF已保存，但以下各页不完整：\n%1").arg(DescribePageFailures(failures)));
    else
        ShowMessage(tab, QStringLiteral("PDF已保存！"));
}

void PrintPages(QWidget *tab, const FontBytes &fonts, QString &workFolder, PageFileJob job, const QString &jobName)
{
    QString error;
    if (workFolder.isEmpty())
        workFolder = PrepareWorkFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation), &error);
    if (workFolder.isEmpty()) {
        ShowMessage(tab, QStringLiteral("无法准备打印用的文件夹：%1").arg(error));
        return;
    }
    job.folder = workFolder;
    const QStringList PrintPageFiles = PageFilePaths(job.folder, job.pageCount, job.type);
    // A page that fails must print as an empty sheet, not as an earlier job's page.
    if (!RemovePageFiles(PrintPageFiles, &error)) {
        ShowMessage(tab, QStringLiteral("无法清理上次打印留下的文件：%1").arg(error));
        return;
    }
    const PageFilesResult result = writeWithWaitCursor(fonts, job);
    if (!result.failures.isEmpty())
        ShowMessage(tab, QStringLiteral("以下各页将打印为空白页：\n%1").arg(DescribePageFailures(result.failures)));
    if (!PrintPageFilesWithDialog(tab->window(), jobName, PrintPageFiles, &error) && !error.isEmpty())
        ShowMessage(tab, error);
}

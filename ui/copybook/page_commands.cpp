#include "copybook/page_commands.h"

#include "pages/page_pdf.h"
#include "copybook/page_print_dialog.h"
#include "embedded/work_folder.h"
#include "output/folder_chooser.h"
#include "output/save_command.h"
#include "widgets/message_box.h"

#include <QCoreApplication>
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
    const QList<int> &written = result.writtenPages;
    QString message;
    if (result.failures.isEmpty())
        message = QCoreApplication::translate("PageCommands", "保存完毕！");
    else
        message =
            QCoreApplication::translate("PageCommands", "保存了%1页%2，以下各页没有保存：\n%3")
                .arg(result.written)
                .arg(written.isEmpty()
                         ? QString()
                         : QCoreApplication::translate("PageCommands", "（第%1页）").arg(DescribePageNumbers(written)))
                .arg(DescribePageFailures(result.failures));
    // The user's files are never deleted, but a folder that now holds pages of
    // two jobs must not be printed as one without a word.
    const QList<int> others = PagesNotFromThisSave(job.folder, written, job.type);
    if (!others.isEmpty())
        message += QCoreApplication::translate("PageCommands", "\n文件夹里还有不是这次保存的第%1页。")
                       .arg(DescribePageNumbers(others));
    ShowMessage(tab, message);
}

void ExportPagesAsPdf(QWidget *tab, const StrokeFontSet &fonts, const PageFileJob &job, const QString &title)
{
    const QString path = AskSaveFileName(
        *tab, QCoreApplication::translate("PageCommands", "PDF文件(*.pdf) (*.pdf)"),
        [](const QString &name) { return WithExtension(name, QStringLiteral(".pdf")); },
        title + QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    QList<PageFailure> failures;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = WritePagePdf(path, fonts, job.pageCount, job.drawPage, title, &failures, &error);
    QApplication::restoreOverrideCursor();
    if (!written && !failures.isEmpty())
        ShowMessage(tab, QCoreApplication::translate("PageCommands", "PDF没有保存：%1\n以下各页没能画完整：\n%2")
                             .arg(QDir::toNativeSeparators(path), DescribePageFailures(failures)));
    else if (!written)
        ShowMessage(tab, QCoreApplication::translate("PageCommands", "PDF没有保存：%1\n%2")
                             .arg(QDir::toNativeSeparators(path), error));
    else
        ShowMessage(tab, QCoreApplication::translate("PageCommands", "PDF已保存！"));
}

void PrintPages(QWidget *tab, const FontBytes &fonts, QString &workFolder, PageFileJob job, const QString &jobName)
{
    QString error;
    if (workFolder.isEmpty())
        workFolder = PrepareWorkFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation), &error);
    if (workFolder.isEmpty()) {
        ShowMessage(tab, QCoreApplication::translate("PageCommands", "无法准备打印用的文件夹：%1").arg(error));
        return;
    }
    RemoveAbandonedPrintJobs(workFolder);
    // Another copy of the program printing meanwhile writes into a folder of
    // its own and can neither replace these pages nor have its pages printed
    // here. This one goes with everything in it when the job ends.
    const PrintJobFolder jobFolder(workFolder);
    if (!jobFolder.isValid()) {
        ShowMessage(
            tab,
            QCoreApplication::translate("PageCommands", "无法准备打印用的文件夹：%1").arg(jobFolder.errorString()));
        return;
    }
    job.folder = jobFolder.path();
    const PageFilesResult result = writeWithWaitCursor(fonts, job);
    // Read before the dialog opens: what is printed is what was drawn now.
    const QList<QByteArray> pictures = ReadPagePictureFiles(PageFilePaths(job.folder, job.pageCount, job.type));
    if (!result.failures.isEmpty())
        ShowMessage(tab, QCoreApplication::translate("PageCommands", "以下各页将打印为空白页：\n%1")
                             .arg(DescribePageFailures(result.failures)));
    if (!PrintPagePicturesWithDialog(tab->window(), jobName, pictures, &error) && !error.isEmpty())
        ShowMessage(tab, error);
}

#include "output/folder_chooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

QString &LastFolder()
{
    static QString folder;
    return folder;
}

QString WithTrailingSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString ChooseFolder(QWidget *owner, const QString &initial)
{
    QFileDialog dialog(owner, QCoreApplication::translate("FolderChooser", "选择文件夹"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Qt's own dialog shows the title everywhere and behaves the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!initial.isEmpty() && QDir(initial).exists())
        dialog.setDirectory(initial);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return WithTrailingSlash(QDir::cleanPath(dialog.selectedFiles().first()));
}

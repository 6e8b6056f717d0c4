#include "app/work_folder.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

QString PrepareWorkFolder(const QString &base, QString *error)
{
    if (!QDir().mkpath(base)) {
        *error = QStringLiteral("无法创建文件夹 %1").arg(base);
        return {};
    }
    const QString folder = QDir(base).filePath(QStringLiteral("kesupic"));
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        *error = QStringLiteral("无法创建文件夹 %1：%2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        *error = QStringLiteral("%1 不是本用户自己的文件夹，拒绝使用。").arg(folder);
        return {};
    }
    if ((info.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0) {
        *error = QStringLiteral("无法限制文件夹 %1 的访问权限。").arg(folder);
        return {};
    }
    return folder + QLatin1Char('/');
}

#include "app/work_folder.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
    // Checked and tightened through one descriptor opened without following
    // links, so nothing can be swapped in between the check and the change.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    const bool ours = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
    const bool restricted = ours && ((info.st_mode & 0777) == 0700 || ::fchmod(fd, 0700) == 0);
    if (fd >= 0)
        ::close(fd);
    if (!restricted) {
        *error = ours ? QStringLiteral("无法限制文件夹 %1 的访问权限。").arg(folder)
                      : QStringLiteral("%1 不是本用户自己的文件夹，拒绝使用。").arg(folder);
        return {};
    }
    return folder + QLatin1Char('/');
}

#include "embedded/work_folder.h"

#include <QDateTime>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets the folder behind an O_PATH descriptor to 0700. Such a descriptor can
// be had with no permission on the folder itself, which is how a folder left
// at 000 or 300 is opened at all; fchmod() does not take it, but the
// descriptor's entry in /proc stands for the very same folder.
bool restrictToOwner(int fd)
{
    const QByteArray viaDescriptor = "/proc/self/fd/" + QByteArray::number(fd);
    return ::chmod(viaDescriptor.constData(), 0700) == 0;
}

} // namespace

QString PrepareWorkFolder(const QString &base, QString *error)
{
    if (!QDir().mkpath(base)) {
        *error = QCoreApplication::translate("Core", "无法创建文件夹 %1").arg(base);
        return {};
    }
    const QString folder = QDir(base).filePath(QStringLiteral("kesupic"));
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        *error = QCoreApplication::translate("Core", "无法创建文件夹 %1：%2")
                     .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    // Checked and tightened through one descriptor opened without following
    // links, so nothing can be swapped in between the check and the change.
    const int fd = ::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    const bool opened = fd >= 0 && ::fstat(fd, &info) == 0;
    const bool ours = opened && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
    const bool restricted = ours && ((info.st_mode & 0777) == 0700 || restrictToOwner(fd));
    if (fd >= 0)
        ::close(fd);
    if (restricted)
        return folder + QLatin1Char('/');
    if (opened && S_ISREG(info.st_mode))
        *error = QCoreApplication::translate(
                     "Core", "%1 是一个文件，不是文件夹，无法存放打印用的页面图片。请移走或改名这个文件。")
                     .arg(folder);
    else
        *error = ours ? QCoreApplication::translate("Core", "无法限制文件夹 %1 的访问权限。").arg(folder)
                      : QCoreApplication::translate("Core", "%1 不是本用户自己的文件夹，拒绝使用。").arg(folder);
    return {};
}

namespace {

const QString JobLockName = QStringLiteral("lock");
constexpr qint64 UnlockedJobGraceSeconds = 600;

} // namespace

PrintJobFolder::PrintJobFolder(const QString &workFolder) : m_folder(workFolder + QStringLiteral("job-XXXXXX"))
{
    if (!m_folder.isValid())
        return;
    m_lock = std::make_unique<QLockFile>(m_folder.filePath(JobLockName));
    m_lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    m_lock->tryLock(0);
}

void RemoveAbandonedPrintJobs(const QString &workFolder)
{
    const QDir work(workFolder);
    const QStringList jobs = work.entryList({QStringLiteral("job-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : jobs) {
        QDir job(work.filePath(name));
        const QString lockPath = job.filePath(JobLockName);
        if (!QFileInfo::exists(lockPath)) {
            if (QFileInfo(job.path()).lastModified().secsTo(QDateTime::currentDateTime()) > UnlockedJobGraceSeconds)
                job.removeRecursively();
            continue;
        }
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) { // the owner is gone: its stale lock was taken over
            lock.unlock();
            job.removeRecursively();
        }
    }
}

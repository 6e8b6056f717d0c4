#include "output/checked_write.h"

#include "base/file_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Passes every write on to the file and keeps the system's error number of
// the first one that fails: by the time an image library has given up and
// unwound, errno has long been overwritten, and its own message ("Unknown
// error", "Write Error") says nothing about a full disk. After a failure the
// rest of the content is taken and dropped, so the encoder finishes quietly
// instead of printing its own complaint to the terminal; the write is
// cancelled all the same.
class ErrorKeepingDevice : public QIODevice {
public:
    explicit ErrorKeepingDevice(QFileDevice &file) : m_file(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return true; }
    int firstError() const { return m_firstError; }

    // Runs a step of the file and keeps its error number when it fails.
    template <typename Step>
    bool keepError(Step step)
    {
        errno = 0;
        if (step())
            return true;
        if (m_firstError == 0)
            m_firstError = errno != 0 ? errno : EIO;
        return false;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (m_firstError == 0)
            keepError([&] { return m_file.write(data, length) == length; });
        return length;
    }

private:
    QFileDevice &m_file;
    int m_firstError = 0;
};

// A link that another user put into a shared folder with the sticky bit
// (/tmp): following it would let that user choose which of our files is
// replaced. The rule is the kernel's protected_symlinks, applied whether or
// not the system has it on: such a link is followed only when it is ours or
// the folder's owner's.
bool plantedLink(const QByteArray &path, const struct stat &link)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    struct stat shared {};
    if (::stat(folder.constData(), &shared) != 0)
        return false;
    const bool stickyAndOpenToAll = (shared.st_mode & S_ISVTX) && (shared.st_mode & S_IWOTH);
    return stickyAndOpenToAll && link.st_uid != ::geteuid() && link.st_uid != shared.st_uid;
}

// Why the file cannot even be started, found before the system is asked to
// replace anything; empty when it may be written. *nameFree tells whether
// nothing at all stands at the name yet. Only a regular file is
// ever replaced: writing "over" a device, a pipe or a socket would put a
// regular file in its place (or feed the device), and a folder is no file.
QString problemBeforeOpening(const QString &path, bool *nameFree)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat entry {};
    const bool found = ::lstat(name.constData(), &entry) == 0;
    *nameFree = !found && errno == ENOENT;
    if (found) {
        if (S_ISLNK(entry.st_mode) && plantedLink(name, entry))
            return PlantedLinkReason();
        struct stat target {};
        if (::stat(name.constData(), &target) == 0) {
            if (S_ISDIR(target.st_mode))
                return FileErrorReason(EISDIR);
            if (!S_ISREG(target.st_mode))
                return InMessageLanguage(QStringLiteral("这不是普通文件（是设备、管道或套接字），不能覆盖"),
                                         QStringLiteral("not a regular file (a device, pipe or socket); not replaced"));
            // The system's own answer: a read-only file system is not a permission.
            if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
                return FileErrorReason(errno);
        }
    }
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return FileErrorReason(ENOENT);
    if (!folder.isDir())
        return FileErrorReason(ENOTDIR);
    return {};
}

// What the body and the final flush came to: true, or false with *error set.
bool bodyWritten(QFileDevice &file, ErrorKeepingDevice &device, const WriteBody &writeBody, QString *error)
{
    QString bodyError;
    const bool written = writeBody(device, &bodyError);
    // A failed final flush is not looked at by close() or commit(): flush and
    // check first, or a cut-off file on a full disk would count as written.
    const bool flushed = written && device.firstError() == 0 && device.keepError([&] { return file.flush(); });
    if (flushed && file.error() == QFileDevice::NoError)
        return true;
    if (device.firstError() != 0)
        *error = FileErrorReason(device.firstError());
    else
        *error = bodyError.isEmpty() ? file.errorString() : bodyError;
    return false;
}

// A name not yet taken gets a file written unnamed in its folder (O_TMPFILE)
// and named only once complete: nobody sees part of it, and a failure leaves
// nothing behind. With no earlier content to lose in a crash it needs none of
// the flush to the disk that a replacement must wait for, which in an export
// of thousands of pictures was about 40 % of the writing's work. Empty when this
// way is closed (a file system without unnamed files, no /proc, the name taken
// meanwhile): the file is then written as a replacement is.
std::optional<bool> writeNewFile(const QString &path, const WriteBody &writeBody, QString *error)
{
#ifdef O_TMPFILE
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return std::nullopt;
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    ErrorKeepingDevice device(file);
    const bool written = bodyWritten(file, device, writeBody, error);
    file.close();
    if (!written) {
        ::close(descriptor); // the unnamed file goes with it
        return false;
    }
    const QByteArray name = QFile::encodeName(path);
    const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(descriptor);
    const bool named = ::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
    // A network file system may report a write it could not make only here.
    errno = 0;
    if (::close(descriptor) != 0 && named) {
        const int closeError = errno != 0 ? errno : EIO;
        ::unlink(name.constData());
        *error = FileErrorReason(closeError);
        return false;
    }
    if (!named)
        return std::nullopt;
    return true;
#else
    Q_UNUSED(path);
    Q_UNUSED(writeBody);
    Q_UNUSED(error);
    return std::nullopt;
#endif
}

} // namespace

bool IsPlantedLink(const QString &path)
{
    // "link/" would be resolved by the system before it is looked at.
    QString link = path;
    while (link.size() > 1 && link.endsWith(QLatin1Char('/')))
        link.chop(1);
    const QByteArray name = QFile::encodeName(link);
    struct stat entry {};
    return ::lstat(name.constData(), &entry) == 0 && S_ISLNK(entry.st_mode) && plantedLink(name, entry);
}

QString PlantedLinkReason()
{
    return InMessageLanguage(QStringLiteral("这是别的用户放在共享文件夹里的链接，为了安全不写入"),
                             QStringLiteral("a link another user put in a shared folder; not followed"));
}

bool WriteFileChecked(const QString &path, const WriteBody &writeBody, QString *error)
{
    bool nameFree = false;
    if (const QString early = problemBeforeOpening(path, &nameFree); !early.isEmpty()) {
        *error = early;
        return false;
    }
    if (nameFree)
        if (const std::optional<bool> written = writeNewFile(path, writeBody, error))
            return *written;
    QSaveFile file(path);
    ErrorKeepingDevice device(file);
    if (!device.keepError([&] { return file.open(QIODevice::WriteOnly); })) {
        *error = FileErrorReason(device.firstError());
        return false;
    }
    if (!bodyWritten(file, device, writeBody, error)) {
        file.cancelWriting();
        return false;
    }
    if (!device.keepError([&] { return file.commit(); })) {
        *error = FileErrorReason(device.firstError());
        return false;
    }
    return true;
}

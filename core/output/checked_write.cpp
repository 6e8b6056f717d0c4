#include "output/checked_write.h"

#include "base/file_error.h"

#include "output/checked_path.h"
#include "output/temporary_files.h"

#include <QFile>
#include <QRandomGenerator>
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
    explicit ErrorKeepingDevice(QFileDevice &file) : m_file(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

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

// Why the file at the name checked cannot be written, found before the
// system is asked to replace anything; empty when it may be. Only a regular
// file is ever replaced: writing "over" a device, a pipe or a socket would
// put a regular file in its place (or feed the device), and a folder is no file.
QString problemAtName(const CheckedName &target)
{
    if (!target.exists)
        return {};
    if (S_ISDIR(target.entry.st_mode))
        return FileErrorReason(EISDIR);
    if (!S_ISREG(target.entry.st_mode))
        return InMessageLanguage(QT_TRANSLATE_NOOP("Core", "这不是普通文件（是设备、管道或套接字），不能覆盖"),
                                 QStringLiteral("not a regular file (a device, pipe or socket); not replaced"));
    // The system's own answer: a read-only file system is not a permission.
    if (::faccessat(target.folder.get(), target.name.constData(), W_OK, AT_EACCESS) != 0)
        return FileErrorReason(errno);
    return {};
}

// The name walked to and checked, or nullopt with the reason.
std::optional<CheckedName> checkedTarget(const QString &path, QString *error)
{
    std::optional<CheckedName> target = CheckFilePath(path, error);
    if (!target)
        return std::nullopt;
    if (const QString problem = problemAtName(*target); !problem.isEmpty()) {
        *error = problem;
        return std::nullopt;
    }
    return target;
}

// What the body and the final flush came to: true, or false with *error set.
bool bodyWritten(QFileDevice &file, ErrorKeepingDevice &device, const WriteBody &writeBody, QString *error)
{
    QString bodyError;
    const bool written = writeBody(device, &bodyError);
    // A failed final flush is not looked at by close(): flush and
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

enum class NewFileOutcome { Written, Failed, NotNamed };

// A name not yet taken gets a file written unnamed in its folder (O_TMPFILE)
// and named only once complete: nobody sees part of it, and a failure leaves
// nothing behind. With no earlier content to lose in a crash it needs none of
// the flush to the disk that a replacement must wait for, which in an export
// of thousands of pictures was about 40 % of the writing's work. NotNamed
// when this way is closed (a file system without unnamed files, no /proc)
// or the name was taken meanwhile: the name is then checked again.
NewFileOutcome writeNewFile(const CheckedName &target, const WriteBody &writeBody, QString *error)
{
    const int descriptor = ::openat(target.folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return NewFileOutcome::NotNamed;
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        ::close(descriptor);
        return NewFileOutcome::NotNamed;
    }
    ErrorKeepingDevice device(file);
    const bool written = bodyWritten(file, device, writeBody, error);
    file.close();
    if (!written) {
        ::close(descriptor); // the unnamed file goes with it
        return NewFileOutcome::Failed;
    }
    // linkat never follows a link at the new name: it fails when anything stands there.
    const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(descriptor);
    const bool named =
        ::linkat(AT_FDCWD, unnamed.constData(), target.folder.get(), target.name.constData(), AT_SYMLINK_FOLLOW) == 0;
    // A network file system may report a write it could not make only here.
    errno = 0;
    if (::close(descriptor) != 0 && named) {
        const int closeError = errno != 0 ? errno : EIO;
        ::unlinkat(target.folder.get(), target.name.constData(), 0);
        *error = FileErrorReason(closeError);
        return NewFileOutcome::Failed;
    }
    return named ? NewFileOutcome::Written : NewFileOutcome::NotNamed;
}

// A name for the replacement while it is written, in the same folder so that
// renaming it into place is one step; hidden, and unlike any name we write.
QByteArray temporaryName()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name(".qinghe-");
    for (int i = 0; i < 10; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

// An existing file (or a name that could not get an unnamed file) is
// replaced by a file written next to it in the folder checked, flushed to the
// disk and renamed over the name: the old content stays whole until the new
// is, and renaming replaces whatever entry stands at the name without
// following it. A failure removes the temporary file.
bool writeReplacement(const CheckedName &target, const WriteBody &writeBody, QString *error)
{
    const int folder = target.folder.get();
    QByteArray temporary;
    int descriptor = -1;
    for (int tries = 0; descriptor < 0 && tries < 100; ++tries) {
        temporary = temporaryName();
        descriptor = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              target.exists ? 0600 : 0666);
        if (descriptor < 0 && errno != EEXIST)
            break;
    }
    if (descriptor < 0) {
        *error = FileErrorReason(errno);
        return false;
    }
    // Noted until renamed or removed, for a stop by a signal to remove it.
    struct Noted {
        int slot;
        ~Noted() { ForgetTemporary(slot); }
    } const noted{NoteTemporary(folder, temporary.constData())};
    // The file replaced keeps its permissions (never a set-id bit).
    if (target.exists)
        ::fchmod(descriptor, target.entry.st_mode & 0777);
    const auto failed = [&](int errorNumber) {
        ::close(descriptor);
        ::unlinkat(folder, temporary.constData(), 0);
        if (errorNumber != 0)
            *error = FileErrorReason(errorNumber);
        return false;
    };
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return failed(EIO);
    ErrorKeepingDevice device(file);
    const bool written = bodyWritten(file, device, writeBody, error);
    file.close();
    if (!written)
        return failed(0);
    // On the disk before the rename, or a crash could leave the name holding an empty file.
    if (::fdatasync(descriptor) != 0)
        return failed(errno);
    errno = 0;
    if (::close(descriptor) != 0) {
        const int closeError = errno != 0 ? errno : EIO;
        ::unlinkat(folder, temporary.constData(), 0);
        *error = FileErrorReason(closeError);
        return false;
    }
    if (::renameat(folder, temporary.constData(), folder, target.name.constData()) != 0) {
        const int renameError = errno;
        ::unlinkat(folder, temporary.constData(), 0);
        *error = FileErrorReason(renameError);
        return false;
    }
    return true;
}

} // namespace

bool WriteFileChecked(const QString &path, const WriteBody &writeBody, QString *error)
{
    std::optional<CheckedName> target = checkedTarget(path, error);
    if (!target)
        return false;
    if (target->exists)
        return writeReplacement(*target, writeBody, error);
    switch (writeNewFile(*target, writeBody, error)) {
    case NewFileOutcome::Written: return true;
    case NewFileOutcome::Failed: return false;
    case NewFileOutcome::NotNamed: break;
    }
    // The name was taken while the file was written, or unnamed files are
    // not to be had: the name is walked to and checked again exactly as the
    // first time, and written only if it passes.
    target = checkedTarget(path, error);
    return target && writeReplacement(*target, writeBody, error);
}

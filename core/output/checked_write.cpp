#include "output/checked_write.h"

#include "output/file_error.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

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

// The reasons a file cannot even be started, found before the system is asked.
int errorBeforeOpening(const QString &path)
{
    const QFileInfo target(path);
    if (target.isDir())
        return EISDIR;
    if (target.exists() && !target.isWritable())
        return EACCES;
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return ENOENT;
    if (!folder.isDir())
        return ENOTDIR;
    return 0;
}

} // namespace

bool WriteFileChecked(const QString &path, const WriteBody &writeBody, QString *error)
{
    if (const int early = errorBeforeOpening(path)) {
        *error = FileErrorReason(early);
        return false;
    }
    QSaveFile file(path);
    ErrorKeepingDevice device(file);
    if (!device.keepError([&] { return file.open(QIODevice::WriteOnly); })) {
        *error = FileErrorReason(device.firstError());
        return false;
    }
    QString bodyError;
    const bool bodyWritten = writeBody(device, &bodyError);
    // commit() does not look at a failed final flush, so flush and check first:
    // otherwise a cut-off file on a full disk would replace the user's picture.
    const bool flushed = bodyWritten && device.firstError() == 0 && device.keepError([&] { return file.flush(); });
    if (!flushed || file.error() != QFileDevice::NoError) {
        if (device.firstError() != 0)
            *error = FileErrorReason(device.firstError());
        else
            *error = bodyError.isEmpty() ? file.errorString() : bodyError;
        file.cancelWriting();
        return false;
    }
    if (!device.keepError([&] { return file.commit(); })) {
        *error = FileErrorReason(device.firstError());
        return false;
    }
    return true;
}

#include "cli/input_file.h"

#include "cli/standard_streams.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

QString readReason(int errorNumber)
{
    switch (errorNumber) {
    case EISDIR: return QStringLiteral("it is a folder, not a file");
    case EBADF: return QStringLiteral("it is closed");
    case ENOENT: return QStringLiteral("no such file");
    default: return QString::fromLocal8Bit(std::strerror(errorNumber)).toLower();
    }
}

// Reads up to limit + 1 bytes, so that more than the limit shows; false
// with errno set when a read fails.
bool readUpTo(int descriptor, qint64 limit, QByteArray *bytes)
{
    constexpr qint64 Chunk = 64 * 1024;
    while (bytes->size() <= limit) {
        const qsizetype at = bytes->size();
        bytes->resize(at + qsizetype(std::min(Chunk, limit + 1 - at)));
        const ssize_t got = ::read(descriptor, bytes->data() + at, size_t(bytes->size() - at));
        if (got < 0) {
            bytes->resize(at);
            if (errno == EINTR)
                continue;
            // A standard input left non-blocking by whoever started us: wait for it.
            if (errno == EAGAIN) {
                pollfd ready{descriptor, POLLIN, 0};
                ::poll(&ready, 1, -1);
                continue;
            }
            return false;
        }
        bytes->resize(at + got);
        if (got == 0)
            return true;
    }
    return true;
}

} // namespace

std::optional<QByteArray> ReadInputFile(const QString &option, const QString &name, QString *error)
{
    if (name.isEmpty()) {
        *error = QStringLiteral("--%1: no file name given").arg(option);
        return std::nullopt;
    }
    const bool fromInput = name == QLatin1String("-");
    const QString shown = fromInput ? QStringLiteral("standard input") : name;
    const auto failed = [&](int errorNumber) {
        *error = QStringLiteral("--%1: cannot read %2: %3").arg(option, shown, readReason(errorNumber));
        return std::nullopt;
    };
    if (fromInput && StandardInputClosed())
        return failed(EBADF);
    const int descriptor = fromInput ? STDIN_FILENO : ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return failed(errno);
    QByteArray bytes;
    const bool read = readUpTo(descriptor, MaxInputBytes, &bytes);
    const int readError = errno;
    if (!fromInput)
        ::close(descriptor);
    if (!read)
        return failed(readError);
    if (bytes.size() > MaxInputBytes) {
        *error =
            QStringLiteral("--%1: %2 holds more than %3 MiB; not read").arg(option, shown).arg(MaxInputBytes >> 20);
        return std::nullopt;
    }
    return bytes;
}

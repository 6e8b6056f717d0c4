#include "cli/standard_streams.h"

#include "cli/cli_platform.h"
#include "base/file_error.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool closedAtStart[3] = {false, false, false};

class StandardOutput : public QIODevice {
public:
    StandardOutput() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return true; }
    int firstError() const { return m_firstError; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (closedAtStart[STDOUT_FILENO])
            return fail(EBADF);
        for (qint64 done = 0; done < length;) {
            const ssize_t written = ::write(STDOUT_FILENO, data + done, size_t(length - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return fail(written < 0 ? errno : EIO);
            done += written;
        }
        return length;
    }

private:
    qint64 fail(int errorNumber)
    {
        if (m_firstError == 0)
            m_firstError = errorNumber;
        return -1;
    }

    int m_firstError = 0;
};

StandardOutput &output()
{
    static StandardOutput device;
    return device;
}

} // namespace

void GuardStandardStreams()
{
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        closedAtStart[stream] = true;
        // open() takes the lowest free number, which is this one.
        ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
}

bool StandardInputClosed()
{
    return closedAtStart[STDIN_FILENO];
}

QIODevice &StandardOutputDevice()
{
    return output();
}

int CheckedExitStatus(int verbStatus)
{
    Out().flush();
    if (output().firstError() == 0)
        return verbStatus;
    Err() << "qinghe-cli: write error: " << FileErrorReason(output().firstError(), MessageLanguage::English)
          << Qt::endl;
    return verbStatus == ExitOk ? ExitFailure : verbStatus;
}

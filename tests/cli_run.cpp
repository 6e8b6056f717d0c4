#include "tests/cli_run.h"

#include "tests/fault_injection.h"

#include <QProcess>

namespace {

CliRun finish(QProcess &process, const QByteArray &input)
{
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

CliRun runCli(const QStringList &arguments, const QString &workingFolder, const QByteArray &input, rlim_t fileSizeLimit)
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    if (fileSizeLimit != RLIM_INFINITY)
        process.setChildProcessModifier([fileSizeLimit] { FileSizeLimit::applyInChild(fileSizeLimit); });
    process.start(QStringLiteral(QINGHE_CLI), arguments);
    return finish(process, input);
}

CliRun runCliWith(const QStringList &arguments, const std::function<void()> &inChild, const QByteArray &input)
{
    QProcess process;
    process.setChildProcessModifier(inChild);
    process.start(QStringLiteral(QINGHE_CLI), arguments);
    return finish(process, input);
}

CliRun runCliFromShell(const QString &words, const QString &workingFolder)
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + words, QStringLiteral(QINGHE_CLI)});
    return finish(process, {});
}

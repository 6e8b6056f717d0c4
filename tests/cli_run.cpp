#include "tests/cli_run.h"

#include "tests/fault_injection.h"

#include <QProcess>

CliRun runCli(const QStringList &arguments, const QString &workingFolder, const QByteArray &input, rlim_t fileSizeLimit)
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    if (fileSizeLimit != RLIM_INFINITY)
        process.setChildProcessModifier([fileSizeLimit] { FileSizeLimit::applyInChild(fileSizeLimit); });
    process.start(QStringLiteral(QINGHE_CLI), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

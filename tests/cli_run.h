#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

// What a run of the built command-line program gave back.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

// The command line run as a user would, or with standard input and a file
// size limit: a file that would grow beyond it fails part-way, as on a full disk.
CliRun runCli(const QStringList &arguments, const QString &workingFolder = QString(), const QByteArray &input = {},
              rlim_t fileSizeLimit = RLIM_INFINITY);

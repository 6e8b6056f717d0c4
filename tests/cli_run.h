#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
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

// The command line run with inChild called in the child before the program
// starts (between fork and exec), to close or replace its standard streams.
CliRun runCliWith(const QStringList &arguments, const std::function<void()> &inChild, const QByteArray &input = {});

// The command line run by the shell with these words after the program's
// name, for arguments that are no text (bytes that are not UTF-8, written
// as printf escapes: "copybook \"$(printf '\\377')\"").
CliRun runCliFromShell(const QString &words, const QString &workingFolder = QString());

#pragma once

#include "programdata/program_data.h"

#include <QCommandLineParser>
#include <QTextStream>
#include <optional>

// Exit statuses shared by every verb.
enum ExitStatus { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

// The command line never needs a screen: unless the caller chose a platform
// plugin, the offscreen one is used, so it runs the same on a server.
void ChooseHeadlessPlatform();

QTextStream &Out();
QTextStream &Err();

// Parses the arguments of a verb and answers --help itself. Returns the exit
// status to end with (usage errors reported), or nullopt to go on.
std::optional<int> ParseVerb(QCommandLineParser &parser, const char *verb, const QStringList &arguments);

// The embedded tables and fonts, or a message on stderr when they are damaged.
std::optional<ProgramData> LoadDataOrReport();

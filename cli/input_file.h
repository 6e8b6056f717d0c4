#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The most a file given to --strokes or --chars-file may hold. A character's
// strokes take a few kilobytes and a school year's lesson texts a few
// hundred; reading on without end (/dev/zero) would only run out of memory,
// and JSON costs about sixteen times its size once read.
constexpr qint64 MaxInputBytes = 4 * 1024 * 1024;

// The bytes of the file an option names ("-" for standard input), at most
// MaxInputBytes of them. nullopt with the reason, naming the option, when
// there is no name, the file cannot be read (a folder, a closed standard
// input, the system's own refusal) or it holds more.
std::optional<QByteArray> ReadInputFile(const QString &option, const QString &name, QString *error);

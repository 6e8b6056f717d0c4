#pragma once

#include <QIODevice>
#include <QString>
#include <functional>

// Writes the file that writeBody fills: next to its final name first, then
// flushed, checked and renamed into place. An existing file is replaced whole
// or left untouched, and no temporary file stays behind. writeBody returns
// false (with its reason in *error, or empty to let the file's own error
// speak) when it could not produce the content. False, with the reason in
// *error, when nothing was written: the file's own error in plain words
// (FileErrorReason) whenever the system refused a step.
using WriteBody = std::function<bool(QIODevice &device, QString *error)>;
bool WriteFileChecked(const QString &path, const WriteBody &writeBody, QString *error);

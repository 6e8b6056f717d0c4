#pragma once

#include <QIODevice>
#include <QString>
#include <functional>

// Writes the file that writeBody fills. The path is walked part by part
// (CheckFilePath), and the file is opened, named and renamed relative to the
// folder checked, never through a link not looked at. A new name gets a file
// written unnamed in its folder and named once complete; an existing file is
// replaced by one written next to it, flushed to the disk and renamed into
// place, so that it is replaced whole or left untouched. No temporary file
// stays behind. writeBody returns false (with its reason in *error, or empty
// to let the file's own error speak) when it could not produce the content;
// it may be called a second time when the name was taken while the first
// content was written. False, with the reason in *error, when nothing was
// written: the file's own error in plain words (FileErrorReason) whenever the
// system refused a step. Only a regular file is replaced: a folder, device,
// pipe or socket at the name is refused, and so is a link another user put
// into a shared sticky folder such as /tmp, at the name or anywhere on the
// way; a link of the user's own is followed.
using WriteBody = std::function<bool(QIODevice &device, QString *error)>;
bool WriteFileChecked(const QString &path, const WriteBody &writeBody, QString *error);

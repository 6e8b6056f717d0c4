#pragma once

#include <QIODevice>
#include <QString>
#include <functional>

// Writes the file that writeBody fills. A new name gets a file written
// unnamed in its folder and named once complete; an existing file is written
// next to its final name, flushed to the disk, checked and renamed into place,
// so that it is replaced whole or left untouched. No temporary file stays
// behind. writeBody returns
// false (with its reason in *error, or empty to let the file's own error
// speak) when it could not produce the content. False, with the reason in
// *error, when nothing was written: the file's own error in plain words
// (FileErrorReason) whenever the system refused a step. Only a regular file is
// replaced: a folder, device, pipe or socket at the name is refused, and so is
// a link another user put into a shared sticky folder such as /tmp; a link of
// the user's own to a regular file is followed.
using WriteBody = std::function<bool(QIODevice &device, QString *error)>;
bool WriteFileChecked(const QString &path, const WriteBody &writeBody, QString *error);

// Whether path is a symbolic link another user put into a sticky folder open
// to everyone (/tmp), and not that folder's owner: such a link is never
// followed, for a file or for a folder to write into.
bool IsPlantedLink(const QString &path);

// The reason given for such a link, in the process's language.
QString PlantedLinkReason();

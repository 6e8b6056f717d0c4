#pragma once

#include <QString>
#include <optional>

// Makes the folder and any missing parents, never through a link another
// user planted in a shared folder; the reason in plain English when
// it cannot ("it is a file, not a folder", "permission denied", "file name
// too long", "read-only file system"…), nullopt when the folder is there.
std::optional<QString> MakeOutputFolder(const QString &folder);

#include "cli/output_folder.h"

#include "output/checked_path.h"

std::optional<QString> MakeOutputFolder(const QString &folder)
{
    // Walked and made one folder at a time, each inside the one just checked:
    // a link another user planted on the way is neither followed nor made
    // into. Every file written later walks its own path again.
    QString error;
    if (!OpenCheckedFolder(folder, true, &error))
        return error;
    return std::nullopt;
}

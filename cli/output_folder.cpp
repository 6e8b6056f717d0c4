#include "cli/output_folder.h"

#include "output/checked_write.h"
#include "base/file_error.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

std::optional<QString> MakeOutputFolder(const QString &folder)
{
    if (IsPlantedLink(folder))
        return PlantedLinkReason();
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("it is a file, not a folder");
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), failure);
    if (failure)
        return FileErrorReason(failure.value(), MessageLanguage::English);
    return std::nullopt;
}

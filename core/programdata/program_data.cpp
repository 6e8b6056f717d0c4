#include "programdata/program_data.h"

std::optional<ProgramData> LoadProgramData(QString *error)
{
    std::optional<EmbeddedData> data = ReadProgramResources(error);
    if (!data)
        return std::nullopt;
    return MakeProgramData(std::move(*data), error);
}

std::optional<EmbeddedData> ReadProgramResources(QString *error)
{
    return LoadTextResources(QStringLiteral("kt6763"), error);
}

std::optional<ProgramData> MakeProgramData(EmbeddedData data, QString *error)
{
    std::optional<StrokeFontSet> fonts = StrokeFontSet::create(data.fonts, error);
    if (!fonts || !CoversEveryCharacter(*fonts, data.tables.supportedCharacters, error))
        return std::nullopt;
    return ProgramData{std::move(data), std::move(*fonts)};
}

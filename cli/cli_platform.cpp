#include "cli/cli_platform.h"

#include <cstdio>

void ChooseHeadlessPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QTextStream &Out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &Err()
{
    static QTextStream stream(stderr);
    return stream;
}

std::optional<LoadedData> LoadDataOrReport()
{
    QString error;
    std::optional<EmbeddedData> data = LoadTextResources(QStringLiteral("kt6763"), &error);
    if (data) {
        std::optional<StrokeFontSet> fonts = StrokeFontSet::create(data->fonts, &error);
        if (fonts)
            return LoadedData{std::move(*data), std::move(*fonts)};
    }
    Err() << "qinghe-cli: " << error << Qt::endl;
    return std::nullopt;
}

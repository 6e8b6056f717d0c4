#include "cli/chart_command.h"

#include "cli/cli_platform.h"
#include "cli/picture_options.h"

#include <QCommandLineParser>

namespace {

void describeChartVerb(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Writes the stroke chart of CHAR, one cell per stroke, as a picture file, as the window program's\n"
        "save button does, and prints the path written. The type's extension replaces the one FILE has.");
    parser.addHelpOption();
    parser.addPositionalArgument("CHAR", "one supported character");
    parser.addOption({{"o", "output"}, "The picture file to write.", "FILE"});
    AddPictureOptions(parser, PictureOptionSet::File);
}

// Draws the chart and writes the picture.
int runChart(const PictureRequest &request, const QString &ch, const QString &path)
{
    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;
    if (!loaded->data.tables.isSupported(ch)) {
        Err() << "qinghe-cli chart: '" << ch << "' is not one supported character" << Qt::endl;
        return ExitFailure;
    }
    QString error;
    if (!SaveStrokeChartPicture(loaded->fonts, ch, path, request, &error)) {
        Err() << "qinghe-cli chart: " << path << ": " << error << Qt::endl;
        return ExitFailure;
    }
    Out() << path << Qt::endl;
    return ExitOk;
}

} // namespace

int RunChartCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeChartVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "chart", arguments))
        return *status;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1 || positional.first().isEmpty() || !parser.isSet("output")
        || parser.value("output").isEmpty()) {
        Err() << "qinghe-cli chart: expected one CHAR and -o FILE (see qinghe-cli chart --help)" << Qt::endl;
        return ExitUsage;
    }
    QString error;
    std::optional<PictureRequest> request = ReadPictureOptions(parser, PictureOptionSet::File, &error);
    if (!request) {
        Err() << "qinghe-cli chart: " << error << Qt::endl;
        return ExitUsage;
    }
    const QString fileName = parser.value("output");
    if (!parser.isSet("type"))
        request->type = PictureTypeOfFileName(fileName).value_or(DefaultPictureType);
    if (!NamesAFile(fileName)) {
        Err() << "qinghe-cli chart: -o " << fileName
              << ": not a file name (a folder, or nothing left once the extension is replaced)" << Qt::endl;
        return ExitUsage;
    }
    return runChart(*request, positional.first(), WithPictureExtension(fileName, request->type));
}

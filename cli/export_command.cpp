#include "cli/export_command.h"

#include "cli/chars_file.h"
#include "cli/cli_platform.h"
#include "cli/export_progress.h"
#include "cli/output_folder.h"
#include "cli/picture_options.h"
#include "cli/stop_signals.h"
#include "export/export_engine.h"

#include <QCommandLineParser>
#include <QThread>
#include <chrono>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

constexpr int MaxThreads = 256;
constexpr std::chrono::milliseconds ProgressInterval(250);
// How soon a Ctrl+C is seen when no progress bar is shown.
constexpr std::chrono::milliseconds StopCheckInterval(50);

// Runs the export to its end, or, after Ctrl+C or a kill, to the end of the
// pictures in hand: no new one is started and no temporary file is left
// behind, and the caller still says what was written.
ExportEngine::Result runToTheEnd(ExportEngine &engine, bool showProgress)
{
    const StopOnSignals stopping;
    std::optional<ExportProgress> progress;
    if (showProgress)
        progress.emplace(engine.total());
    while (!engine.isDone()) {
        if (StopOnSignals::requested())
            engine.requestStop();
        if (progress)
            progress->show(engine.finished());
        std::this_thread::sleep_for(progress ? ProgressInterval : StopCheckInterval);
    }
    ExportEngine::Result result = engine.wait();
    if (progress)
        progress->finish(engine.finished());
    return result;
}

void describeExportVerb(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Writes one stroke-chart picture per character into DIR, as the window program's batch export does,\n"
        "and ends with the line \"written N, failed N, skipped N\". Only the supported characters of the text are\n"
        "exported, in order and with repeats; the others are counted as skipped.");
    parser.addHelpOption();
    parser.addOptions({
        {"all", "Export all 6763 characters of GB2312."},
        {"level1", "Export the 3500 characters of level 1 of 通用规范汉字表 (the school characters)."},
        {"tongyong", "Export every character of 通用规范汉字表 that has stroke data."},
        {"chars", "Export the characters of TEXT.", "TEXT"},
        {"chars-file",
         "Export the characters of FILE (UTF-8; line breaks are ignored; - for standard input), "
         "for texts too long for one argument.",
         "FILE"},
        {{"o", "output"}, "The folder to write into; it is created if needed.", "DIR"},
        {"name",
         QStringLiteral("File names %1 (default %2).")
             .arg(DescribeChoices(ExportNamings), ChoiceWord(ExportNamings, DefaultExportNaming)),
         "KIND"},
        {{"j", "jobs"}, "Pictures drawn at the same time (default: one per processor).", "N"},
    });
    AddPictureOptions(parser, PictureOptionSet::File);
}

// Where the characters come from: the options' text or one of the tables.
enum class CharacterSource { Text, Gb2312, Level1, Tongyong };

struct ExportRequest {
    CharacterSource source = CharacterSource::Text;
    PictureRequest picture;
    ExportNaming naming = DefaultExportNaming;
    int threads = 1;
    QString text; // --chars or --chars-file; the tables give the others
};

// The options as a request, each value within its limits.
std::optional<ExportRequest> parseExportRequest(const QCommandLineParser &parser, QString *error)
{
    ExportRequest request;
    const std::optional<PictureRequest> picture = ReadPictureOptions(parser, PictureOptionSet::File, error);
    if (!picture)
        return std::nullopt;
    request.picture = *picture;
    request.threads = QThread::idealThreadCount();
    OptionReader reader(parser, error);
    reader.choice("name", ExportNamings, request.naming);
    reader.number("jobs", 1, MaxThreads, request.threads);
    if (reader.failed())
        return std::nullopt;
    if (parser.isSet("all"))
        request.source = CharacterSource::Gb2312;
    else if (parser.isSet("level1"))
        request.source = CharacterSource::Level1;
    else if (parser.isSet("tongyong"))
        request.source = CharacterSource::Tongyong;
    request.text = parser.value("chars");
    if (parser.isSet("chars-file")) {
        const std::optional<QString> fromFile = ReadCharsFile(parser.value("chars-file"), error);
        if (!fromFile)
            return std::nullopt;
        request.text = *fromFile;
    }
    return request;
}

// Exports the characters the request names into the folder.
int runExport(const ExportRequest &request, const QString &folder)
{
    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;
    const CharacterTables &tables = loaded->data.tables;
    const QString text = request.source == CharacterSource::Gb2312     ? tables.gb2312Characters
                         : request.source == CharacterSource::Level1   ? tables.tongyongCharacters(1)
                         : request.source == CharacterSource::Tongyong ? tables.tongyongCharacters(3)
                                                                       : request.text;
    const QStringList characters = ExportableCharacters(text, tables);
    const int skipped = int(text.toUcs4().size()) - int(characters.size());
    if (characters.isEmpty()) {
        Out() << "written 0, failed 0, skipped " << skipped << Qt::endl;
        Err() << "qinghe-cli export: none of the characters is supported; nothing to do" << Qt::endl;
        return ExitFailure;
    }
    if (const std::optional<QString> problem = MakeOutputFolder(folder)) {
        Err() << "qinghe-cli export: cannot create the folder " << folder << ": " << *problem << Qt::endl;
        return ExitFailure;
    }

    ExportEngine engine(loaded->data.fonts, characters, folder, request.naming, request.picture, request.threads);
    engine.start();
    const ExportEngine::Result result = runToTheEnd(engine, isatty(STDERR_FILENO));
    Out() << "written " << result.written << ", failed " << result.failed << ", skipped " << skipped << Qt::endl;
    if (result.failed > 0)
        Err() << "qinghe-cli export: " << result.firstFailure << Qt::endl;
    if (result.stopped)
        Err() << "qinghe-cli export: stopped; " << engine.total() - result.written - result.failed << " not written"
              << Qt::endl;
    return result.failed > 0 || result.stopped ? ExitFailure : ExitOk;
}

} // namespace

int RunExportCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeExportVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "export", arguments))
        return *status;
    const int sources = int(parser.isSet("all")) + int(parser.isSet("level1")) + int(parser.isSet("tongyong"))
                        + int(parser.isSet("chars")) + int(parser.isSet("chars-file"));
    if (sources != 1 || !parser.isSet("output") || parser.value("output").isEmpty()
        || !parser.positionalArguments().isEmpty()) {
        Err() << "qinghe-cli export: expected one of --all, --level1, --tongyong, --chars TEXT or --chars-file FILE, "
                 "and -o DIR (see qinghe-cli export --help)"
              << Qt::endl;
        return ExitUsage;
    }
    QString error;
    const std::optional<ExportRequest> request = parseExportRequest(parser, &error);
    if (!request) {
        Err() << "qinghe-cli export: " << error << Qt::endl;
        return ExitUsage;
    }
    return runExport(*request, parser.value("output"));
}

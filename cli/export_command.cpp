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

} // namespace

int RunExportCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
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
        {"chars-file", "Export the characters of FILE (UTF-8; line breaks are ignored; - for standard input), "
                       "for texts too long for one argument.", "FILE"},
        {{"o", "output"}, "The folder to write into; it is created if needed.", "DIR"},
        {"name", "File names char (中.jpg) or unicode (4E2D.jpg) (default char).", "KIND"},
        {{"j", "jobs"}, "Pictures drawn at the same time (default: one per processor).", "N"},
    });
    AddPictureOptions(parser, PictureOptionSet::File);
    if (const std::optional<int> status = ParseVerb(parser, "export", arguments))
        return *status;
    const int sources = int(parser.isSet("all")) + int(parser.isSet("level1")) + int(parser.isSet("tongyong"))
                        + int(parser.isSet("chars")) + int(parser.isSet("chars-file"));
    if (sources != 1 || !parser.isSet("output") || parser.value("output").isEmpty()
        || !parser.positionalArguments().isEmpty()) {
        Err() << "qinghe-cli export: expected one of --all, --level1, --tongyong, --chars TEXT or --chars-file FILE, and -o DIR (see qinghe-cli export --help)"
              << Qt::endl;
        return ExitUsage;
    }
    QString error;
    const std::optional<PictureRequest> request = ReadPictureOptions(parser, PictureOptionSet::File, &error);
    if (!request) {
        Err() << "qinghe-cli export: " << error << Qt::endl;
        return ExitUsage;
    }
    const QString name = parser.value("name").toLower();
    if (parser.isSet("name") && name != QLatin1String("char") && name != QLatin1String("unicode")) {
        Err() << "qinghe-cli export: --name: expected char|unicode, got '" << parser.value("name") << "'" << Qt::endl;
        return ExitUsage;
    }
    const ExportNaming naming = name == QLatin1String("unicode") ? ExportNaming::Unicode : ExportNaming::Character;
    int threads = QThread::idealThreadCount();
    if (parser.isSet("jobs")) {
        bool ok = false;
        threads = parser.value("jobs").toInt(&ok);
        if (!ok || threads < 1 || threads > MaxThreads) {
            Err() << "qinghe-cli export: --jobs: expected a whole number from 1 to " << MaxThreads << ", got '"
                  << parser.value("jobs") << "'" << Qt::endl;
            return ExitUsage;
        }
    }

    QString text = parser.value("chars");
    if (parser.isSet("chars-file")) {
        const std::optional<QString> fromFile = ReadCharsFile(parser.value("chars-file"), &error);
        if (!fromFile) {
            Err() << "qinghe-cli export: " << error << Qt::endl;
            return ExitUsage;
        }
        text = *fromFile;
    }

    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;
    const CharacterTables &tables = loaded->data.tables;
    if (parser.isSet("all"))
        text = tables.gb2312Characters;
    else if (parser.isSet("level1"))
        text = tables.tongyongCharacters(1);
    else if (parser.isSet("tongyong"))
        text = tables.tongyongCharacters(3);
    const QStringList characters = ExportableCharacters(text, tables);
    const int skipped = int(text.toUcs4().size()) - int(characters.size());
    if (characters.isEmpty()) {
        Out() << "written 0, failed 0, skipped " << skipped << Qt::endl;
        Err() << "qinghe-cli export: none of the characters is supported; nothing to do" << Qt::endl;
        return ExitFailure;
    }
    const QString folder = parser.value("output");
    if (const std::optional<QString> problem = MakeOutputFolder(folder)) {
        Err() << "qinghe-cli export: cannot create the folder " << folder << ": " << *problem << Qt::endl;
        return ExitFailure;
    }

    ExportEngine engine(loaded->data.fonts, characters, folder, naming, *request, threads);
    engine.start();
    const ExportEngine::Result result = runToTheEnd(engine, isatty(STDERR_FILENO));
    Out() << "written " << result.written << ", failed " << result.failed << ", skipped " << skipped << Qt::endl;
    if (result.failed > 0)
        Err() << "qinghe-cli export: " << result.firstFailure << Qt::endl;
    if (result.stopped)
        Err() << "qinghe-cli export: stopped; " << engine.total() - result.written - result.failed
              << " not written" << Qt::endl;
    return result.failed > 0 || result.stopped ? ExitFailure : ExitOk;
}

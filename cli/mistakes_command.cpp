#include "cli/mistakes_command.h"

#include "cli/cli_platform.h"
#include "cli/copybook_command.h"
#include "cli/option_reader.h"
#include "cli/page_output.h"
#include "cli/picture_options.h"
#include "cli/record_options.h"

namespace {

constexpr int DefaultMistakesCount = 20;
constexpr int MaxMistakesCount = 500;

void describeMistakesVerb(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Writes LEARNER's 错字本: a copybook of the characters the learner missed most in the learning record,\n"
        "most missed first, each with the pinyin band and the row building it up stroke by stroke, as the\n"
        "copybook verb writes them (its options apply; --pinyin and --order-row are always on). With a\n"
        "folder, every page as a picture; with a .pdf file, one PDF. Prints the number of pages.");
    parser.addHelpOption();
    parser.addPositionalArgument("LEARNER", "the learner's name");
    AddRecordOptions(parser, true);
    parser.addOption(
        NumberOption("count", "Characters to practise, most missed first", 1, MaxMistakesCount, DefaultMistakesCount));
    AddCopybookOptions(parser);
}

} // namespace

int RunMistakesCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeMistakesVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "mistakes", arguments))
        return *status;
    const QString output = parser.value("output");
    if (parser.positionalArguments().size() != 1 || output.isEmpty()) {
        Err() << "qinghe-cli mistakes: expected one learner's name and -o DIR or -o FILE.pdf (see qinghe-cli "
                 "mistakes --help)"
              << Qt::endl;
        return ExitUsage;
    }
    QString error;
    int count = DefaultMistakesCount;
    OptionReader reader(parser, &error);
    reader.number("count", 1, MaxMistakesCount, count);
    std::optional<QDateTime> now = reader.failed() ? std::nullopt : RecordNow(parser, &error);
    std::optional<CopybookRequest> request = now ? ReadCopybookOptions(parser, &error, true) : std::nullopt;
    if (const std::optional<QString> problem = PageOutputUsageProblem(output)) {
        error = *problem;
        request.reset();
    }
    if (!request) {
        Err() << "qinghe-cli mistakes: " << error << Qt::endl;
        return ExitUsage;
    }
    const std::unique_ptr<LearningRecord> record = OpenRecordOrReport(parser, "mistakes", RecordUse::Reading);
    if (!record)
        return ExitFailure;
    const QString learner = parser.positionalArguments().first();
    const std::optional<LearnerReport> report = record->report(learner, *now, 1, count);
    if (!report)
        return ReportRecordError("mistakes", *record);
    if (report->mostMissedCharacters.isEmpty()) {
        Err() << "qinghe-cli mistakes: " << learner << " has no mistakes recorded, nothing written" << Qt::endl;
        return ExitFailure;
    }
    // Spaces between the characters, so that each is read alone and none
    // takes the reading of a word its neighbour happens to make with it.
    QStringList characters;
    for (const auto &missed : report->mostMissedCharacters)
        characters << missed.first;
    return WriteCopybook(*request, characters.join(u' '), output, QStringLiteral("mistakes"),
                         QStringLiteral("错字本 %1").arg(learner));
}

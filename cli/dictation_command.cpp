#include "cli/dictation_command.h"

#include "cli/cli_platform.h"
#include "cli/option_reader.h"
#include "cli/page_output.h"
#include "cli/picture_options.h"
#include "cli/record_options.h"
#include "copybook/copybook_text.h"
#include "copybook/dictation_sheet.h"

namespace {

void describeDictationVerb(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Writes the 看拼音写汉字 sheet of LESSON, a lesson of the learning record: A4 pages with the pinyin of\n"
        "each of its words, read in the lesson's text, on the copybook's pinyin band over empty cells, then\n"
        "as many answer pages with the words written in. With a folder, every page as a picture named 1, 2,\n"
        "...; with a .pdf file, one PDF. Prints the number of pages.");
    parser.addHelpOption();
    parser.addPositionalArgument("LESSON", "the lesson's title");
    AddRecordOptions(parser, false);
    parser.addOption({{"o", "output"}, "A folder for the page pictures 1, 2, ... or a .pdf file.", "DIR|FILE"});
    parser.addOptions(GridOptions());
    parser.addOptions(PictureFileOptions());
}

} // namespace

int RunDictationCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeDictationVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "dictation", arguments))
        return *status;
    const QString output = parser.value("output");
    if (parser.positionalArguments().size() != 1 || output.isEmpty()) {
        Err() << "qinghe-cli dictation: expected one lesson's title and -o DIR or -o FILE.pdf (see qinghe-cli "
                 "dictation --help)"
              << Qt::endl;
        return ExitUsage;
    }
    QString error;
    DictationSheet sheet;
    PageOutput pages;
    OptionReader reader(parser, &error);
    ReadGridOptions(reader, sheet.look.frameKind, sheet.look.frameLineStyle);
    ReadPictureFileOptions(reader, pages.type, pages.resolution);
    if (const std::optional<QString> problem = PageOutputUsageProblem(output))
        error = *problem;
    if (reader.failed() || PageOutputUsageProblem(output)) {
        Err() << "qinghe-cli dictation: " << error << Qt::endl;
        return ExitUsage;
    }
    const std::unique_ptr<LearningRecord> record = OpenRecordOrReport(parser, "dictation", RecordUse::Reading);
    if (!record)
        return ExitFailure;
    const QString title = parser.positionalArguments().first();
    const std::optional<Lesson> lesson = record->lesson(title);
    if (!lesson) {
        Err() << "qinghe-cli dictation: there is no lesson titled '" << title << "'" << Qt::endl;
        return ExitFailure;
    }
    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;
    // The words and their pinyin from one split of the lesson's text, so that
    // each word is read in its sentence: 银行 stays yín háng.
    const CopybookText split = SplitCopybookText(lesson->text, loaded->data.tables);
    const QStringList readings = PractisedReadings(lesson->text, loaded->data.tables);
    if (split.practised.isEmpty()) {
        Err() << "qinghe-cli dictation: the lesson '" << title << "' has no word to write" << Qt::endl;
        return ExitFailure;
    }
    qsizetype first = 0;
    for (int length : split.words) {
        sheet.words << split.practised.mid(first, length);
        sheet.readings << readings.mid(first, length);
        first += length;
    }
    sheet.title = lesson->title;
    pages.verb = QStringLiteral("dictation");
    pages.output = output;
    pages.pageCount = DictationPlan(sheet).pageCount();
    pages.drawPage = DictationPageDrawer(sheet);
    pages.title = QStringLiteral("看拼音写汉字 %1").arg(lesson->title);
    return WritePagesAndReport(pages, loaded->fonts, loaded->data.fonts);
}

#include "cli/cards_command.h"

#include "cli/chars_file.h"
#include "cli/cli_platform.h"
#include "cli/option_reader.h"
#include "cli/page_output.h"
#include "cli/picture_options.h"
#include "copybook/character_cards.h"
#include "copybook/copybook_text.h"

namespace {

void describeCardsVerb(QCommandLineParser &parser)
{
    const CopybookSettings defaults;
    parser.setApplicationDescription(
        "Writes 生字卡, a card for every character of TEXT, two, four or six to an A4 page: the model in a\n"
        "田字格, its pinyin, 部首 and 笔画数, three words of 组词 with their pinyin, the stroke-order row with\n"
        "the stroke names, and blank 田字格 where room is left. With a folder, every page as a picture named 1, 2, "
        "...; with a .pdf file, all\n"
        "pages as one PDF. Prints the number of pages.");
    parser.addHelpOption();
    parser.addPositionalArgument("TEXT", "the characters, one card each (or --chars-file FILE)");
    parser.addOptions({
        {{"o", "output"}, "A folder for the page pictures 1, 2, ... or a .pdf file for all pages.", "DIR|FILE"},
        {"per-page",
         QStringLiteral("Cards on a page %1 (default %2).")
             .arg(DescribeChoices(CardCounts), QString::number(DefaultCardsPerPage)),
         "N"},
        ColourOption("color", "Character and text colour", defaults.modelColour),
        ColourOption("trace-color", "Colour of the strokes still to come in the order row", defaults.tracingColour),
        ColourOption("frame-color", "Grid and card colour", defaults.frameColour),
        {"chars-file", "Take TEXT from FILE (UTF-8; line breaks are ignored; - for standard input).", "FILE"},
    });
    parser.addOptions(PictureFileOptions());
}

} // namespace

int RunCardsCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeCardsVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "cards", arguments))
        return *status;
    const QStringList positional = parser.positionalArguments();
    const bool fromFile = parser.isSet("chars-file");
    const QString output = parser.value("output");
    if (positional.size() != (fromFile ? 0 : 1) || (!fromFile && positional.first().isEmpty()) || output.isEmpty()) {
        Err() << "qinghe-cli cards: expected one TEXT (or --chars-file FILE) and -o DIR or -o FILE.pdf (see "
                 "qinghe-cli cards --help)"
              << Qt::endl;
        return ExitUsage;
    }
    QString error;
    CopybookSettings settings;
    int perPage = DefaultCardsPerPage;
    PictureType type = DefaultPictureType;
    Resolution resolution = DefaultResolution;
    OptionReader reader(parser, &error);
    reader.choice("per-page", CardCounts, perPage);
    reader.colour("color", settings.modelColour);
    reader.colour("trace-color", settings.tracingColour);
    reader.colour("frame-color", settings.frameColour);
    ReadPictureFileOptions(reader, type, resolution);
    std::optional<QString> text = fromFile ? ReadCharsFile(parser.value("chars-file"), &error) : positional.first();
    if (!reader.failed() && text && text->isEmpty())
        error = QStringLiteral("--chars-file: %1 holds no text").arg(parser.value("chars-file"));
    if (const std::optional<QString> problem = PageOutputUsageProblem(output))
        error = *problem;
    if (reader.failed() || !text || text->isEmpty() || PageOutputUsageProblem(output)) {
        Err() << "qinghe-cli cards: " << error << Qt::endl;
        return ExitUsage;
    }

    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;
    const CopybookText split = SplitCopybookText(*text, loaded->data.tables);
    if (!split.skipped.isEmpty())
        Err() << "qinghe-cli cards: skipped, no stroke data: " << SkippedCharacterNames(split.skipped).join(u' ')
              << Qt::endl;
    if (split.practised.isEmpty()) {
        Err() << "qinghe-cli cards: TEXT has no character to make a card of" << Qt::endl;
        return ExitFailure;
    }
    settings.text = split.practised;
    PageOutput pages;
    pages.verb = QStringLiteral("cards");
    pages.output = output;
    pages.pageCount = CharacterCardPageCount(settings.text.size(), perPage);
    pages.drawPage = CharacterCardsDrawer(settings, perPage);
    pages.type = type;
    pages.resolution = resolution;
    pages.title = QStringLiteral("生字卡");
    return WritePagesAndReport(pages, loaded->fonts, loaded->data.fonts);
}

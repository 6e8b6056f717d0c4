#include "cli/copybook_command.h"

#include "cli/chars_file.h"
#include "cli/cli_platform.h"
#include "cli/option_reader.h"
#include "cli/page_output.h"
#include "cli/picture_options.h"
#include "copybook/copybook_pages.h"
#include "copybook/copybook_plan.h"
#include "copybook/copybook_text.h"
#include "pages/page_pdf.h"
#include "strokes/stroke_fonts.h"

#include <QFontDatabase>

namespace {

// The characters a message names before it says how many more there are: a
// text of many thousand different ones made one line of half a megabyte.
constexpr int NamesShown = 40;

// "， 。 space", or "… and N more" after the first NamesShown.
QString namedCharacters(const QStringList &characters)
{
    QString line = SkippedCharacterNames(characters.mid(0, NamesShown)).join(u' ');
    if (characters.size() > NamesShown)
        line += QStringLiteral(" … and %1 more").arg(characters.size() - NamesShown);
    return line;
}

// The largest --ppi at which the character is still at least one point high.
int LargestCopybookPpi()
{
    static const int largest = LargestUsablePpi([](const ScreenScale &scale) {
        return CopybookMetricsFor(scale, A4SheetPoints().width(), A4SheetPoints().height()).characterSize;
    });
    return largest;
}

void describeCopybookVerb(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Writes the Chinese copybook of TEXT, as the window program's \"汉字字帖\" tab shows it: A4 pages of\n"
        "twelve cells by fifteen rows, each character with a model, tracing rows and empty rows; --pinyin,\n"
        "--order-row, --name-line and --words add what school copybooks have. With a folder,\n"
        "every page as a picture named 1, 2, ... as \"保存\" writes them; with a .pdf file, the whole copybook\n"
        "as one PDF of vector pages. Prints the number of pages.");
    parser.addHelpOption();
    parser.addPositionalArgument("TEXT", "the characters to practise, one block each (or --chars-file FILE)");
    AddCopybookOptions(parser);
    parser.addOptions({
        {"words", "Practise the words of TEXT, separated by spaces or punctuation, each as a whole: the word in "
                  "the model cells, then tracing and empty cells in word-sized groups (words of up to six "
                  "characters)."},
        {"chars-file",
         "Take TEXT from FILE (UTF-8; line breaks are ignored; - for standard input), for texts too "
         "long for one argument.",
         "FILE"},
    });
}

} // namespace

void AddCopybookOptions(QCommandLineParser &parser)
{
    const CopybookSettings defaults;
    const auto offsetHelp = [&defaults](const char *direction, double offset) {
        return QStringLiteral("With --font: move every character %1 by PT points, %2 to %3 (default %4).")
            .arg(QLatin1String(direction))
            .arg(-MaxCharacterOffset)
            .arg(MaxCharacterOffset)
            .arg(offset);
    };
    parser.addOptions({
        {{"o", "output"},
         "A folder for the page pictures 1, 2, ... or a .pdf file for the whole copybook.",
         "DIR|FILE"},
        NumberOption("rows", "Rows per character", 1, RowsPerPage, defaults.rowsPerCharacter),
        NumberOption("trace", "Tracing rows per character", 0, RowsPerPage, defaults.tracingRows),
        {"no-model", "No model character in the first cell of each block."},
        {"no-page-numbers", "No page number at the foot of the page."},
        {"double-sided", "Page numbers for double-sided printing: even pages at the left."},
    });
    parser.addOptions(GridOptions());
    parser.addOptions({
        ColourOption("color", "Model character and page number colour", defaults.modelColour),
        ColourOption("trace-color", "Tracing colour", defaults.tracingColour),
        ColourOption("frame-color", "Grid colour", defaults.frameColour),
        {"font", "An installed font family to write the characters in instead of the built-in KaiTi.", "FAMILY"},
        {"dx", offsetHelp("right", defaults.offsetX), "PT"},
        {"dy", offsetHelp("down", defaults.offsetY), "PT"},
    });
    parser.addOptions(PictureFileOptions());
    parser.addOptions({
        {"ppi",
         QStringLiteral("Pixels per inch of the screen the character size follows, 1 to %1 (default %2).")
             .arg(LargestCopybookPpi())
             .arg(DefaultPixelsPerInch),
         "N"},
        {"pinyin", "A pinyin band of four lines above every cell row, with the pinyin of the character below in "
                   "the model and tracing cells."},
        {"order-row", "At the head of each character's block, small cells building the character up stroke by "
                      "stroke."},
        {"names", "With --order-row: the name of each stroke under its cell."},
        {"radical-color",
         QStringLiteral("With --order-row: the radical's strokes there in this colour (部首着色; red is %1).")
             .arg(DefaultRadicalColour.hexName()),
         "RRGGBB"},
        {"name-line", "A line for the child's name, class and date at the top of every page."},
        {"title", "A title above the name line, e.g. a lesson's name (implies --name-line).", "TEXT"},
    });
}

namespace {

// The options as settings, each value within its limits.
std::optional<CopybookRequest> parseCopybookRequest(const QCommandLineParser &parser, QString *error)
{
    CopybookRequest request;
    CopybookSettings &s = request.settings;
    OptionReader reader(parser, error);
    reader.number("rows", 1, RowsPerPage, s.rowsPerCharacter);
    reader.number("trace", 0, RowsPerPage, s.tracingRows);
    s.model = !parser.isSet("no-model");
    s.pageNumbers = !parser.isSet("no-page-numbers");
    s.doubleSided = parser.isSet("double-sided");
    s.pinyin = parser.isSet("pinyin");
    s.orderRow = parser.isSet("order-row");
    s.strokeNames = parser.isSet("names");
    s.title = parser.value("title");
    if (s.title.size() > MaxTitleLength) {
        *error = QStringLiteral("--title: at most %1 characters, got %2").arg(MaxTitleLength).arg(s.title.size());
        return std::nullopt;
    }
    s.nameLine = parser.isSet("name-line") || parser.isSet("title");
    ReadGridOptions(reader, s.frameKind, s.frameLineStyle);
    reader.colour("color", s.modelColour);
    reader.colour("trace-color", s.tracingColour);
    reader.colour("frame-color", s.frameColour);
    s.radicalColoured = parser.isSet("radical-color");
    reader.colour("radical-color", s.radicalColour);
    reader.decimal("dx", -MaxCharacterOffset, MaxCharacterOffset, s.offsetX);
    reader.decimal("dy", -MaxCharacterOffset, MaxCharacterOffset, s.offsetY);
    ReadPictureFileOptions(reader, request.type, request.resolution);
    reader.number("ppi", 1, MaxPixelsPerInch, request.ppi);
    s.scale = ScreenScale::fromPixelsPerInch(request.ppi);
    if (parser.isSet("font"))
        s.systemFamily = parser.value("font");
    if (reader.failed())
        return std::nullopt;
    return request;
}

// What makes the options unusable together, or on this machine.
std::optional<QString> checkCopybookRequest(const CopybookRequest &request, const QCommandLineParser &parser)
{
    const CopybookSettings &s = request.settings;
    if (request.ppi > LargestCopybookPpi())
        return TooSmallAtPpi(request.ppi, CopybookCharacterPixels, LargestCopybookPpi());
    if (s.strokeNames && !s.orderRow)
        return QStringLiteral("--names names the strokes of --order-row");
    if (parser.isSet("font")) {
        if (!QFontDatabase::hasFamily(s.systemFamily))
            return QStringLiteral("--font: no installed font family '%1'").arg(s.systemFamily);
    } else if (parser.isSet("dx") || parser.isSet("dy")) {
        return QStringLiteral("--dx and --dy move the characters of a --font only");
    }
    return std::nullopt;
}

} // namespace

std::optional<CopybookRequest> ReadCopybookOptions(const QCommandLineParser &parser, QString *error,
                                                   bool withSchoolRows)
{
    std::optional<CopybookRequest> request = parseCopybookRequest(parser, error);
    if (request && withSchoolRows) {
        request->settings.pinyin = true;
        request->settings.orderRow = true;
    }
    if (request)
        if (const std::optional<QString> problem = checkCopybookRequest(*request, parser)) {
            *error = *problem;
            request.reset();
        }
    return request;
}

int WriteCopybook(CopybookRequest &request, const QString &text, const QString &output, const QString &verb,
                  const QString &pdfTitle)
{
    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;
    // Lesson texts come with punctuation, spaces, letters and digits: those
    // have no strokes to practise, so they are left out and named.
    const CopybookText split = SplitCopybookText(text, loaded->data.tables);
    if (!split.skipped.isEmpty())
        Err() << "qinghe-cli " << verb << ": skipped, no stroke data: " << namedCharacters(split.skipped) << Qt::endl;
    if (split.practised.isEmpty()) {
        Err() << "qinghe-cli " << verb << ": TEXT has no character to practise" << Qt::endl;
        return ExitFailure;
    }
    CopybookSettings &settings = request.settings;
    // As the text's skipped characters are named, so are the title's that no font has.
    if (const QStringList leftOut = TextLineLeftOut(loaded->fonts, settings.title.trimmed()); !leftOut.isEmpty())
        Err() << "qinghe-cli " << verb << ": left out of the title, not in the fonts: " << namedCharacters(leftOut)
              << Qt::endl;
    settings.text = split.practised;
    settings.wordLengths = split.words;
    if (settings.pinyin)
        settings.readings = PractisedReadings(text, loaded->data.tables);
    PageOutput pages;
    pages.verb = verb;
    pages.output = output;
    pages.pageCount = CopybookPlan(settings).pageCount();
    pages.drawPage = CopybookPageDrawer(settings);
    pages.type = request.type;
    pages.resolution = request.resolution;
    pages.title = pdfTitle;
    return WritePagesAndReport(pages, loaded->fonts, loaded->data.fonts);
}

int RunCopybookCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeCopybookVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "copybook", arguments))
        return *status;
    const QStringList positional = parser.positionalArguments();
    const bool fromFile = parser.isSet("chars-file");
    const QString output = parser.value("output");
    if (positional.size() != (fromFile ? 0 : 1) || (!fromFile && positional.first().isEmpty()) || output.isEmpty()) {
        Err() << "qinghe-cli copybook: expected one TEXT (or --chars-file FILE) and -o DIR or -o FILE.pdf (see "
                 "qinghe-cli copybook --help)"
              << Qt::endl;
        return ExitUsage;
    }
    QString error;
    std::optional<CopybookRequest> request = ReadCopybookOptions(parser, &error);
    if (request)
        request->settings.words = parser.isSet("words");
    std::optional<QString> text = fromFile ? ReadCharsFile(parser.value("chars-file"), &error) : positional.first();
    if (request && text && text->isEmpty())
        error = QStringLiteral("--chars-file: %1 holds no text").arg(parser.value("chars-file"));
    if (const std::optional<QString> problem = PageOutputUsageProblem(output))
        error = *problem;
    if (!request || !text || text->isEmpty() || PageOutputUsageProblem(output)) {
        Err() << "qinghe-cli copybook: " << error << Qt::endl;
        return ExitUsage;
    }
    return WriteCopybook(*request, *text, output, QStringLiteral("copybook"), QStringLiteral("语文汉字字帖"));
}

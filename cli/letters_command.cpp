#include "cli/letters_command.h"

#include "cli/chars_file.h"
#include "cli/cli_platform.h"
#include "cli/option_reader.h"
#include "cli/page_output.h"
#include "cli/picture_options.h"
#include "pages/page_pdf.h"
#include "lettercopybook/letter_page_files.h"

#include <QCommandLineParser>

namespace {

struct LettersRequest {
    LetterCopybookSettings settings;
    PictureType type = DefaultPictureType;
    Resolution resolution = DefaultResolution;
    int ppi = DefaultPixelsPerInch;
};

// The largest --ppi at which a letter (or digit) is still at least one point high.
int largestLettersPpi(LetterKind kind)
{
    return LargestUsablePpi([kind](const ScreenScale &scale) {
        return LetterPageMetricsFor(kind, A4SheetPoints(), LetterSurface::File, scale).em;
    });
}

void describeLettersVerb(QCommandLineParser &parser)
{
    const LetterCopybookSettings defaults;
    parser.setApplicationDescription(
        "Writes the letter or digit copybook of TEXT as the window program's \"字母/数字字帖\" tab does: into a\n"
        "folder, the A4 page pictures 1, 2, ... as its save button writes them; into a file ending in .pdf,\n"
        "the whole copybook as one vector PDF. Prints the number of pages.");
    parser.addHelpOption();
    parser.addPositionalArgument("TEXT", "letters A-Z a-z, or with --digits the digits 0-9 (or --chars-file FILE)");
    parser.addOptions({
        {{"o", "output"}, "The folder (created if needed) or the .pdf file to write.", "DIR-or-FILE.pdf"},
        {"chars-file",
         "Take TEXT from FILE (UTF-8; line breaks are ignored; - for standard input), for texts too "
         "long for one argument.",
         "FILE"},
        {"digits", "Digits in square cells instead of letters on four-line rules."},
        {"pairs", "With --digits: two digits per cell, an odd last digit alone."},
        NumberOption("rows", "Rows per character", 1, MaxRowsPerLetter, defaults.rowsPerUnit),
        NumberOption("trace", "Tracing rows per character", 0, MaxLetterTracingRows, defaults.tracingRows),
        {"no-model", "No model character at the start of each character's rows."},
        {"no-page-numbers", "No page numbers."},
        ColourOption("color", "Model and page-number colour", defaults.modelColour),
        ColourOption("trace-color", "Tracing colour", defaults.tracingColour),
        ColourOption("line-color", "Rule and cell colour", defaults.lineColour),
    });
    parser.addOptions(PictureFileOptions());
    parser.addOption({"ppi",
                      QStringLiteral("Pixels per inch of the screen the layout follows, 1 to %1 for letters, 1 to %2 "
                                     "for digits (default %3).")
                          .arg(largestLettersPpi(LetterKind::Letters))
                          .arg(largestLettersPpi(LetterKind::Digits))
                          .arg(DefaultPixelsPerInch),
                      "N"});
}

// The options as settings, each value within its limits.
std::optional<LettersRequest> parseLettersRequest(const QCommandLineParser &parser, const QString &text, QString *error)
{
    LettersRequest request;
    LetterCopybookSettings &s = request.settings;
    s.text = text;
    s.kind = parser.isSet("digits") ? LetterKind::Digits : LetterKind::Letters;
    s.digitPairs = parser.isSet("pairs");
    s.firstModel = !parser.isSet("no-model");
    s.pageNumbers = !parser.isSet("no-page-numbers");
    OptionReader reader(parser, error);
    reader.number("rows", 1, MaxRowsPerLetter, s.rowsPerUnit);
    reader.number("trace", 0, MaxLetterTracingRows, s.tracingRows);
    reader.colour("color", s.modelColour);
    reader.colour("trace-color", s.tracingColour);
    reader.colour("line-color", s.lineColour);
    ReadPictureFileOptions(reader, request.type, request.resolution);
    reader.number("ppi", 1, MaxPixelsPerInch, request.ppi);
    if (reader.failed())
        return std::nullopt;
    return request;
}

// What makes the options unusable together, or the text unusable for them.
std::optional<QString> checkLettersRequest(const LettersRequest &request)
{
    const LetterCopybookSettings &s = request.settings;
    if (const int largest = largestLettersPpi(s.kind); request.ppi > largest)
        return TooSmallAtPpi(request.ppi, s.kind == LetterKind::Digits ? DigitEmPixels : LetterEmPixels, largest);
    if (s.digitPairs && s.kind != LetterKind::Digits)
        return QStringLiteral("--pairs: only with --digits");
    for (QChar ch : s.text)
        if (!IsLetterCopybookCharacter(ch, s.kind))
            return s.kind == LetterKind::Digits
                       ? QStringLiteral("TEXT: only the digits 0-9 go with --digits")
                       : QStringLiteral("TEXT: only the letters A-Z and a-z (digits need --digits)");
    return std::nullopt;
}

// Writes the copybook the request describes.
int runLetters(const LettersRequest &request, const QString &output)
{
    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;
    PageOutput pages;
    pages.verb = QStringLiteral("letters");
    pages.output = output;
    pages.pageCount = LetterPageCount(request.settings);
    pages.drawPage = LetterPageDrawer(request.settings, ScreenScale::fromPixelsPerInch(request.ppi));
    pages.type = request.type;
    pages.resolution = request.resolution;
    pages.title = LetterJobName(request.settings.kind);
    return WritePagesAndReport(pages, loaded->fonts, loaded->data.fonts);
}

} // namespace

int RunLettersCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeLettersVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "letters", arguments))
        return *status;
    const QStringList positional = parser.positionalArguments();
    const bool fromFile = parser.isSet("chars-file");
    const QString output = parser.value("output");
    if (positional.size() != (fromFile ? 0 : 1) || (!fromFile && positional.first().isEmpty()) || output.isEmpty()) {
        Err() << "qinghe-cli letters: expected one TEXT (or --chars-file FILE) and -o DIR-or-FILE.pdf (see "
                 "qinghe-cli letters --help)"
              << Qt::endl;
        return ExitUsage;
    }
    QString error;
    const std::optional<QString> text =
        fromFile ? ReadCharsFile(parser.value("chars-file"), &error) : positional.first();
    std::optional<LettersRequest> request;
    if (text && text->isEmpty())
        error = QStringLiteral("--chars-file: %1 holds no text").arg(parser.value("chars-file"));
    else if (text)
        request = parseLettersRequest(parser, *text, &error);
    if (request)
        if (std::optional<QString> problem = checkLettersRequest(*request);
            problem || (problem = PageOutputUsageProblem(output))) {
            error = *problem;
            request.reset();
        }
    if (!request) {
        Err() << "qinghe-cli letters: " << error << Qt::endl;
        return ExitUsage;
    }
    return runLetters(*request, output);
}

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

const QStringList TypeNames{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png")};
const QStringList ResolutionNames{QStringLiteral("96"), QStringLiteral("300"), QStringLiteral("600")};

struct LettersRequest {
    LetterCopybookSettings settings;
    PictureType type = PictureType::Jpg;
    Resolution resolution = Resolution::Dpi300;
    ScreenScale scale;
};

// The largest --ppi at which a letter (or digit) is still at least one point high.
int largestLettersPpi(LetterKind kind)
{
    return LargestUsablePpi([kind](const ScreenScale &scale) {
        return LetterPageMetricsFor(kind, A4SheetPoints(), LetterSurface::File, scale).em;
    });
}

std::optional<LettersRequest> readRequest(const QCommandLineParser &parser, const QString &text, QString *error)
{
    LettersRequest request;
    LetterCopybookSettings &s = request.settings;
    s.text = text;
    s.kind = parser.isSet("digits") ? LetterKind::Digits : LetterKind::Letters;
    s.digitPairs = parser.isSet("pairs");
    s.firstModel = !parser.isSet("no-model");
    s.pageNumbers = !parser.isSet("no-page-numbers");
    int type = int(request.type);
    int resolution = int(request.resolution);
    int ppi = 96;
    OptionReader reader(parser, error);
    reader.number("rows", 1, MaxRowsPerLetter, s.rowsPerUnit);
    reader.number("trace", 0, MaxLetterTracingRows, s.tracingRows);
    reader.colour("color", s.modelColour);
    reader.colour("trace-color", s.tracingColour);
    reader.colour("line-color", s.lineColour);
    reader.oneOf("type", TypeNames, type);
    reader.oneOf("dpi", ResolutionNames, resolution);
    reader.number("ppi", 1, MaxPixelsPerInch, ppi);
    if (reader.failed())
        return std::nullopt;
    request.type = PictureType(type);
    request.resolution = Resolution(resolution);
    request.scale = ScreenScale::fromPixelsPerInch(ppi);
    if (const int largest = largestLettersPpi(s.kind); ppi > largest) {
        *error = TooSmallAtPpi(ppi, s.kind == LetterKind::Digits ? DigitEmPixels : LetterEmPixels, largest);
        return std::nullopt;
    }
    if (s.digitPairs && s.kind != LetterKind::Digits) {
        *error = QStringLiteral("--pairs: only with --digits");
        return std::nullopt;
    }
    for (QChar ch : s.text)
        if (!IsLetterCopybookCharacter(ch, s.kind)) {
            *error = s.kind == LetterKind::Digits
                         ? QStringLiteral("TEXT: only the digits 0-9 go with --digits")
                         : QStringLiteral("TEXT: only the letters A-Z and a-z (digits need --digits)");
            return std::nullopt;
        }
    return request;
}

} // namespace

int RunLettersCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes the letter or digit copybook of TEXT as the window program's \"字母/数字字帖\" tab does: into a\n"
        "folder, the A4 page pictures 1, 2, ... as its save button writes them; into a file ending in .pdf,\n"
        "the whole copybook as one vector PDF. Prints the number of pages.");
    parser.addHelpOption();
    parser.addPositionalArgument("TEXT", "letters A-Z a-z, or with --digits the digits 0-9 (or --chars-file FILE)");
    parser.addOptions({
        {{"o", "output"}, "The folder (created if needed) or the .pdf file to write.", "DIR-or-FILE.pdf"},
        {"chars-file", "Take TEXT from FILE (UTF-8; line breaks are ignored; - for standard input), for texts too "
                       "long for one argument.", "FILE"},
        {"digits", "Digits in square cells instead of letters on four-line rules."},
        {"pairs", "With --digits: two digits per cell, an odd last digit alone."},
        {"rows", "Rows per character, 1 to 15 (default 3).", "N"},
        {"trace", "Tracing rows per character, 0 to 15 (default 1).", "N"},
        {"no-model", "No model character at the start of each character's rows."},
        {"no-page-numbers", "No page numbers."},
        {"color", "Model and page-number colour RRGGBB (default 000000).", "RRGGBB"},
        {"trace-color", "Tracing colour RRGGBB (default C0C0C0).", "RRGGBB"},
        {"line-color", "Rule and cell colour RRGGBB (default 808000).", "RRGGBB"},
        {"type", "Picture type bmp, jpg or png (default jpg).", "TYPE"},
        {"dpi", "Resolution 96, 300 or 600 dots per inch (default 300).", "DPI"},
        {"ppi", QStringLiteral("Pixels per inch of the screen the layout follows, 1 to %1 for letters, 1 to %2 for "
                               "digits (default 96).")
                    .arg(largestLettersPpi(LetterKind::Letters))
                    .arg(largestLettersPpi(LetterKind::Digits)),
         "N"},
    });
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
        request = readRequest(parser, *text, &error);
    if (request)
        if (const std::optional<QString> problem = PageOutputUsageProblem(output)) {
            error = *problem;
            request.reset();
        }
    if (!request) {
        Err() << "qinghe-cli letters: " << error << Qt::endl;
        return ExitUsage;
    }

    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;
    PageOutput pages;
    pages.verb = QStringLiteral("letters");
    pages.output = output;
    pages.pageCount = LetterPageCount(request->settings);
    pages.drawPage = LetterPageDrawer(request->settings, request->scale);
    pages.type = request->type;
    pages.resolution = request->resolution;
    pages.title = LetterJobName(request->settings.kind);
    return WritePagesAndReport(pages, loaded->fonts, loaded->data.fonts);
}

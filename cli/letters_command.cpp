#include "cli/letters_command.h"

#include "cli/cli_platform.h"
#include "cli/option_reader.h"
#include "cli/picture_options.h"
#include "copybook/page_pdf.h"
#include "lettercopybook/letter_page_files.h"

#include <QCommandLineParser>
#include <QDir>
#include <QThread>

namespace {

const QStringList TypeNames{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png")};
const QStringList ResolutionNames{QStringLiteral("96"), QStringLiteral("300"), QStringLiteral("600")};

struct LettersRequest {
    LetterCopybookSettings settings;
    PictureType type = PictureType::Jpg;
    Resolution resolution = Resolution::Dpi300;
    ScreenScale scale;
};

std::optional<LettersRequest> readRequest(const QCommandLineParser &parser, QString *error)
{
    LettersRequest request;
    LetterCopybookSettings &s = request.settings;
    s.text = parser.positionalArguments().first();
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
    parser.addPositionalArgument("TEXT", "letters A-Z a-z, or with --digits the digits 0-9");
    parser.addOptions({
        {{"o", "output"}, "The folder (created if needed) or the .pdf file to write.", "DIR-or-FILE.pdf"},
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
        {"ppi", "Pixels per inch of the screen the layout follows (default 96).", "N"},
    });
    if (const std::optional<int> status = ParseVerb(parser, "letters", arguments))
        return *status;
    if (parser.positionalArguments().size() != 1 || parser.positionalArguments().first().isEmpty()
        || parser.value("output").isEmpty()) {
        Err() << "qinghe-cli letters: expected one TEXT and -o DIR-or-FILE.pdf (see qinghe-cli letters --help)"
              << Qt::endl;
        return ExitUsage;
    }
    QString error;
    const std::optional<LettersRequest> request = readRequest(parser, &error);
    if (!request) {
        Err() << "qinghe-cli letters: " << error << Qt::endl;
        return ExitUsage;
    }

    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;
    const int pageCount = LetterPageCount(request->settings);
    const DrawPageFunction drawPage = LetterPageDrawer(request->settings, request->scale);
    const QString output = parser.value("output");

    if (output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        QList<PageFailure> failures;
        if (!WritePagePdf(output, loaded->fonts, pageCount, drawPage, LetterJobName(request->settings.kind),
                          &failures, &error)) {
            Err() << "qinghe-cli letters: " << output << ": " << error << Qt::endl;
            return ExitFailure;
        }
        Out() << pageCount << Qt::endl;
        return ExitOk;
    }

    if (!QDir().mkpath(output)) {
        Err() << "qinghe-cli letters: cannot create the folder " << output << Qt::endl;
        return ExitFailure;
    }
    PageFileJob job;
    job.pageCount = pageCount;
    job.folder = QDir(output).absolutePath() + QLatin1Char('/');
    job.type = request->type;
    job.resolution = request->resolution;
    job.drawPage = drawPage;
    const PageFilesResult result = WritePageFiles(loaded->data.fonts, job, QThread::idealThreadCount());
    Out() << pageCount << Qt::endl;
    if (!result.failures.isEmpty()) {
        Err() << "qinghe-cli letters: " << DescribePageFailures(result.failures) << Qt::endl;
        return ExitFailure;
    }
    return ExitOk;
}

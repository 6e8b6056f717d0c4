#include "cli/letters_command.h"

#include "cli/cli_platform.h"
#include "cli/picture_options.h"
#include "copybook/page_files.h"
#include "copybook/page_pdf.h"
#include "lettercopybook/letter_pages.h"

#include <QCommandLineParser>
#include <QDir>
#include <QThread>

namespace {

constexpr int MaxPixelsPerInch = 10000;

std::optional<int> wholeNumber(const QCommandLineParser &parser, const QString &name, int low, int high, int fallback,
                               QString *error)
{
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (ok && value >= low && value <= high)
        return value;
    *error = QStringLiteral("--%1: expected a whole number from %2 to %3, got '%4'")
                 .arg(name).arg(low).arg(high).arg(parser.value(name));
    return std::nullopt;
}

bool readColour(const QCommandLineParser &parser, const QString &name, UserColour &target, QString *error)
{
    if (!parser.isSet(name))
        return true;
    const std::optional<UserColour> colour = WebColour(parser.value(name));
    if (!colour) {
        *error = QStringLiteral("--%1: expected a colour RRGGBB, got '%2'").arg(name, parser.value(name));
        return false;
    }
    target = *colour;
    return true;
}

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
    const std::optional<int> rows = wholeNumber(parser, "rows", 1, MaxRowsPerLetter, s.rowsPerUnit, error);
    const std::optional<int> tracing = rows ? wholeNumber(parser, "trace", 0, MaxLetterTracingRows, s.tracingRows, error)
                                            : std::nullopt;
    const std::optional<int> ppi = tracing ? wholeNumber(parser, "ppi", 1, MaxPixelsPerInch, 96, error) : std::nullopt;
    if (!ppi)
        return std::nullopt;
    s.rowsPerUnit = *rows;
    s.tracingRows = *tracing;
    request.scale = ScreenScale::fromPixelsPerInch(*ppi);
    if (!readColour(parser, "color", s.modelColour, error) || !readColour(parser, "trace-color", s.tracingColour, error)
        || !readColour(parser, "line-color", s.lineColour, error))
        return std::nullopt;
    const std::optional<PictureType> type = PictureTypeOption(parser, error);
    const std::optional<Resolution> resolution = type ? ResolutionOption(parser, error) : std::nullopt;
    if (!resolution)
        return std::nullopt;
    request.type = *type;
    request.resolution = *resolution;
    for (QChar ch : s.text)
        if (!IsLetterCopybookCharacter(ch, s.kind)) {
            *error = s.kind == LetterKind::Digits ? QStringLiteral("TEXT: only the digits 0-9 are allowed with --digits")
                                                  : QStringLiteral("TEXT: only the letters A-Z and a-z are allowed "
                                                                   "(use --digits for digits)");
            return std::nullopt;
        }
    if (s.digitPairs && s.kind != LetterKind::Digits) {
        *error = QStringLiteral("--pairs: only with --digits");
        return std::nullopt;
    }
    return request;
}

} // namespace

int RunLettersCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes the letter or digit copybook of TEXT as the window program's \"字母/数字字帖\" tab does: with a\n"
        "folder, the A4 page pictures 1, 2, ... as its save button writes them; with a file ending in .pdf, the\n"
        "whole copybook as one vector PDF. Prints the number of pages.");
    parser.addHelpOption();
    parser.addPositionalArgument("TEXT", "letters A-Z a-z, or with --digits the digits 0-9");
    parser.addOptions({
        {{"o", "output"}, "The folder (created if needed) or the .pdf file to write.", "DIR-or-FILE.pdf"},
        {"digits", "Digits in square cells instead of letters on four-line rules."},
        {"pairs", "With --digits: two digits per cell (the odd last digit alone)."},
        {"rows", "Rows per character, 1 to 15 (default 3).", "N"},
        {"trace", "Tracing rows per character, 0 to 15 (default 1).", "N"},
        {"no-model", "No model character at the start of each character's rows."},
        {"no-page-numbers", "No page numbers."},
        {"color", "Model and page-number colour RRGGBB (default 000000).", "RRGGBB"},
        {"trace-color", "Tracing colour RRGGBB (default C0C0C0).", "RRGGBB"},
        {"line-color", "Rule and cell colour RRGGBB (default 808000).", "RRGGBB"},
        {"type", "Picture type bmp, jpg or png (default jpg).", "TYPE"},
        {"dpi", "Resolution 96, 300 or 600 dots per inch (default 300).", "DPI"},
        {"ppi", "Pixels per inch of the screen the layout refers to (default 96).", "N"},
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
    const LetterCopybookSettings settings = request->settings;
    const ScreenScale scale = request->scale;
    const DrawPageFunction drawPage = [settings, scale](QPainter &painter, const StrokeFontSet &fonts, QSizeF sheet,
                                                        int page) {
        DrawLetterCopybookPage(painter, fonts, settings, page, sheet, LetterSurface::File, scale);
        return QString();
    };
    const QString output = parser.value("output");

    if (output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        QList<PageFailure> failures;
        const QString title = settings.kind == LetterKind::Digits ? QStringLiteral("数学数字字帖")
                                                                  : QStringLiteral("英文字母字帖");
        if (!WritePagePdf(output, loaded->fonts, pageCount, drawPage, title, &failures, &error)) {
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
    const int threads = std::min(QThread::idealThreadCount(), PageWorkersWithinMemory(job.type, job.resolution));
    const PageFilesResult result = WritePageFiles(loaded->data.fonts, job, threads);
    Out() << pageCount << Qt::endl;
    if (!result.failures.isEmpty()) {
        Err() << "qinghe-cli letters: " << DescribePageFailures(result.failures) << Qt::endl;
        return ExitFailure;
    }
    return ExitOk;
}

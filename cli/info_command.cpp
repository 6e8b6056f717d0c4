#include "cli/info_command.h"

#include "cli/cli_platform.h"
#include "strokes/glyph_model.h"

#include <QCommandLineParser>

namespace {

QString codeOf(char32_t codePoint)
{
    return QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

int RunInfoCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Prints, for each character of TEXT, one tab-separated line: the character, its code, its stroke count,\n"
        "the number of pieces its animation sweeps and their sweep directions (1 left to right, 2 top to bottom,\n"
        "3 right to left, 4 bottom to top). A character outside the supported ones is reported as unsupported\n"
        "and makes the exit status 1. A character that cannot be printed (a tab, a control character) is shown\n"
        "by its code.");
    parser.addHelpOption();
    parser.addPositionalArgument("TEXT", "the characters to describe");
    if (const std::optional<int> status = ParseVerb(parser, "info", arguments))
        return *status;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1 || positional.first().isEmpty()) {
        Err() << "qinghe-cli info: expected exactly one TEXT argument (see qinghe-cli info --help)" << Qt::endl;
        return ExitUsage;
    }

    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;

    int status = ExitOk;
    for (char32_t codePoint : positional.first().toUcs4()) {
        const QString ch = QString::fromUcs4(&codePoint, 1);
        // A tab or line break would split the line, an escape sequence would
        // drive the terminal: such a character is shown by its code alone.
        Out() << (QChar::isPrint(codePoint) ? ch : codeOf(codePoint)) << '\t' << codeOf(codePoint);
        if (!loaded->data.tables.isSupported(ch)) {
            Out() << "\tunsupported\n";
            status = ExitFailure;
            continue;
        }
        int offsetX = 0;
        int offsetY = 0;
        const int strokes = CountStrokesAndCentre(loaded->fonts, ch, 100, offsetX, offsetY);
        const int pieces = StrokeIterator(CharacterPath(loaded->fonts, AnimationFontName, ch, 100, {})).count();
        Out() << '\t' << strokes << '\t' << pieces << '\t' << loaded->data.tables.digitsFor(ch.at(0)) << '\n';
    }
    Out().flush();
    return status;
}

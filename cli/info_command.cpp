#include "cli/info_command.h"

#include "characterinfo/character_info.h"
#include "cli/cli_platform.h"
#include "strokes/glyph_model.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString codeOf(char32_t codePoint)
{
    return QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

QJsonArray jsonList(const QStringList &items)
{
    QJsonArray array;
    for (const QString &item : items)
        array.append(item);
    return array;
}

void describeInfoVerb(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Prints, for each character of TEXT, one tab-separated line: the character, its code, its stroke count,\n"
        "the number of pieces its animation sweeps and their sweep directions (1 left to right, 2 top to bottom,\n"
        "3 right to left, 4 bottom to top). A character outside the supported ones is reported as unsupported\n"
        "and makes the exit status 1. A character that cannot be printed (a tab, a control character) is shown\n"
        "by its code.\n"
        "With --json, prints one JSON object per line and character instead: char, code, and for a supported\n"
        "character strokes, pieces, sweeps, pinyin (its readings, the customary one first), radical (the\n"
        "school radical), kangxiRadical (the Kangxi dictionary's), names (the name of every stroke in writing\n"
        "order), level (in 通用规范汉字表: 1, 2 or 3, null outside it) and words (组词: up to five common\n"
        "words, most frequent first, each as {\"word\", \"pinyin\"} with its pinyin as textbooks print it);\n"
        "an unsupported one has \"supported\": false.");
    parser.addHelpOption();
    parser.addOption({"json", "One JSON object per character."});
    parser.addPositionalArgument("TEXT", "the characters to describe");
}

// Prints the lines (or JSON objects) of the characters of the text.
int runInfo(const QString &text, bool json)
{
    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;

    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    int status = ExitOk;
    for (char32_t codePoint : text.toUcs4()) {
        const QString ch = QString::fromUcs4(&codePoint, 1);
        if (json) {
            QJsonObject object{{"char", ch}, {"code", codeOf(codePoint)}};
            const CharacterInfo *info = table.find(codePoint);
            if (!loaded->data.tables.isSupported(ch) || !info) {
                object.insert("supported", false);
                status = ExitFailure;
            } else {
                object.insert("supported", true);
                object.insert("strokes", info->strokeCount);
                object.insert(
                    "pieces",
                    int(StrokeIterator(CharacterPath(loaded->fonts, AnimationFontName, ch, 100, {})).count()));
                object.insert("sweeps", loaded->data.tables.digitsFor(ch.at(0)));
                object.insert("pinyin", jsonList(info->readings));
                object.insert("radical", info->radical);
                object.insert("kangxiRadical", info->kangxiRadical);
                object.insert("names", jsonList(info->strokeNames));
                // The level in 通用规范汉字表, 1 to 3; null for a character outside it.
                const int level = loaded->data.tables.levelOf(codePoint);
                object.insert("level", level ? QJsonValue(level) : QJsonValue());
                QJsonArray words;
                for (const LessonWord &word : table.lessonWords(*info))
                    words.append(QJsonObject{{"word", word.word}, {"pinyin", word.pinyin}});
                object.insert("words", words);
            }
            Out() << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
            continue;
        }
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

} // namespace

int RunInfoCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeInfoVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "info", arguments))
        return *status;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1 || positional.first().isEmpty()) {
        Err() << "qinghe-cli info: expected exactly one TEXT argument (see qinghe-cli info --help)" << Qt::endl;
        return ExitUsage;
    }
    return runInfo(positional.first(), parser.isSet("json"));
}

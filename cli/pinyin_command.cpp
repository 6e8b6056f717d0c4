#include "cli/pinyin_command.h"

#include "characterinfo/character_info.h"
#include "cli/cli_platform.h"

#include <QCommandLineParser>

int RunPinyinCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Prints the pinyin of TEXT with tone marks, one syllable per character, separated by spaces. A character\n"
        "with several readings is read as the longest known word around it says (银行 yín háng, 行走 xíng zǒu);\n"
        "elsewhere it takes its customary reading. Other characters are passed through as they are.");
    parser.addHelpOption();
    parser.addPositionalArgument("TEXT", "the text to read");
    if (const std::optional<int> status = ParseVerb(parser, "pinyin", arguments))
        return *status;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1 || positional.first().isEmpty()) {
        Err() << "qinghe-cli pinyin: expected exactly one TEXT argument (see qinghe-cli pinyin --help)" << Qt::endl;
        return ExitUsage;
    }
    Out() << CharacterInfoTable::embedded().pinyinText(positional.first()) << Qt::endl;
    return ExitOk;
}

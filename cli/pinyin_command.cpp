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
        "elsewhere it takes its customary reading. Words keep their neutral tones (妈妈 mā ma, 朋友 péng you), and\n"
        "一 and 不 take the tone changes that first-grade textbooks mark (一个 yí gè, 一起 yì qǐ, 不是 bú shì), while\n"
        "一 stays yī alone, after a numeral or 第 and before a digit (十一 shí yī, 第一 dì yī, 一二三 yī èr sān).\n"
        "Other characters are passed through as they are.");
    parser.addHelpOption();
    const QCommandLineOption dictionaryOption(
        "dictionary", "Gives 一 and 不 their citation tones, as a dictionary does (一个 yī gè, 不是 bù shì).");
    parser.addOption(dictionaryOption);
    parser.addPositionalArgument("TEXT", "the text to read");
    if (const std::optional<int> status = ParseVerb(parser, "pinyin", arguments))
        return *status;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1 || positional.first().isEmpty()) {
        Err() << "qinghe-cli pinyin: expected exactly one TEXT argument (see qinghe-cli pinyin --help)" << Qt::endl;
        return ExitUsage;
    }
    const PinyinTones tones = parser.isSet(dictionaryOption) ? PinyinTones::Dictionary : PinyinTones::Textbook;
    Out() << CharacterInfoTable::embedded().pinyinText(positional.first(), tones) << Qt::endl;
    return ExitOk;
}

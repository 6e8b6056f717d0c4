#include "cli/say_command.h"

#include "characterinfo/character_info.h"
#include "cli/cli_platform.h"
#include "output/checked_write.h"
#include "voice/voice_pack.h"
#include "voice/voice_plan.h"
#include "voice/voice_render.h"

#include <QCommandLineParser>

namespace {

// Every supported character whose customary reading the voice cannot say,
// one "字<TAB>reading" line each, in code point order.
int listMissing(const VoicePack &voice)
{
    const std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    for (const QChar ch : loaded->data.tables.supportedCharacters) {
        const CharacterInfo *info = table.find(QString(ch));
        if (info && !PlanTextVoice(table, voice, info->character).playable())
            Out() << info->character << '\t' << info->readings.value(0) << '\n';
    }
    Out().flush();
    return ExitOk;
}

} // namespace

int RunSayCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes what the window's ▶ says for TEXT as a WAVE file (16-bit PCM, one channel, 16 kHz), and prints\n"
        "the path written. A word the voice has read whole is said whole (银行); elsewhere each character is\n"
        "said with its reading in context (长大: zhǎng dà), with a short even gap between them. With --at N only\n"
        "the N-th character is said, as it is read in TEXT. The recordings are audio-cmn's (CC BY-SA; speakers\n"
        "Chen Wang and Yue Tan).");
    parser.addHelpOption();
    parser.addPositionalArgument("TEXT", "the text to say");
    parser.addOption({{"o", "output"}, "The WAVE file to write.", "FILE"});
    parser.addOption({"at", "Say only the N-th character of TEXT (from 1), as it is read there.", "N"});
    parser.addOption({"list-missing", "Print the supported characters whose customary reading has no recording."});
    if (const std::optional<int> status = ParseVerb(parser, "say", arguments))
        return *status;
    const VoicePack &voice = VoicePack::embedded();
    if (voice.isEmpty()) {
        Err() << "qinghe-cli say: the program was built without its voice" << Qt::endl;
        return ExitFailure;
    }
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet("list-missing")) {
        if (!positional.isEmpty() || parser.isSet("output") || parser.isSet("at")) {
            Err() << "qinghe-cli say: --list-missing takes no TEXT, -o or --at" << Qt::endl;
            return ExitUsage;
        }
        return listMissing(voice);
    }
    if (positional.size() != 1 || positional.first().isEmpty() || parser.value("output").isEmpty()) {
        Err() << "qinghe-cli say: expected one TEXT and -o FILE.wav (see qinghe-cli say --help)" << Qt::endl;
        return ExitUsage;
    }
    const QString text = positional.first();
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    VoicePlan plan;
    if (parser.isSet("at")) {
        bool ok = false;
        const int at = parser.value("at").toInt(&ok);
        const qsizetype length = text.toUcs4().size();
        if (!ok || at < 1 || at > length) {
            Err() << "qinghe-cli say: --at: expected a number from 1 to " << length << ", got '" << parser.value("at")
                  << "'" << Qt::endl;
            return ExitUsage;
        }
        plan = PlanCharacterVoice(table, voice, text, at - 1);
    } else {
        plan = PlanTextVoice(table, voice, text);
    }
    if (!plan.missing.isEmpty()) {
        Err() << "qinghe-cli say: no recording of " << plan.missing.join(QLatin1String(", ")) << Qt::endl;
        return ExitFailure;
    }
    if (plan.pieces.isEmpty()) {
        Err() << "qinghe-cli say: nothing to say in '" << text << "'" << Qt::endl;
        return ExitFailure;
    }
    const QByteArray wave = WaveFile(RenderVoice(voice, plan), VoicePack::SampleRate);
    const QString path = parser.value("output");
    QString error;
    const bool written = WriteFileChecked(
        path, [&wave](QIODevice &device, QString *) { return device.write(wave) == wave.size(); }, &error);
    if (!written) {
        Err() << "qinghe-cli say: " << path << ": " << error << Qt::endl;
        return ExitFailure;
    }
    Out() << path << Qt::endl;
    return ExitOk;
}

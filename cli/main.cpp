#include "cli/animate_command.h"
#include "cli/chart_command.h"
#include "cli/check_command.h"
#include "cli/cli_platform.h"
#include "cli/copybook_command.h"
#include "cli/export_command.h"
#include "cli/info_command.h"
#include "cli/learners_command.h"
#include "cli/lessons_command.h"
#include "cli/letters_command.h"
#include "cli/cards_command.h"
#include "cli/pinyin_command.h"
#include "cli/say_command.h"
#include "cli/record_command.h"
#include "cli/report_command.h"
#include "cli/mistakes_command.h"
#include "cli/dictation_command.h"
#include "cli/review_command.h"
#include "cli/standard_streams.h"
#include "cli/stop_signals.h"
#include "cli/utf8_arguments.h"
#include "base/file_error.h"

#include <QGuiApplication>
#include <csignal>

namespace {

const char *const Usage =
    "Usage: qinghe-cli VERB [options] ...\n"
    "\n"
    "Stroke-order data and pictures of the 6763 GB2312 characters and the characters of 通用规范汉字表 beyond them, "
    "without a screen.\n"
    "\n"
    "Verbs:\n"
    "  info TEXT                       stroke count, animation pieces and sweep directions of each character\n"
    "                                  (--json: also pinyin, radical and stroke names)\n"
    "  pinyin TEXT                     the text's pinyin, each character read as the words around it say\n"
    "  chart CHAR -o FILE              the stroke chart of one character as a picture file\n"
    "  export (--all|--level1|--tongyong|--chars TEXT|--chars-file FILE) -o DIR\n"
    "                                  one stroke-chart picture per character into a folder\n"
    "  animate CHAR -o FILE.gif        the animation or stroke-by-stroke display as an animated GIF\n"
    "  copybook TEXT -o DIR|FILE.pdf   the Chinese copybook's A4 pages as pictures or one PDF\n"
    "  cards TEXT -o DIR|FILE.pdf      生字卡: a card for every character, 2, 4 or 6 to an A4 page\n"
    "  letters TEXT -o DIR|FILE.pdf    the letter or digit copybook's A4 pages as pictures or one PDF\n"
    "  check CHAR [--strokes FILE|-]   checks drawn strokes of one character as the writing practice does\n"
    "                                  (--learner NAME: records the session in the learning record)\n"
    "  say TEXT -o FILE.wav            what the window's ▶ says for the text, in the recorded voice\n"
    "                                  (--list-missing: the characters with no recording)\n"
    "  learners                        the learners of the learning record (--add, --rename, --remove, ...)\n"
    "  lessons                         the lessons of the learning record (--import FILE)\n"
    "  review LEARNER                  the characters due today and the day's new characters\n"
    "  report LEARNER                  learned, due, retention, practice time and the mistakes made most\n"
    "  mistakes LEARNER -o DIR|FILE.pdf 错字本: a copybook of the learner's most-missed characters\n"
    "  dictation LESSON -o DIR|FILE.pdf 看拼音写汉字: a lesson's words as pinyin over empty cells, and answers\n"
    "  record (--export|--import) FILE the learners and everything recorded for them as JSON\n"
    "\n"
    "Run 'qinghe-cli VERB --help' for the options of a verb, 'qinghe-cli --version' for the version.\n";

// The verb named first, run on the arguments that follow it.
int runVerb(QStringList arguments)
{
    if (arguments.size() < 2) {
        Err() << Usage;
        return ExitUsage;
    }
    const QString verb = arguments.at(1);
    if (verb == QLatin1String("--help") || verb == QLatin1String("-h") || verb == QLatin1String("help")) {
        Out() << Usage;
        return ExitOk;
    }
    if (verb == QLatin1String("--version")) {
        Out() << "qinghe-cli " << QINGHE_VERSION << "\n";
        return ExitOk;
    }
    arguments.removeAt(1); // the verb's parser sees the program name and the verb's own options
    if (verb == QLatin1String("info"))
        return RunInfoCommand(arguments);
    if (verb == QLatin1String("pinyin"))
        return RunPinyinCommand(arguments);
    if (verb == QLatin1String("chart"))
        return RunChartCommand(arguments);
    if (verb == QLatin1String("export"))
        return RunExportCommand(arguments);
    if (verb == QLatin1String("animate"))
        return RunAnimateCommand(arguments);
    if (verb == QLatin1String("letters"))
        return RunLettersCommand(arguments);
    if (verb == QLatin1String("cards"))
        return RunCardsCommand(arguments);
    if (verb == QLatin1String("check"))
        return RunCheckCommand(arguments);
    if (verb == QLatin1String("copybook"))
        return RunCopybookCommand(arguments);
    if (verb == QLatin1String("say"))
        return RunSayCommand(arguments);
    if (verb == QLatin1String("learners"))
        return RunLearnersCommand(arguments);
    if (verb == QLatin1String("lessons"))
        return RunLessonsCommand(arguments);
    if (verb == QLatin1String("review"))
        return RunReviewCommand(arguments);
    if (verb == QLatin1String("report"))
        return RunReportCommand(arguments);
    if (verb == QLatin1String("mistakes"))
        return RunMistakesCommand(arguments);
    if (verb == QLatin1String("dictation"))
        return RunDictationCommand(arguments);
    if (verb == QLatin1String("record"))
        return RunRecordCommand(arguments);

    Err() << "qinghe-cli: unknown verb '" << verb << "'\n\n" << Usage;
    return ExitUsage;
}

} // namespace

int main(int argc, char *argv[])
{
    GuardStandardStreams();
    // A file size limit (ulimit -f) would kill the program without a word:
    // ignored, the write fails instead and its reason ("file too large") is said.
    std::signal(SIGXFSZ, SIG_IGN);
    RemoveTemporariesOnSignals();
    ChooseHeadlessPlatform();
    SetMessageLanguage(MessageLanguage::English);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("qinghe-cli"));
    if (const std::optional<QString> problem = ArgumentNotUtf8(argc, argv)) {
        Err() << "qinghe-cli: " << *problem << Qt::endl;
        return ExitUsage;
    }
    return CheckedExitStatus(runVerb(QGuiApplication::arguments()));
}

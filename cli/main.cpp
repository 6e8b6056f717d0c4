#include "cli/cli_platform.h"
#include "cli/info_command.h"

#include <QGuiApplication>

namespace {

const char *const Usage =
    "Usage: qinghe-cli VERB [options] ...\n"
    "\n"
    "Stroke-order data and pictures of the 6763 GB2312 characters, without a screen.\n"
    "\n"
    "Verbs:\n"
    "  info TEXT   stroke count, animation pieces and sweep directions of each character\n"
    "\n"
    "Run 'qinghe-cli VERB --help' for the options of a verb.\n";

} // namespace

int main(int argc, char *argv[])
{
    ChooseHeadlessPlatform();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("qinghe-cli"));

    QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 2) {
        Err() << Usage;
        return ExitUsage;
    }
    const QString verb = arguments.at(1);
    if (verb == QLatin1String("--help") || verb == QLatin1String("-h") || verb == QLatin1String("help")) {
        Out() << Usage;
        return ExitOk;
    }
    arguments.removeAt(1);  // the verb's parser sees the program name and the verb's own options
    if (verb == QLatin1String("info"))
        return RunInfoCommand(arguments);

    Err() << "qinghe-cli: unknown verb '" << verb << "'\n\n" << Usage;
    return ExitUsage;
}

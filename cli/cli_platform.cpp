#include "cli/cli_platform.h"

#include <cstdio>

namespace {

QtMessageHandler platformHandler = nullptr;

// On a server without a desktop session Qt notes on every start that it has
// no runtime folder; the command line needs none. The image libraries speak
// up when a write fails ("libpng error: Write Error", "Bogus message code 0"):
// the program reports that failure itself, with the file's own reason. Both
// would bury the program's own messages.
bool isNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg)
        return false;
    const QLatin1String category(context.category ? context.category : "");
    return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))
           || category.startsWith(QLatin1String("qt.gui.imageio")) || message.startsWith(QLatin1String("libpng "));
}

void quietHeadlessNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isNoise(type, context, message))
        platformHandler(type, context, message);
}

} // namespace

void ChooseHeadlessPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platformHandler = qInstallMessageHandler(quietHeadlessNotes);
}

QTextStream &Out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &Err()
{
    static QTextStream stream(stderr);
    return stream;
}

std::optional<int> ParseVerb(QCommandLineParser &parser, const char *verb, const QStringList &arguments)
{
    if (!parser.parse(arguments)) {
        Err() << "qinghe-cli " << verb << ": " << parser.errorText() << Qt::endl;
        return ExitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        Out() << parser.helpText().replace(QLatin1String("[options]"), QLatin1String(verb) + QLatin1String(" [options]"));
        return ExitOk;
    }
    return std::nullopt;
}

std::optional<ProgramData> LoadDataOrReport()
{
    QString error;
    std::optional<ProgramData> loaded = LoadProgramData(&error);
    if (!loaded)
        Err() << "qinghe-cli: " << error << Qt::endl;
    return loaded;
}

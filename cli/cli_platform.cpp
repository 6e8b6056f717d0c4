#include "cli/cli_platform.h"

#include "cli/standard_streams.h"

#include <cstdio>

namespace {

QtMessageHandler platformHandler = nullptr;

// On a server without a desktop session Qt notes on every start that it has
// no runtime folder; the command line needs none, and the note would bury
// the program's own messages.
void quietHeadlessNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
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
    static QTextStream stream(&StandardOutputDevice());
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
        Out() << parser.helpText().replace(QLatin1String("[options]"),
                                           QLatin1String(verb) + QLatin1String(" [options]"));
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

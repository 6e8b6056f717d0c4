#include "cli/cli_platform.h"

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
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &Err()
{
    static QTextStream stream(stderr);
    return stream;
}

std::optional<LoadedData> LoadDataOrReport()
{
    QString error;
    std::optional<EmbeddedData> data = LoadTextResources(QStringLiteral("kt6763"), &error);
    if (data) {
        std::optional<StrokeFontSet> fonts = StrokeFontSet::create(data->fonts, &error);
        if (fonts)
            return LoadedData{std::move(*data), std::move(*fonts)};
    }
    Err() << "qinghe-cli: " << error << Qt::endl;
    return std::nullopt;
}

#include "pinyin/audio_output.h"

#include <QMediaDevices>
#include <QString>

namespace {

QtMessageHandler platformHandler = nullptr;

void quietSoundServerNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("PulseAudioService:")))
        return;
    platformHandler(type, context, message);
}

} // namespace

bool HaveAudioOutput()
{
    platformHandler = qInstallMessageHandler(quietSoundServerNotes);
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(platformHandler);
    return found;
}

#include "pinyin/sound_player.h"

#include "pinyin/audio_output.h"

#include <QSoundEffect>
#include <QUrl>

SystemSoundPlayer::SystemSoundPlayer(QObject *parent) : QObject(parent) {}

SystemSoundPlayer::~SystemSoundPlayer() = default;

bool SystemSoundPlayer::play(const QString &resourcePath)
{
    // Classrooms and build machines often have no sound card; the board must
    // still work there, so a missing output is a note, not an error.
    if (!HaveAudioOutput()) {
        if (!m_silenceReported)
            qInfo("qinghe: no audio output, the pinyin sounds stay silent");
        m_silenceReported = true;
        return false;
    }
    // One effect for every sound: stopping it before the new source is set is
    // what cuts a running sound off.
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>();
    m_effect->stop();
    m_effect->setSource(QUrl(QStringLiteral("qrc") + resourcePath));
    m_effect->play();
    return true;
}

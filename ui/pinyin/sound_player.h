#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QSoundEffect;

// Plays one short sound at a time: a new sound cuts off the one still playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // resourcePath: a WAVE file in Qt's resource system (":/embedded/ZH").
    // False when the machine has no sound output, so nothing can be heard.
    virtual bool play(const QString &resourcePath) = 0;
};

// Plays through the machine's default audio output. Where there is none, it
// stays silent and says so once in the log.
class SystemSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit SystemSoundPlayer(QObject *parent = nullptr);
    ~SystemSoundPlayer() override;

    bool play(const QString &resourcePath) override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
    bool m_silenceReported = false;
};

#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <memory>

class QAudioSink;

// Plays what the recorded voice says (core/voice): 16-bit mono samples at
// the voice's rate. A new sound cuts off the one still playing.
class VoicePlayer {
public:
    virtual ~VoicePlayer() = default;
    // False when the machine has no sound output, so nothing can be heard.
    virtual bool play(const QList<qint16> &samples) = 0;
};

// Plays through the machine's default audio output, straight from memory:
// no file, no decoder. Where there is none, it stays silent and says so once
// in the log.
class SystemVoicePlayer : public QObject, public VoicePlayer {
    Q_OBJECT
public:
    explicit SystemVoicePlayer(QObject *parent = nullptr);
    ~SystemVoicePlayer() override;

    bool play(const QList<qint16> &samples) override;

private:
    std::unique_ptr<QAudioSink> m_sink;
    QBuffer m_buffer;
    QByteArray m_bytes;
    bool m_silenceReported = false;
};

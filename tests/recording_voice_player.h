#pragma once

#include "pinyin/voice_player.h"

// Keeps what it was asked to play; a machine without sound output refuses.
class RecordingVoicePlayer : public VoicePlayer {
public:
    bool play(const QList<qint16> &samples) override
    {
        played.append(samples);
        return soundOutput;
    }
    QList<QList<qint16>> played;
    bool soundOutput = true;
};

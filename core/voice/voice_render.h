#pragma once

#include <QByteArray>
#include <QList>

class VoicePack;
struct VoicePlan;

// The silence between two clips: short and always the same, so that
// syllables said one by one keep an even beat.
constexpr int VoiceGapMilliseconds = 120;

// The plan's clips one after another with the gap between them, 16-bit mono
// at VoicePack::SampleRate; empty when the plan is not playable.
QList<qint16> RenderVoice(const VoicePack &voice, const VoicePlan &plan);

// The samples as a WAVE file: 16-bit PCM, one channel, the 44-byte header.
QByteArray WaveFile(const QList<qint16> &samples, int sampleRate);

#include "voice/voice_render.h"

#include "voice/voice_pack.h"
#include "voice/voice_plan.h"

#include <cmath>

QList<qint16> RenderVoice(const VoicePack &voice, const VoicePlan &plan)
{
    QList<qint16> out;
    if (!plan.playable())
        return out;
    const qsizetype gap = qsizetype(VoicePack::SampleRate) * VoiceGapMilliseconds / 1000;
    for (const VoicePiece &piece : plan.pieces) {
        if (!out.isEmpty())
            out.insert(out.size(), gap, 0);
        const QList<qint16> clip = voice.samples(piece.key);
        if (piece.gain == 1.0) {
            out.append(clip);
            continue;
        }
        for (const qint16 sample : clip)
            out.append(qint16(std::lround(sample * piece.gain)));
    }
    return out;
}

namespace {

void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray WaveFile(const QList<qint16> &samples, int sampleRate)
{
    const quint32 dataSize = quint32(samples.size()) * 2;
    QByteArray bytes;
    bytes.reserve(44 + dataSize);
    bytes.append("RIFF");
    appendLittleEndian(bytes, 36 + dataSize, 4);
    bytes.append("WAVEfmt ");
    appendLittleEndian(bytes, 16, 4); // the format chunk's size
    appendLittleEndian(bytes, 1, 2);  // PCM
    appendLittleEndian(bytes, 1, 2);  // one channel
    appendLittleEndian(bytes, quint32(sampleRate), 4);
    appendLittleEndian(bytes, quint32(sampleRate) * 2, 4); // bytes a second
    appendLittleEndian(bytes, 2, 2);                       // bytes a sample
    appendLittleEndian(bytes, 16, 2);                      // bits a sample
    bytes.append("data");
    appendLittleEndian(bytes, dataSize, 4);
    for (const qint16 sample : samples)
        appendLittleEndian(bytes, quint16(sample), 2);
    return bytes;
}

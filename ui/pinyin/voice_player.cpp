#include "pinyin/voice_player.h"

#include "pinyin/audio_output.h"
#include "voice/voice_pack.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>

namespace {

QAudioFormat voiceFormat()
{
    QAudioFormat format;
    format.setSampleRate(VoicePack::SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The samples in a format the device takes: sound servers take the voice's
// own, and a bare ALSA device may want its rate, channels or sample type.
QByteArray converted(const QList<qint16> &samples, const QAudioFormat &format)
{
    const int rate = format.sampleRate();
    const int channels = format.channelCount();
    const qsizetype frames = samples.size() * rate / VoicePack::SampleRate;
    QByteArray bytes(frames * format.bytesPerFrame(), Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype frame = 0; frame < frames; ++frame) {
        // Linear interpolation between the two nearest samples.
        const double at = double(frame) * VoicePack::SampleRate / rate;
        const qsizetype i = qsizetype(at);
        const double next = i + 1 < samples.size() ? samples.at(i + 1) : samples.at(i);
        const float value = float((samples.at(i) + (next - samples.at(i)) * (at - double(i))) / 32768.0);
        for (int c = 0; c < channels; ++c) {
            switch (format.sampleFormat()) {
            case QAudioFormat::UInt8: *reinterpret_cast<quint8 *>(out) = quint8(std::lround(value * 127) + 128); break;
            case QAudioFormat::Int16: *reinterpret_cast<qint16 *>(out) = qint16(std::lround(value * 32767)); break;
            case QAudioFormat::Int32:
                *reinterpret_cast<qint32 *>(out) = qint32(std::lround(value * 2147483647.0));
                break;
            default: *reinterpret_cast<float *>(out) = value; break;
            }
            out += format.bytesPerSample();
        }
    }
    return bytes;
}

} // namespace

SystemVoicePlayer::SystemVoicePlayer(QObject *parent) : QObject(parent) {}

SystemVoicePlayer::~SystemVoicePlayer()
{
    if (m_sink)
        m_sink->stop();
}

bool SystemVoicePlayer::play(const QList<qint16> &samples)
{
    if (!HaveAudioOutput()) {
        if (!m_silenceReported)
            qInfo("qinghe: no audio output, the voice stays silent");
        m_silenceReported = true;
        return false;
    }
    if (samples.isEmpty())
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format = voiceFormat();
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    if (m_sink && (m_sink->format() != format)) {
        m_sink->stop();
        m_sink.reset();
    }
    if (m_sink)
        m_sink->stop();
    else
        m_sink = std::make_unique<QAudioSink>(device, format);
    m_buffer.close();
    if (format == voiceFormat())
        m_bytes = QByteArray(reinterpret_cast<const char *>(samples.constData()), samples.size() * 2);
    else
        m_bytes = converted(samples, format);
    m_buffer.setData(m_bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink->start(&m_buffer);
    return true;
}

// From a click on ▶ to the first sound, as the window does it: the voice read
// from the program's resources (on the first click), what is said chosen,
// its samples rendered, the sound output looked up, opened and started, until
// the sound server has taken the first samples. The first click is cold; the
// later ones open the output again, as a new sound does. Run it with a sound
// server (a null sink where there is no sound card):
//   pulseaudio --start && pactl load-module module-null-sink && build/bench/voice_bench

#include "characterinfo/character_info.h"
#include "pinyin/audio_output.h"
#include "voice/voice_pack.h"
#include "voice/voice_plan.h"
#include "voice/voice_render.h"

#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <cstdio>

namespace {

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString text = QStringLiteral("长大");
    std::printf("click to first sound, %s (the ▶ of 长: zhǎng), and the word 银行 with Shift\n", qPrintable(text));
    std::printf("%-6s %10s %10s %10s %10s\n", "click", "render ms", "open ms", "sound ms", "total ms");
    double worst = 0;
    for (int click = 0; click < 6; ++click) {
        QElapsedTimer timer;
        timer.start();
        const CharacterInfoTable &table = CharacterInfoTable::embedded();
        const VoicePack &voice = VoicePack::embedded();
        const VoicePlan plan =
            click % 2 ? PlanTextVoice(table, voice, QStringLiteral("银行")) : PlanCharacterVoice(table, voice, text, 0);
        const QList<qint16> samples = RenderVoice(voice, plan);
        const double rendered = milliseconds(timer);
        if (!HaveAudioOutput()) {
            std::printf("no audio output: start a sound server (see the comment at the top)\n");
            return 1;
        }
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        QAudioFormat format;
        format.setSampleRate(VoicePack::SampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) {
            std::printf("the output does not take 16 kHz mono 16-bit\n");
            return 1;
        }
        QAudioSink sink(device, format);
        QBuffer buffer;
        buffer.setData(reinterpret_cast<const char *>(samples.constData()), samples.size() * 2);
        buffer.open(QIODevice::ReadOnly);
        sink.start(&buffer);
        const double opened = milliseconds(timer);
        while (sink.processedUSecs() == 0 && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double total = milliseconds(timer);
        worst = std::max(worst, total);
        std::printf("%-6d %10.1f %10.1f %10.1f %10.1f\n", click + 1, rendered, opened - rendered, total - opened,
                    total);
        sink.stop();
    }
    std::printf("worst: %.1f ms (target 150)\n", worst);
    return 0;
}

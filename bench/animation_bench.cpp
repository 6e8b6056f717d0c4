// How long the animation of a few characters takes at a 900 × 500 display,
// shown exactly as the stroke-order tab shows it, at each "速度": the lines
// of a tick and a repaint, then the timer until the next tick, with the
// event loop running in between. So this shows what a user sees on this
// machine. Uses the real display when there is one, otherwise the offscreen
// platform.
#include "app/sweep_player.h"
#include "bench/bench_data.h"
#include "widgets/display_image.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ProgramData program = LoadProgramDataOrExit();
    DisplayImage display;
    display.resize(900, 500);
    display.show();
    SweepPlayer player;

    std::printf("animation at a %dx%d display (%s platform):\n", display.width(), display.height(),
                qPrintable(QGuiApplication::platformName()));
    const std::pair<SweepSpeed, const char *> speeds[] = {
        {SweepSpeed::Slow, "慢"}, {SweepSpeed::Normal, "中"}, {SweepSpeed::Fast, "快"}};
    for (const auto &[speed, name] : speeds) {
        std::printf(" 速度 %s\n", name);
        for (const char *text : {"一", "中", "国", "赢"}) {
            const QString ch = QString::fromUtf8(text);
            const QString digits = program.data.tables.digitsFor(ch.at(0));
            display.clearPicture();
            QEventLoop untilEnded;
            QObject::connect(&player, &SweepPlayer::ended, &untilEnded, &QEventLoop::quit);
            QElapsedTimer clock;
            clock.start();
            player.play(
                &display,
                StrokeSweep::wholeCharacter(display.picture(), program.fonts, ch, digits, StrokeChartSettings{}),
                speed);
            if (player.running())
                untilEnded.exec();
            std::printf("  %s  %2lld pieces  %6.2f s\n", text, static_cast<long long>(digits.size()),
                        clock.nsecsElapsed() / 1e9);
        }
    }
    return 0;
}

#include "app/sweep_player.h"

#include "widgets/display_image.h"

#include <cmath>

SweepPlayer::SweepPlayer(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SweepPlayer::tick);
}

void SweepPlayer::play(DisplayImage *display, StrokeSweep sweep, SweepSpeed speed)
{
    m_timer.stop();
    m_sweep = std::move(sweep);
    m_display = display;
    m_pictureSize = display->picture().size();
    m_speed = speed;
    m_started = m_clock->nowNanoseconds();
    display->repaintNow(); // the grid
    tick();
}

void SweepPlayer::tick()
{
    if (!m_sweep)
        return;
    // A picture replaced meanwhile (a new size) is not the one swept.
    if (m_display->picture().size() != m_pictureSize) {
        end();
        return;
    }
    const int strokeBefore = m_sweep->stroke();
    const bool more = m_sweep->sweepTick();
    if (m_sweep->stroke() != strokeBefore)
        emit strokeStarted(m_sweep->stroke());
    m_display->repaintNow();
    if (!more) {
        end();
        return;
    }
    const qint64 wait = NanosecondsToNextTick(m_clock->nowNanoseconds() - m_started, m_speed);
    m_timer.start(int(std::ceil(wait / 1e6)));
}

void SweepPlayer::stop()
{
    if (m_sweep)
        end();
}

void SweepPlayer::end()
{
    m_timer.stop();
    m_sweep.reset();
    emit ended();
}

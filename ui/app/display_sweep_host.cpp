#include "app/display_sweep_host.h"

#include "widgets/display_image.h"

#include <QCoreApplication>
#include <chrono>
#include <thread>

void SystemSweepClock::sleepNanoseconds(qint64 duration)
{
    std::this_thread::sleep_for(std::chrono::nanoseconds(duration));
}

DisplaySweepHost::DisplaySweepHost(DisplayImage *image, QueryState &query, SweepSpeed speed, SweepClock &clock)
    : m_image(image)
    , m_query(query)
    , m_tick(qint64(SweepTickMilliseconds(speed) * 1e6))
    , m_clock(clock)
    , m_started(clock.nowNanoseconds())
{
}

void DisplaySweepHost::gridReady()
{
    m_image->repaintNow();
}

void DisplaySweepHost::lineSwept(int coordinate)
{
    m_image->repaintNow();
    if (coordinate % LinesPerPause == 0)
        pauseUntilNextTick();
    QCoreApplication::processEvents();
}

void DisplaySweepHost::pauseUntilNextTick()
{
    const qint64 elapsed = m_clock.nowNanoseconds() - m_started;
    const qint64 nextTick = (elapsed / m_tick + 1) * m_tick;
    m_clock.sleepNanoseconds(nextTick - elapsed);
}

void DisplaySweepHost::strokeStarted(int index)
{
    if (onStrokeStarted)
        onStrokeStarted(index);
}

#pragma once

#include <functional>

#include "app/query_state.h"
#include "strokes/stroke_animation.h"

#include <QElapsedTimer>

class DisplayImage;

// The clock the animation's pauses wait on; tests replace it so that no
// test sleeps.
class SweepClock {
public:
    virtual ~SweepClock() = default;
    virtual qint64 nowNanoseconds() = 0;
    virtual void sleepNanoseconds(qint64 duration) = 0;
};

class SystemSweepClock : public SweepClock {
public:
    SystemSweepClock() { m_started.start(); }
    qint64 nowNanoseconds() override { return m_started.nsecsElapsed(); }
    void sleepNanoseconds(qint64 duration) override;

private:
    QElapsedTimer m_started;
};

// Shows an animation on a display as it is swept: one repaint and one pass of
// the event loop per line, so the window stays usable and a query can stop it
// through the shared flag, and on every third line a pause until the next
// tick of the pace's clock (ticks counted from the animation's start, so the
// time the repaints take is part of the tick, as it was where a pause lasted
// until the system timer's next tick).
class DisplaySweepHost : public SweepHost {
public:
    DisplaySweepHost(DisplayImage *image, QueryState &query, SweepSpeed speed, SweepClock &clock);
    bool stopRequested() override { return m_query.AnimationStopRequested; }
    void gridReady() override;
    void lineSwept(int coordinate) override;
    void strokeStarted(int index) override;

    // Told of every stroke the animation begins (the window names it).
    std::function<void(int)> onStrokeStarted;

private:
    void pauseUntilNextTick();

    DisplayImage *m_image;
    QueryState &m_query;
    const qint64 m_tick;
    SweepClock &m_clock;
    const qint64 m_started;
};

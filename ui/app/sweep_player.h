#pragma once

#include "strokes/stroke_animation.h"
#include "strokes/stroke_sweep.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <optional>

class DisplayImage;

// The clock the animation's ticks are counted on; tests replace it to
// choose when a tick is due.
class SweepClock {
public:
    virtual ~SweepClock() = default;
    virtual qint64 nowNanoseconds() = 0;
};

class SystemSweepClock : public SweepClock {
public:
    SystemSweepClock() { m_started.start(); }
    qint64 nowNanoseconds() override { return m_started.nsecsElapsed(); }

private:
    QElapsedTimer m_started;
};

// Shows an animation on a display at the window's pace: the lines of one tick
// (StrokeSweep::sweepTick), one repaint, then a timer until the next tick of
// the pace's clock, counted from the animation's start. Nothing waits in
// between: the event loop runs as it always does, and stop() ends the
// animation before its next line.
class SweepPlayer : public QObject {
    Q_OBJECT
public:
    explicit SweepPlayer(QObject *parent = nullptr);

    // Shows sweep on display, whose picture it writes into; the first tick's
    // lines at once.
    void play(DisplayImage *display, StrokeSweep sweep, SweepSpeed speed);
    // Ends a running animation where it is.
    void stop();
    bool running() const { return m_sweep.has_value(); }
    // The lines of the next tick; the timer calls it when the tick is due.
    void tick();
    // The clock the ticks are counted on (tests pass their own).
    void setClock(SweepClock *clock) { m_clock = clock; }

signals:
    // Stroke `stroke` (from 0) is being written.
    void strokeStarted(int stroke);
    // The animation has ended, after its last line or stopped.
    void ended();

private:
    void end();

    std::optional<StrokeSweep> m_sweep;
    DisplayImage *m_display = nullptr;
    QSize m_pictureSize; // the sweep writes into a picture of this size only
    SweepSpeed m_speed = SweepSpeed::Normal;
    qint64 m_started = 0;
    QTimer m_timer;
    SystemSweepClock m_systemClock;
    SweepClock *m_clock = &m_systemClock;
};

#pragma once

#include <atomic>

// Ctrl+C (SIGINT) or a kill (SIGTERM) in the middle of a long write: while
// this lives, either only sets a flag, which the writer reads to start
// nothing new, finish the files in hand (no temporary left behind) and say
// what was written. The signals' default comes back when this goes.
class StopOnSignals {
public:
    StopOnSignals();
    ~StopOnSignals();
    StopOnSignals(const StopOnSignals &) = delete;
    StopOnSignals &operator=(const StopOnSignals &) = delete;

    // Set by the handler: a lock-free flag is all a signal handler may touch.
    static const std::atomic<bool> &requested();
};

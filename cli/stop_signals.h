#pragma once

#include <atomic>

// Ctrl+C (SIGINT) or a kill (SIGTERM) ends the program, but first removes
// the temporaries of the files being replaced (RemoveTemporariesNow), so
// none stays next to the user's file. Installed once, at the start.
void RemoveTemporariesOnSignals();

// In the middle of a long write: while this lives, either signal only sets a
// flag, which the writer reads to start nothing new, finish the files in
// hand (no temporary left behind) and say what was written. The behaviour
// above comes back when this goes.
class StopOnSignals {
public:
    StopOnSignals();
    ~StopOnSignals();
    StopOnSignals(const StopOnSignals &) = delete;
    StopOnSignals &operator=(const StopOnSignals &) = delete;

    // Set by the handler: a lock-free flag is all a signal handler may touch.
    static const std::atomic<bool> &requested();
};

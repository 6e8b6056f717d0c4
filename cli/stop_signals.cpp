#include "cli/stop_signals.h"

#include "output/temporary_files.h"

#include <csignal>

namespace {

std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void requestStop(int)
{
    stopRequested = true;
}

void removeTemporariesAndEnd(int signalNumber)
{
    RemoveTemporariesNow();
    // Ended by the signal itself, so that the caller sees how it ended.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void handleBoth(void (*handler)(int))
{
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
}

} // namespace

void RemoveTemporariesOnSignals()
{
    handleBoth(removeTemporariesAndEnd);
}

StopOnSignals::StopOnSignals()
{
    handleBoth(requestStop);
}

StopOnSignals::~StopOnSignals()
{
    handleBoth(removeTemporariesAndEnd);
}

const std::atomic<bool> &StopOnSignals::requested()
{
    return stopRequested;
}

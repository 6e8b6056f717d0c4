#include "output/temporary_files.h"

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// One per file being replaced at a time: an export's writer threads and the
// workers that write large pictures themselves, 256 each at most.
constexpr int Slots = 512;

enum SlotState : int { Free, Filling, Noted };

struct Slot {
    std::atomic<int> state{Free};
    int folder = -1;
    char name[TemporaryNameLength + 1] = {};
};
static_assert(std::atomic<int>::is_always_lock_free);

Slot temporaries[Slots];

} // namespace

int NoteTemporary(int folder, const char *name)
{
    if (std::strlen(name) > size_t(TemporaryNameLength))
        return -1;
    for (int i = 0; i < Slots; ++i) {
        int expected = Free;
        if (!temporaries[i].state.compare_exchange_strong(expected, Filling))
            continue;
        temporaries[i].folder = folder;
        std::strcpy(temporaries[i].name, name);
        temporaries[i].state.store(Noted);
        return i;
    }
    return -1;
}

void ForgetTemporary(int slot)
{
    if (slot >= 0)
        temporaries[slot].state.store(Free);
}

void RemoveTemporariesNow()
{
    for (Slot &slot : temporaries)
        if (slot.state.load() == Noted)
            ::unlinkat(slot.folder, slot.name, 0);
}

#pragma once

// The temporaries that replacements are being written into, kept where a
// signal handler may read them: a program stopped by Ctrl+C or a kill in the
// middle of a write removes them on the way out (RemoveTemporariesNow), so no
// hidden half-written file stays next to the user's.

// Notes the temporary `name` (at most TemporaryNameLength bytes) in the folder
// open as `folder`; the slot to forget it by, or -1 when all are taken (it is
// then only removed by its writer).
int NoteTemporary(int folder, const char *name);
void ForgetTemporary(int slot);

// Removes every temporary noted and not forgotten. Async-signal-safe: only
// atomics and unlinkat.
void RemoveTemporariesNow();

constexpr int TemporaryNameLength = 31;

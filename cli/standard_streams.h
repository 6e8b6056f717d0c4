#pragma once

#include <QIODevice>

// Standard input, output and error as the program found them. A stream that
// was closed when the program started gets /dev/null in its place, so that no
// file the program opens takes its number (a picture would otherwise receive
// what is printed), and is remembered as closed.
void GuardStandardStreams();

// Whether standard input was closed when the program started.
bool StandardInputClosed();

// The device behind Out(): every write goes straight to the output, and the
// system's error number of the first that fails is kept (EBADF for an output
// that was closed), as coreutils check theirs.
QIODevice &StandardOutputDevice();

// The exit status to end with once the verb is done: the verb's own, or, when
// what it printed could not all be written ("write error: no space left on
// device" on stderr), a failure.
int CheckedExitStatus(int verbStatus);

#pragma once

// Whether the machine has a sound output at all. Qt's sound back end warns
// when it finds no sound server; on a machine without sound that is
// expected, and the players say so themselves, once.
bool HaveAudioOutput();

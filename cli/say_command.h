#pragma once

#include <QStringList>

// qinghe-cli say TEXT -o FILE.wav: what the window's ▶ says, as a WAVE file;
// --list-missing: the supported characters whose reading has no recording.
int RunSayCommand(const QStringList &arguments);

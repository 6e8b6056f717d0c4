#pragma once

#include <QStringList>

// qinghe-cli dictation LESSON -o FILE.pdf|DIR: the 看拼音写汉字 sheet of a
// lesson of the learning record, with its answer pages.
int RunDictationCommand(const QStringList &arguments);

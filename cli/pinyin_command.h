#pragma once

#include <QStringList>

// qinghe-cli pinyin TEXT: the text's pinyin in context, one syllable per character.
int RunPinyinCommand(const QStringList &arguments);

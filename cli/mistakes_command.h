#pragma once

#include <QStringList>

// qinghe-cli mistakes LEARNER -o DIR|FILE.pdf: the 错字本, a copybook of the
// characters the learner missed most, with the pinyin band and the order row.
int RunMistakesCommand(const QStringList &arguments);

#pragma once

#include <QStringList>

// qinghe-cli letters TEXT -o DIR-or-FILE.pdf: the letter or digit copybook.
int RunLettersCommand(const QStringList &arguments);

#pragma once

#include <QStringList>

// qinghe-cli cards TEXT -o DIR|FILE.pdf: 生字卡, the character cards of a
// text, as pictures in a folder or one PDF.
int RunCardsCommand(const QStringList &arguments);

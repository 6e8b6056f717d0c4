#pragma once

#include <QStringList>

// qinghe-cli copybook TEXT -o DIR|FILE.pdf: the Chinese copybook's pages as
// pictures in a folder, or the whole copybook as one vector PDF.
int RunCopybookCommand(const QStringList &arguments);

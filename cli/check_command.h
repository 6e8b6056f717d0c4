#pragma once

#include <QStringList>

// qinghe-cli check CHAR: checks drawn strokes as the window's writing practice does.
int RunCheckCommand(const QStringList &arguments);

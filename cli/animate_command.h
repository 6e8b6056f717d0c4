#pragma once

#include <QStringList>

// qinghe-cli animate CHAR -o FILE.gif: the window's animation or stroke-by-stroke display as an animated GIF.
int RunAnimateCommand(const QStringList &arguments);

#pragma once

#include <QStringList>

// qinghe-cli info TEXT: stroke count, piece count and sweep digits per character.
int RunInfoCommand(const QStringList &arguments);

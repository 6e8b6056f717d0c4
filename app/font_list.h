#pragma once

#include <QStringList>

// The choices of the copybook's font list: "楷体（默认）" (our own stroke
// font) first, then every installed family that writes Simplified Chinese,
// without the vertical "@" families.
QStringList ChineseFontChoices();

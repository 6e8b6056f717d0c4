#pragma once

#include "app/embedded_data.h"
#include "strokes/stroke_fonts.h"

#include <QTextStream>
#include <optional>

// Exit statuses shared by every verb.
enum ExitStatus { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

// The command line never needs a screen: unless the caller chose a platform
// plugin, the offscreen one is used, so it runs the same on a server.
void ChooseHeadlessPlatform();

QTextStream &Out();
QTextStream &Err();

// The embedded tables and fonts, or a message on stderr when they are damaged.
struct LoadedData {
    EmbeddedData data;
    StrokeFontSet fonts;
};
std::optional<LoadedData> LoadDataOrReport();

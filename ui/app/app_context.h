#pragma once

#include "embedded/embedded_data.h"
#include "strokes/glyph_model.h"
#include "strokes/stroke_fonts.h"

// What the window program loads once at start-up and every window reads.
struct AppContext {
    EmbeddedData data;
    StrokeFontSet fonts;
    ScreenScale scale;
    QString WorkFolder;
};

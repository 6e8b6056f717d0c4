#pragma once

#include "embedded/embedded_data.h"
#include "strokes/glyph_model.h"
#include "strokes/stroke_fonts.h"

class PracticeLog;

// What the window program loads once at start-up and every window reads.
struct AppContext {
    EmbeddedData data;
    StrokeFontSet fonts;
    ScreenScale scale;
    QString WorkFolder;
    // Told of every practice session while a learner is chosen (ui/learning).
    PracticeLog *practiceLog = nullptr;
};

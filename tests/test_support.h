#pragma once

#include "embedded/embedded_data.h"
#include "strokes/stroke_fonts.h"

// The embedded tables and fonts, loaded once per test program.
const EmbeddedData &TestData();
const StrokeFontSet &TestFonts();

#pragma once

#include "app/embedded_data.h"
#include "strokes/stroke_fonts.h"

#include <optional>

// Everything a front end loads once: the tables and the fonts of this thread.
struct ProgramData {
    EmbeddedData data;
    StrokeFontSet fonts;
};

// nullopt, with the reason naming the resource at fault, when anything is missing or damaged.
std::optional<ProgramData> LoadProgramData(QString *error);

// Its second half, for resources read elsewhere (the window program reads
// them on a second thread): this thread's fonts, checked to cover every
// supported character.
std::optional<ProgramData> MakeProgramData(EmbeddedData data, QString *error);

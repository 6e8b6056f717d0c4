#pragma once

#include "embedded/embedded_data.h"
#include "strokes/stroke_fonts.h"

#include <optional>

// Everything a front end loads once: the tables and the fonts of this thread.
struct ProgramData {
    EmbeddedData data;
    StrokeFontSet fonts;
};

// nullopt, with the reason naming the resource at fault, when anything is missing or damaged.
std::optional<ProgramData> LoadProgramData(QString *error);

// Its two halves, for a caller that reads the resources on another thread
// (the window program): the program's tables and font bytes, checked, on any
// thread; then the fonts of the thread that draws, checked to cover every
// supported character.
std::optional<EmbeddedData> ReadProgramResources(QString *error);
std::optional<ProgramData> MakeProgramData(EmbeddedData data, QString *error);

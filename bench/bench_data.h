#pragma once

#include "programdata/program_data.h"

#include <cstdio>
#include <cstdlib>

// The embedded tables and fonts for a benchmark; a damaged build ends it at once.
inline ProgramData LoadProgramDataOrExit()
{
    QString error;
    std::optional<ProgramData> loaded = LoadProgramData(&error);
    if (!loaded) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
    return std::move(*loaded);
}

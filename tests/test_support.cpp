#include "tests/test_support.h"

#include "embedded/program_data.h"

#include <QtTest>

namespace {

const ProgramData &loaded()
{
    static const ProgramData data = [] {
        QString error;
        std::optional<ProgramData> loaded = LoadProgramData(&error);
        if (!loaded)
            qFatal("embedded data: %s", qPrintable(error));
        return std::move(*loaded);
    }();
    return data;
}

} // namespace

const EmbeddedData &TestData()
{
    return loaded().data;
}

const StrokeFontSet &TestFonts()
{
    return loaded().fonts;
}

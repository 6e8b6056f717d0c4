#include "tests/test_support.h"

#include <QtTest>

const EmbeddedData &TestData()
{
    static const EmbeddedData data = [] {
        QString error;
        std::optional<EmbeddedData> loaded = LoadTextResources(QStringLiteral("kt6763"), &error);
        if (!loaded)
            qFatal("embedded data: %s", qPrintable(error));
        return *loaded;
    }();
    return data;
}

const StrokeFontSet &TestFonts()
{
    static const StrokeFontSet fonts = [] {
        QString error;
        std::optional<StrokeFontSet> set = StrokeFontSet::create(TestData().fonts, &error);
        if (!set)
            qFatal("fonts: %s", qPrintable(error));
        return *set;
    }();
    return fonts;
}

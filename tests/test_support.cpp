#include "tests/test_support.h"

#include "programdata/program_data.h"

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

AppContext TestContext()
{
    return AppContext{TestData(), TestFonts(), At96, QString()};
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int PdfPageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(pdf).count(page));
}

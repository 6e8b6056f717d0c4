#include "copybook/copybook_pages.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include <QCryptographicHash>
#include <QtTest>

// The copybook pages exactly as they were before the copybook learned its
// optional bands and rows: with every option off, a teacher's reprinted sheets
// must not move by a pixel. Each case is a page picture as "保存" draws it,
// hashed over its pixels as straight RGBA bytes, the pixels of the png or bmp
// file (the hashes were taken from the files the command line wrote before).
// QINGHE_PRINT_PAGE_HASHES=1 prints the hashes the pages have now.

namespace {

struct UnchangedCase {
    const char *name;
    QString text;
    int rows;
    int tracing;
    FrameKind frameKind;
    FrameLineStyle lineStyle;
    bool model;
    bool pageNumbers;
    bool doubleSided;
    int page;
    PictureType type;
    Resolution resolution;
    const char *sha256;
};

const QString Lesson = QStringLiteral("上下口耳目手足站坐");

const QList<UnchangedCase> &cases()
{
    static const QList<UnchangedCase> table = {
        {"sample 田 first page 96", CopybookSampleText, 3, 1, FrameKind::FieldGrid,
         FrameLineStyle::SolidOuterDashedInner, true, true, false, 1, PictureType::Bmp, Resolution::Dpi96,
         "aac64bfc71dcc9e55e0ddad2519d147a41d2327a139ea569b2717106199fbcb0"},
        {"sample 田 last page 96", CopybookSampleText, 3, 1, FrameKind::FieldGrid,
         FrameLineStyle::SolidOuterDashedInner, true, true, false, 7, PictureType::Png, Resolution::Dpi96,
         "b2059df073bcbcde38c034bb2b066af52a490cdc3b654d403070c0f8b969c810"},
        {"sample 米 two rows page 2 300", CopybookSampleText, 2, 1, FrameKind::RiceGrid,
         FrameLineStyle::SolidOuterDashedInner, true, true, false, 2, PictureType::Bmp, Resolution::Dpi300,
         "5c324ae22719315c093fff829929f4fe259499e36b6c200bf5d383cee3d3111d"},
        {"lesson 田 four rows continued page 2 96", Lesson, 4, 2, FrameKind::FieldGrid, FrameLineStyle::AllSolid, true,
         true, true, 2, PictureType::Png, Resolution::Dpi96,
         "8d840cd3d5464030328130ec96321e8c6e482e7a618203c438a305306108ab26"},
        {"lesson 米 dashed whole page per character page 3 96", Lesson, 15, 15, FrameKind::RiceGrid,
         FrameLineStyle::AllDashed, true, true, true, 3, PictureType::Bmp, Resolution::Dpi96,
         "ea2d46c723896cfea1aeb547ba23216b54b94629c247bec70ec276698bcb4fbf"},
        {"one character no model no number 300", QStringLiteral("永"), 1, 0, FrameKind::FieldGrid,
         FrameLineStyle::AllSolid, false, false, false, 1, PictureType::Bmp, Resolution::Dpi300,
         "f42d5fc45b92ad86c15f3b8c3c8fd94604378bcab9d0b09557094b8728980584"},
        {"lesson no grid five rows page 2 300", Lesson, 5, 3, FrameKind::None, FrameLineStyle::SolidOuterDashedInner,
         true, true, false, 2, PictureType::Png, Resolution::Dpi300,
         "33121a721d9e35c3da695adea245e049e5e1784c7775f3455bd554ec538d7125"},
    };
    return table;
}

QByteArray pixelHash(const QImage &picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < rgba.height(); ++y)
        hash.addData(QByteArrayView(rgba.constScanLine(y), rgba.width() * 4));
    return hash.result().toHex();
}

} // namespace

class TestCopybookUnchanged : public QObject {
    Q_OBJECT
private slots:
    void pagesWithEveryOptionOffAreAsBefore_data();
    void pagesWithEveryOptionOffAreAsBefore();
};

void TestCopybookUnchanged::pagesWithEveryOptionOffAreAsBefore_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << i;
}

void TestCopybookUnchanged::pagesWithEveryOptionOffAreAsBefore()
{
    QFETCH(int, index);
    const UnchangedCase &c = cases()[index];
    CopybookSettings settings;
    settings.text = c.text;
    settings.rowsPerCharacter = c.rows;
    settings.tracingRows = c.tracing;
    settings.frameKind = c.frameKind;
    settings.frameLineStyle = c.lineStyle;
    settings.model = c.model;
    settings.pageNumbers = c.pageNumbers;
    settings.doubleSided = c.doubleSided;
    QString error;
    const QImage picture =
        RenderPagePicture(TestFonts(), CopybookPageDrawer(settings), c.page, c.type, c.resolution, &error);
    QVERIFY2(!picture.isNull(), qPrintable(error));
    const QByteArray hash = pixelHash(picture);
    if (qEnvironmentVariableIsSet("QINGHE_PRINT_PAGE_HASHES"))
        qInfo("%s: %s", c.name, hash.constData());
    QCOMPARE(hash, QByteArray(c.sha256));
}

QINGHE_TEST(test_copybook_unchanged, TestCopybookUnchanged, TestApplication::Widgets)
#include "test_copybook_unchanged.moc"

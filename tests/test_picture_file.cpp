#include "export/animation_frames.h"
#include "output/checked_write.h"
#include "export/export_engine.h"
#include "base/file_error.h"
#include "output/file_writers.h"
#include "output/gif_writer.h"
#include "output/jpeg_encoder.h"
#include "output/picture_file.h"
#include "output/picture_memory.h"
#include "output/png_encoder.h"
#include "export/stroke_picture.h"
#include "tests/fault_injection.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {


PictureRequest request(PictureType type, Resolution resolution)
{
    return PictureRequest{StrokeChartSettings{}, type, resolution, At96};
}


// The horizontal density each format records, in dots per inch.
double recordedDpi(const QByteArray &bytes, PictureType type)
{
    switch (type) {
    case PictureType::Png: {
        const qsizetype at = bytes.indexOf("pHYs");
        const quint32 perMetre = qFromBigEndian<quint32>(bytes.constData() + at + 4);
        return bytes.at(at + 12) == 1 ? perMetre * 0.0254 : 0;
    }
    case PictureType::Jpg: {
        const qsizetype at = bytes.indexOf("JFIF");
        return bytes.at(at + 7) == 1 ? qFromBigEndian<quint16>(bytes.constData() + at + 8) : 0;
    }
    case PictureType::Bmp: return qFromLittleEndian<qint32>(bytes.constData() + 38) * 0.0254;
    }
    return 0;
}

// The first `count` supported characters from `from` on, one per entry.
QStringList someCharacters(int from, int count)
{
    QStringList characters;
    for (QChar ch : TestData().tables.supportedCharacters.mid(from, count))
        characters << QString(ch);
    return characters;
}

// Every file of the folder by name, with its bytes.
QMap<QString, QByteArray> folderFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, FileBytes(QDir(folder).filePath(name)));
    return files;
}

ExportEngine::Result exportInto(const QString &folder, const QStringList &characters, const PictureRequest &request,
                                int threads)
{
    ExportEngine engine(TestData().fonts, characters, folder, ExportNaming::Unicode, request, threads);
    engine.start();
    return engine.wait();
}

// A picture written by the program's png writer and by Qt's, each read back
// (null where a writer refused it).
struct PngReadBack {
    QImage ours;
    QImage qts;
};

PngReadBack PngByBothWriters(const QImage &picture)
{
    QBuffer ours;
    ours.open(QIODevice::WriteOnly);
    QString error;
    if (!WritePng(picture, ours, &error))
        return {};
    QBuffer qts;
    qts.open(QIODevice::WriteOnly);
    QImageWriter(&qts, "png").write(picture);
    return {QImage::fromData(ours.data(), "png"), QImage::fromData(qts.data(), "png")};
}

} // namespace

class TestPictureFile : public QObject {
    Q_OBJECT
private slots:
    void workedExampleSizes_data()
    {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("5 strokes 96") << QStringLiteral("他") << 0 << QSize(484, 105);
        QTest::newRow("5 strokes 300") << QStringLiteral("他") << 1 << QSize(1512, 329);
        QTest::newRow("5 strokes 600") << QStringLiteral("他") << 2 << QSize(3025, 658);
        QTest::newRow("9 strokes 96") << QStringLiteral("是") << 0 << QSize(768, 200);
        QTest::newRow("9 strokes 300") << QStringLiteral("是") << 1 << QSize(2400, 625);
        QTest::newRow("9 strokes 600") << QStringLiteral("是") << 2 << QSize(4800, 1250);
    }
    void workedExampleSizes()
    {
        QFETCH(QString, ch);
        QFETCH(int, resolution);
        QFETCH(QSize, pixels);
        QString error;
        const QImage picture =
            RenderStrokePicture(TestFonts(), ch, request(PictureType::Jpg, Resolution(resolution)), &error);
        QCOMPARE(picture.size(), pixels);
    }

    void pointsToPixelsTruncateInExtendedPrecision()
    {
        QCOMPARE(PicturePixels(108, Resolution::Dpi300), 449);
        QCOMPARE(PicturePixels(108, Resolution::Dpi600), 899);
        QCOMPARE(PicturePixels(72, Resolution::Dpi96), 96);
        QCOMPARE(PicturePixels(72, Resolution::Dpi300), 300);
        QCOMPARE(PicturePixels(72, Resolution::Dpi600), 600);
    }

    void oneRowOrSeveral()
    {
        const ChartMetrics m = ChartMetricsFor({}, At96);
        const StrokePictureSize eight = StrokePictureSizeFor(m, 8, Resolution::Dpi96, At96);
        const StrokePictureSize nine = StrokePictureSizeFor(m, 9, Resolution::Dpi96, At96);
        QCOMPARE(nine.widthPoints, eight.widthPoints); // as wide as cols cells
        QCOMPARE(nine.heightPoints, eight.heightPoints + m.vstep());
    }

    void densityBackgroundAndFormat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("bmp 96") << 0 << 0 << QByteArray("BM");
        QTest::newRow("bmp 600") << 0 << 2 << QByteArray("BM");
        QTest::newRow("jpg 300") << 1 << 1 << QByteArray("\xFF\xD8");
        QTest::newRow("jpg 600") << 1 << 2 << QByteArray("\xFF\xD8");
        QTest::newRow("png 96") << 2 << 0 << QByteArray("\x89PNG");
        QTest::newRow("png 300") << 2 << 1 << QByteArray("\x89PNG");
    }
    void densityBackgroundAndFormat()
    {
        QFETCH(int, type);
        QFETCH(int, resolution);
        QFETCH(QByteArray, magic);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("中") + PictureExtension(PictureType(type)));
        QString error;
        QVERIFY2(SaveStrokeChartPicture(TestFonts(), QStringLiteral("中"), path,
                                        request(PictureType(type), Resolution(resolution)), &error),
                 qPrintable(error));
        const QByteArray bytes = FileBytes(path);
        QVERIFY(bytes.startsWith(magic));
        QCOMPARE(qRound(recordedDpi(bytes, PictureType(type))), DotsPerInch(Resolution(resolution)));

        const QImage read(path);
        QVERIFY(!read.isNull());
        if (PictureType(type) == PictureType::Png)
            QCOMPARE(read.pixel(1, 1), 0x00000000u); // nothing drawn there: fully transparent
        else
            QCOMPARE(read.pixel(1, 1) | 0x0F0F0F, 0xFFFFFFFFu);       // white (jpeg may be off by a little)
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).size() == 1); // no temporary left behind
    }

    // A png stores exactly what Qt's own writer stores: the same pixels,
    // edges half covered included, in any size (a first row, an odd width),
    // and pictures drawn in another format too.
    void pngKeepsEveryPixel_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("format");
        QTest::newRow("chart 96") << QStringLiteral("中") << 0 << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("chart 300, many strokes")
            << QStringLiteral("罐") << 1 << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("straight alpha") << QStringLiteral("永") << 0 << int(QImage::Format_ARGB32);
    }
    void pngKeepsEveryPixel()
    {
        QFETCH(QString, character);
        QFETCH(int, resolution);
        QFETCH(int, format);
        QString error;
        const QImage drawn =
            RenderStrokePicture(TestFonts(), character, request(PictureType::Png, Resolution(resolution)), &error);
        QVERIFY2(!drawn.isNull(), qPrintable(error));
        const QImage picture = drawn.convertToFormat(QImage::Format(format));

        const PngReadBack both = PngByBothWriters(picture);
        const QImage &read = both.ours;
        QVERIFY(!read.isNull());
        QCOMPARE(read.size(), picture.size());
        QCOMPARE(read.dotsPerMeterX(), picture.dotsPerMeterX());
        QCOMPARE(read.dotsPerMeterY(), picture.dotsPerMeterY());
        QVERIFY(read.hasAlphaChannel());
        QVERIFY(!both.qts.isNull());
        const QImage expected = both.qts.convertToFormat(QImage::Format_ARGB32);
        QVERIFY(read.convertToFormat(QImage::Format_ARGB32) == expected);
        // Partly covered pixels are there to be compared: the edges of strokes.
        bool partlyCovered = false;
        for (int y = 0; y < expected.height() && !partlyCovered; ++y)
            for (int x = 0; x < expected.width() && !partlyCovered; ++x)
                partlyCovered = qAlpha(expected.pixel(x, y)) % 255 != 0;
        QVERIFY(partlyCovered);
    }

    // Every premultiplied value of every alpha, in each colour channel in
    // turn, read back as Qt's own png writer stores it: the png writer makes
    // colours straight by a table, not by Qt's conversion row by row.
    void pngKeepsEveryPremultipliedColour()
    {
        QImage picture(256, 3 * 256, QImage::Format_ARGB32_Premultiplied);
        for (int channel = 0; channel < 3; ++channel)
            for (int alpha = 0; alpha < 256; ++alpha)
                for (int x = 0; x < 256; ++x) {
                    const int value = std::min(x, alpha);
                    const int other = alpha / 3;
                    picture.setPixel(x, channel * 256 + alpha,
                                     qRgba(channel == 0 ? value : other, channel == 1 ? value : other,
                                           channel == 2 ? value : other, alpha));
                }
        const PngReadBack both = PngByBothWriters(picture);
        QVERIFY(!both.ours.isNull() && !both.qts.isNull());
        QVERIFY(both.ours.convertToFormat(QImage::Format_RGBA8888)
                == both.qts.convertToFormat(QImage::Format_RGBA8888));
    }

    // The jpg writer hands libjpeg the 32-bit rows themselves: the file must
    // be byte for byte what Qt's writer makes of the same picture, the
    // density (in inches, or in centimetres where those are whole) included.
    void jpegIsQtsOwnBytes_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("dotsPerMeter"); // 0: the resolution's own
        QTest::newRow("chart 300") << QStringLiteral("罐") << 1 << int(QImage::Format_ARGB32_Premultiplied) << 0;
        QTest::newRow("chart 96, RGB32") << QStringLiteral("中") << 0 << int(QImage::Format_RGB32) << 0;
        QTest::newRow("ARGB32, 30 per cm") << QStringLiteral("永") << 0 << int(QImage::Format_ARGB32) << 3000;
        QTest::newRow("24-bit, through Qt") << QStringLiteral("永") << 0 << int(QImage::Format_RGB888) << 0;
    }
    void jpegIsQtsOwnBytes()
    {
        QFETCH(QString, character);
        QFETCH(int, resolution);
        QFETCH(int, format);
        QFETCH(int, dotsPerMeter);
        QString error;
        const QImage drawn =
            RenderStrokePicture(TestFonts(), character, request(PictureType::Jpg, Resolution(resolution)), &error);
        QVERIFY2(!drawn.isNull(), qPrintable(error));
        QImage picture = drawn.convertToFormat(QImage::Format(format));
        if (dotsPerMeter) {
            picture.setDotsPerMeterX(dotsPerMeter);
            picture.setDotsPerMeterY(dotsPerMeter);
        }
        QBuffer ours;
        ours.open(QIODevice::WriteOnly);
        QVERIFY2(WriteJpeg(picture, ours, &error), qPrintable(error));
        QBuffer qts;
        qts.open(QIODevice::WriteOnly);
        QVERIFY(QImageWriter(&qts, "jpeg").write(picture));
        QVERIFY(ours.data().size() > 1000);
        QVERIFY(ours.data() == qts.data());
    }

    // A device that takes only part of the file makes the write fail with no
    // reason of its own: the device's error is the one to tell.
    void writeThatIsCutOffFails_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("jpg") << int(PictureType::Jpg);
        QTest::newRow("png") << int(PictureType::Png);
    }
    void writeThatIsCutOffFails()
    {
        QFETCH(int, type);
        QString error;
        const QImage picture = RenderStrokePicture(TestFonts(), QStringLiteral("中"),
                                                   request(PictureType(type), Resolution::Dpi96), &error);
        struct Limited : QBuffer {
            using QBuffer::QBuffer;
            qint64 writeData(const char *data, qint64 size) override
            {
                return pos() >= 100 ? -1 : QBuffer::writeData(data, std::min<qint64>(size, 100 - pos()));
            }
        } limited;
        limited.open(QIODevice::WriteOnly);
        error = QStringLiteral("unchanged");
        const bool written = PictureType(type) == PictureType::Jpg ? WriteJpeg(picture, limited, &error)
                                                                   : WritePng(picture, limited, &error);
        QVERIFY(!written);
        QVERIFY(error.isEmpty());
    }

    void extensionRule_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("written");
        QTest::newRow("replaced") << "/p/name.jpg" << 2 << "/p/name.png";
        QTest::newRow("added") << "/p/name" << 1 << "/p/name.jpg";
        QTest::newRow("dotted folder kept") << "/p/a.jpg/name" << 1 << "/p/a.jpg/name.jpg";
        QTest::newRow("only the last extension") << "/p/x.tar.gz" << 0 << "/p/x.tar.bmp";
        QTest::newRow("same extension") << "/p/name.png" << 2 << "/p/name.png";
    }
    void extensionRule()
    {
        QFETCH(QString, chosen);
        QFETCH(int, type);
        QFETCH(QString, written);
        QCOMPARE(WithPictureExtension(chosen, PictureType(type)), written);
    }

    void failedWriteIsReportedAndChangesNothing()
    {
        QTemporaryDir dir;
        // A folder stands where the picture should go: the write must fail,
        // say why, and leave the folder as it was.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("中.jpg")));
        QString error;
        QVERIFY(!SaveStrokeChartPicture(TestFonts(), QStringLiteral("中"), dir.filePath(QStringLiteral("中.jpg")),
                                        request(PictureType::Jpg, Resolution::Dpi96), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("中.jpg")});

        QCOMPARE(error, QStringLiteral("这是一个文件夹，不是文件"));

        QVERIFY(!SaveStrokeChartPicture(TestFonts(), QStringLiteral("中"),
                                        dir.filePath(QStringLiteral("missing/中.jpg")),
                                        request(PictureType::Jpg, Resolution::Dpi96), &error));
        QCOMPARE(error, QStringLiteral("文件夹不存在"));
    }

    // Reasons come from the file itself, in the words of the front end.
    void fileErrorsInPlainWords_data()
    {
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("disk full") << ENOSPC << "磁盘空间不足"
                                   << "no space left on device";
        QTest::newRow("no folder") << ENOENT << "文件夹不存在"
                                   << "no such folder";
        QTest::newRow("permission") << EACCES << "没有写入权限"
                                    << "permission denied";
        QTest::newRow("read-only") << EROFS << "只读文件系统"
                                   << "read-only file system";
        QTest::newRow("too large") << EFBIG << "文件太大，超出了允许的大小"
                                   << "file too large";
    }

    void fileErrorsInPlainWords()
    {
        QFETCH(int, errorNumber);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        QCOMPARE(FileErrorReason(errorNumber, MessageLanguage::Chinese), chinese);
        QCOMPARE(FileErrorReason(errorNumber, MessageLanguage::English), english);
        // A rarer one still names the system's words and its number.
        QVERIFY(FileErrorReason(EXDEV, MessageLanguage::English).contains(QStringLiteral("(errno %1)").arg(EXDEV)));
    }

    // A folder the user may not write into, tried as an ordinary user.
    void permissionDeniedIsSaid()
    {
        QTemporaryDir dir;
        QVERIFY(OrdinaryUser::give(dir.path()));
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        QString error;
        {
            const OrdinaryUser user;
            QVERIFY(!SaveStrokeChartPicture(TestFonts(), QStringLiteral("一"), dir.filePath(QStringLiteral("一.png")),
                                            request(PictureType::Png, Resolution::Dpi96), &error));
        }
        QCOMPARE(error, QStringLiteral("没有写入权限"));
        QCOMPARE(EveryEntry(dir.path()), QStringList());
    }

    // A name not yet taken: the file is named only once all of it is there,
    // with the permissions any new file gets; one cut off by the file system
    // leaves nothing; a name taken while the file was written is replaced.
    void aNewFileIsNamedOnlyWhenComplete()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new"));
        QString error;
        QStringList seenWhileWriting{QStringLiteral("not looked")};
        QVERIFY2(WriteFileChecked(
                     path,
                     [&](QIODevice &device, QString *) {
                         seenWhileWriting = EveryEntry(dir.path());
                         return device.write("content") == 7;
                     },
                     &error),
                 qPrintable(error));
        QCOMPARE(seenWhileWriting, QStringList());
        QCOMPARE(FileBytes(path), QByteArray("content"));
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat written {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &written), 0);
        QCOMPARE(written.st_mode & 0777, 0666 & ~mask);

        {
            const FileSizeLimit limit(4096);
            QVERIFY(!WriteFileChecked(
                dir.filePath(QStringLiteral("cut off")),
                [](QIODevice &device, QString *) { return device.write(QByteArray(10000, 'x')) == 10000; }, &error));
        }
        QCOMPARE(error, QStringLiteral("文件太大，超出了允许的大小"));
        QCOMPARE(EveryEntry(dir.path()), QStringList{QStringLiteral("new")});

        const QString raced = dir.filePath(QStringLiteral("raced"));
        bool first = true;
        QVERIFY2(WriteFileChecked(
                     raced,
                     [&](QIODevice &device, QString *) {
                         if (std::exchange(first, false)) {
                             QFile other(raced);
                             other.open(QIODevice::WriteOnly);
                             other.write("another program's");
                         }
                         return device.write("ours") == 4;
                     },
                     &error),
                 qPrintable(error));
        QCOMPARE(FileBytes(raced), QByteArray("ours"));
        QCOMPARE(EveryEntry(dir.path()), (QStringList{QStringLiteral("new"), QStringLiteral("raced")}));
    }

    // An existing file is replaced whole, keeping its permissions, and the
    // temporary it was written into is gone.
    void aReplacedFileKeepsItsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        const QByteArray name = QFile::encodeName(path);
        QCOMPARE(::chmod(name.constData(), 04640), 0);
        QString error;
        QStringList seenWhileWriting;
        QVERIFY2(WriteFileChecked(
                     path,
                     [&](QIODevice &device, QString *) {
                         seenWhileWriting = EveryEntry(dir.path());
                         return device.write("new") == 3;
                     },
                     &error),
                 qPrintable(error));
        QCOMPARE(seenWhileWriting.size(), 2); // the old file and the hidden temporary beside it
        QCOMPARE(FileBytes(path), QByteArray("new"));
        struct stat replaced {};
        QCOMPARE(::stat(name.constData(), &replaced), 0);
        QCOMPARE(replaced.st_mode & 07777, mode_t(0640)); // the set-id bit is not passed on
        QCOMPARE(EveryEntry(dir.path()), QStringList{QStringLiteral("kept")});
    }

    // A writer whose device fails part-way gets the file's reason, not the
    // encoder's, and the old file stays.
    void aBodyCutOffByTheFileKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        QString error;
        {
            const FileSizeLimit limit(4096);
            QVERIFY(!WriteFileChecked(
                path,
                [](QIODevice &device, QString *bodyError) {
                    // Small writes sit in the buffer: only the final flush finds the fault.
                    for (int i = 0; i < 1000; ++i)
                        device.write("0123456789");
                    *bodyError = QStringLiteral("the encoder's own words");
                    return true;
                },
                &error));
        }
        QCOMPARE(error, QStringLiteral("文件太大，超出了允许的大小"));
        QCOMPARE(FileBytes(path), QByteArray("old"));
        QCOMPARE(EveryEntry(dir.path()), QStringList{QStringLiteral("kept")});
    }

    // Only a regular file is ever replaced: whatever else stands at the name
    // stays as it was, and the reason says what is wrong.
    void aTargetThatIsNoRegularFileIsRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        const QString special = QStringLiteral("这不是普通文件（是设备、管道或套接字），不能覆盖");
        QTest::newRow("fifo") << int(SpecialFile::Fifo) << special;
        QTest::newRow("device") << int(SpecialFile::Device) << special;
        QTest::newRow("socket") << int(SpecialFile::Socket) << special;
        QTest::newRow("folder") << int(SpecialFile::Folder) << QStringLiteral("这是一个文件夹，不是文件");
    }

    void aTargetThatIsNoRegularFileIsRefused()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.png"));
        if (!MakeSpecialFile(SpecialFile(kind), path))
            QSKIP("this process may not make such a file");
        const mode_t before = FileTypeAt(path);
        QString error;
        QVERIFY(!SaveStrokeChartPicture(TestFonts(), QStringLiteral("一"), path,
                                        request(PictureType::Png, Resolution::Dpi96), &error));
        QCOMPARE(error, reason);
        QCOMPARE(FileTypeAt(path), before);
        QCOMPARE(EveryEntry(dir.path()), QStringList{QStringLiteral("chart.png")});
    }

    // Another user's link in a sticky shared folder (/tmp) must not choose
    // which of the user's files is replaced; the user's own link still works.
    void aLinkPlantedInASharedFolderIsNotFollowed()
    {
        QTemporaryDir shared;
        QTemporaryDir home;
        const QString diary = home.filePath(QStringLiteral("diary.txt"));
        QFile file(diary);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("private") == 7);
        file.close();
        const PlantedLink planted(shared.path(), QStringLiteral("chart.jpg"), diary);
        if (!planted.valid())
            QSKIP("needs root to give a link to another user");
        QString error;
        QVERIFY(!SaveStrokeChartPicture(TestFonts(), QStringLiteral("一"), planted.path(),
                                        request(PictureType::Jpg, Resolution::Dpi96), &error));
        QCOMPARE(error, QStringLiteral("这是别的用户放在共享文件夹里的链接，为了安全不写入"));
        QCOMPARE(FileBytes(diary), QByteArray("private"));
        QCOMPARE(FileTypeAt(planted.path()), mode_t(S_IFLNK));

        const QString own = shared.filePath(QStringLiteral("own.jpg"));
        const QString picture = home.filePath(QStringLiteral("own.jpg"));
        QVERIFY(QFile::copy(diary, picture));
        QVERIFY(QFile::link(picture, own));
        QVERIFY2(SaveStrokeChartPicture(TestFonts(), QStringLiteral("一"), own,
                                        request(PictureType::Jpg, Resolution::Dpi96), &error),
                 qPrintable(error));
        QCOMPARE(FileTypeAt(own), mode_t(S_IFLNK));
        QVERIFY(FileBytes(picture).startsWith("\xFF\xD8")); // replaced through the link by a JPEG
    }

    // A link planted as a folder anywhere on the way is refused and named;
    // the same path through a link of the user's own is written.
    void aLinkPlantedOnTheWayIsNotFollowed_data()
    {
        QTest::addColumn<QString>("below"); // the path under the link
        QTest::newRow("the file's folder") << "中.jpg";
        QTest::newRow("a folder further up") << "sub/中.jpg";
        QTest::newRow("down and up again") << "sub/../中.jpg";
    }

    void aLinkPlantedOnTheWayIsNotFollowed()
    {
        QFETCH(QString, below);
        QTemporaryDir shared;
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("dir/sub")));
        const QString victim = home.filePath(QStringLiteral("dir"));
        const PlantedLink planted(shared.path(), QStringLiteral("qh_dir"), victim);
        if (!planted.valid())
            QSKIP("needs root to give a link to another user");
        const WriteBody body = [](QIODevice &device, QString *) { return device.write("ours") == 4; };
        QString error;
        QVERIFY(!WriteFileChecked(planted.path() + QLatin1Char('/') + below, body, &error));
        QCOMPARE(error, planted.path() + QStringLiteral(" 是别的用户放在共享文件夹里的链接，为了安全不写入"));
        QCOMPARE(EveryEntry(victim), QStringList{QStringLiteral("sub")});
        QCOMPARE(EveryEntry(victim + QStringLiteral("/sub")), QStringList());

        const QString own = shared.filePath(QStringLiteral("own_dir"));
        QVERIFY(QFile::link(victim, own));
        QVERIFY2(WriteFileChecked(own + QLatin1Char('/') + below, body, &error), qPrintable(error));
        QCOMPARE(FileBytes(QDir::cleanPath(victim + QLatin1Char('/') + below)), QByteArray("ours"));
    }

    // What appears at a free name while its file is written is checked again
    // as the name was at first: a link another user plants there is not
    // followed, a pipe or a folder is not replaced, and each stays as it was.
    void whatAppearsWhileWritingIsCheckedAgain_data()
    {
        QTest::addColumn<int>("kind"); // a SpecialFile, or a planted link (-1)
        QTest::addColumn<QString>("reason");
        QTest::newRow("planted link") << -1 << "这是别的用户放在共享文件夹里的链接，为了安全不写入";
        QTest::newRow("fifo") << int(SpecialFile::Fifo) << "这不是普通文件（是设备、管道或套接字），不能覆盖";
        QTest::newRow("folder") << int(SpecialFile::Folder) << "这是一个文件夹，不是文件";
    }

    void whatAppearsWhileWritingIsCheckedAgain()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        QTemporaryDir shared;
        QTemporaryDir home;
        const QString diary = home.filePath(QStringLiteral("diary.txt"));
        QFile file(diary);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("private") == 7);
        file.close();
        const QString path = shared.filePath(QStringLiteral("chart.jpg"));
        bool made = false;
        int bodies = 0;
        QString error;
        const bool written = WriteFileChecked(
            path,
            [&](QIODevice &device, QString *) {
                if (++bodies == 1)
                    made = kind < 0 ? PlantedLink(shared.path(), QStringLiteral("chart.jpg"), diary).valid()
                                    : MakeSpecialFile(SpecialFile(kind), path);
                return device.write("ours") == 4;
            },
            &error);
        if (!made)
            QSKIP("this process may not make such a file or give it to another user");
        QVERIFY(!written);
        QCOMPARE(error, reason);
        QCOMPARE(bodies, 1);
        QCOMPARE(FileBytes(diary), QByteArray("private"));
        const mode_t expected = kind < 0 ? S_IFLNK : kind == int(SpecialFile::Fifo) ? S_IFIFO : S_IFDIR;
        QCOMPARE(FileTypeAt(path), expected);
        QCOMPARE(EveryEntry(shared.path()), QStringList{QStringLiteral("chart.jpg")});
    }

    // A write-protected file system is not a missing permission.
    void aReadOnlyFileSystemIsNamed()
    {
        QTemporaryDir dir;
        const ReadOnlyFileSystem readOnly(dir.path(), QStringLiteral("old.png"), "old");
        if (!readOnly.valid())
            QSKIP("needs the right to mount a file system");
        QString error;
        for (const QString &name : {QStringLiteral("old.png"), QStringLiteral("new.png")}) {
            QVERIFY(!SaveStrokeChartPicture(TestFonts(), QStringLiteral("一"), dir.filePath(name),
                                            request(PictureType::Png, Resolution::Dpi96), &error));
            QCOMPARE(error, QStringLiteral("只读文件系统"));
        }
        QCOMPARE(FileBytes(dir.filePath(QStringLiteral("old.png"))), QByteArray("old"));
    }

    void namesThatAreNoFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("namesAFile");
        QTest::newRow("plain") << "chart" << true;
        QTest::newRow("with extension") << "chart.png" << true;
        QTest::newRow("dotted folder") << "a.b/chart" << true;
        QTest::newRow("two dots inside") << "a..b" << true;
        QTest::newRow("ends in a slash") << "some/" << false;
        QTest::newRow("only an extension") << ".profile" << false;
        QTest::newRow("only an extension in a folder") << "some/.jpg" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("dot dot in a folder") << "some/.." << false;
        QTest::newRow("empty") << "" << false;
    }

    void namesThatAreNoFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, namesAFile);
        QCOMPARE(NamesAFile(name), namesAFile);
        QTemporaryDir dir; // an existing folder, named without a slash
        QVERIFY(!NamesAFile(dir.path()));
    }

    // A display with no height: no frames and no GIF.
    void noAnimationOfAnEmptySize()
    {
        const QString ch = QStringLiteral("丁");
        const QSize empty(500, 0);
        const QString digits = TestData().tables.digitsFor(ch.at(0));
        QVERIFY(
            SweepFrames(TestFonts(), ch, digits, StrokeChartSettings{}, empty, SweepCellArea(empty), SweepSpeed::Fast)
                .frames()
                .isEmpty());
        QVERIFY(StepFrames(TestFonts(), ch, StrokeChartSettings{}, At96, empty, StepCellArea(empty, At96))
                    .frames()
                    .isEmpty());
        // A display with room, but nothing of it to show.
        QVERIFY(StepFrames(TestFonts(), ch, StrokeChartSettings{}, At96, QSize(500, 500), QRect()).frames().isEmpty());

        FrameSequence frames;
        frames.add(QImage(), 10);
        QVERIFY(frames.frames().isEmpty());
        QImage white(10, 10, QImage::Format_RGB32);
        white.fill(Qt::white);
        frames.add(white, 10);
        frames.add(QImage(20, 20, QImage::Format_RGB32), 10); // not the animation's size
        QCOMPARE(frames.frames().size(), 1);
        QCOMPARE(frames.size(), QSize(10, 10));

        QTemporaryDir dir;
        QString error;
        QVERIFY(!WriteGif(FrameSequence(), dir.filePath(QStringLiteral("empty.gif")), &error));
        QCOMPARE(error, QStringLiteral("动画是空的，没有可保存的画面。"));
        QCOMPARE(EveryEntry(dir.path()), QStringList());
    }

    void overwriteReplacesWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.png"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(10'000'000, 'x'));
        old.close();
        QString error;
        QVERIFY(SaveStrokeChartPicture(TestFonts(), QStringLiteral("一"), path,
                                       request(PictureType::Png, Resolution::Dpi96), &error));
        QVERIFY(!QImage(path).isNull());
        QVERIFY(QFileInfo(path).size() < 100'000);
    }

    void refusals()
    {
        QString error;
        QVERIFY(
            RenderStrokePicture(TestFonts(), QStringLiteral("A"), request(PictureType::Jpg, Resolution::Dpi96), &error)
                .isNull());
        QCOMPARE(error, QStringLiteral("暂时不能读取笔画数据！"));

        PictureRequest huge = request(PictureType::Jpg, Resolution::Dpi600);
        huge.chart.characterSize = 1000;
        huge.chart.cellsPerRow = 1;
        QVERIFY(RenderStrokePicture(TestFonts(), QStringLiteral("罐"), huge, &error).isNull());
        QVERIFY2(error.contains(QStringLiteral("图片太大")), qPrintable(error));
    }

    void workersStayWithinTheMemoryBudget()
    {
        QVERIFY(WorkersWithinMemory(request(PictureType::Jpg, Resolution::Dpi300)) > 100); // no practical limit
        PictureRequest large = request(PictureType::Bmp, Resolution::Dpi600);
        large.chart.characterSize = 500;
        QCOMPARE(WorkersWithinMemory(large), 1);
    }

    void exportNames()
    {
        QCOMPARE(UnicodeName(QStringLiteral("中")), QStringLiteral("4E2D"));
        QCOMPARE(UnicodeName(QStringLiteral("一")), QStringLiteral("4E00"));
        QCOMPARE(UnicodeName(QStringLiteral("龠")), QStringLiteral("9FA0"));
        QCOMPARE(ExportFileName(QStringLiteral("中"), ExportNaming::Character, PictureType::Jpg),
                 QStringLiteral("中.jpg"));
        QCOMPARE(ExportFileName(QStringLiteral("中"), ExportNaming::Unicode, PictureType::Png),
                 QStringLiteral("4E2D.png"));
        QCOMPARE(ExportableCharacters(QStringLiteral("中 a\r\n中國1国"), TestData().tables),
                 (QStringList{QStringLiteral("中"), QStringLiteral("中"), QStringLiteral("国")}));
    }

    void engineWritesOnePicturePerCharacterAndCountsFailures()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("4E00.png"))); // blocks one file
        ExportEngine engine(TestData().fonts,
                            {QStringLiteral("中"), QStringLiteral("一"), QStringLiteral("中"), QStringLiteral("国")},
                            dir.path(), ExportNaming::Unicode, request(PictureType::Png, Resolution::Dpi96), 2);
        engine.start();
        const ExportEngine::Result result = engine.wait();
        QVERIFY(!result.stopped);
        QCOMPARE(result.written, 3);
        QCOMPARE(result.failed, 1);
        QVERIFY2(result.firstFailure.contains(QStringLiteral("4E00.png")), qPrintable(result.firstFailure));
        QCOMPARE(engine.finished(), 4);
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("4E2D.png"))));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("56FD.png"))));
    }

    // The workers encode in memory and writers put the files on disk; a
    // large picture is written by its worker as it is encoded. Either way
    // the files are those one worker writes picture by picture.
    void severalWorkersWriteWhatOneWorkerWrites_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("characters");
        const QStringList some = someCharacters(100, 40);
        QTest::newRow("jpg") << int(PictureType::Jpg) << int(Resolution::Dpi96) << 0 << some;
        QTest::newRow("png") << int(PictureType::Png) << int(Resolution::Dpi96) << 0 << some;
        QTest::newRow("bmp") << int(PictureType::Bmp) << int(Resolution::Dpi96) << 0 << some;
        // Over 50 MB of pixels each.
        QTest::newRow("pictures too large to hand over")
            << int(PictureType::Jpg) << int(Resolution::Dpi600) << 300 << QStringList{"二", "十", "人"};
    }
    void severalWorkersWriteWhatOneWorkerWrites()
    {
        QFETCH(int, type);
        QFETCH(int, resolution);
        QFETCH(int, size);
        QFETCH(QStringList, characters);
        PictureRequest asked = request(PictureType(type), Resolution(resolution));
        if (size > 0)
            asked.chart.characterSize = size;
        const int count = int(characters.size());
        QTemporaryDir one;
        QTemporaryDir several;
        QTemporaryDir direct;
        QCOMPARE(exportInto(one.path(), characters, asked, 1).written, count);
        QCOMPARE(exportInto(several.path(), characters, asked, 3).written, count);
        const QMap<QString, QByteArray> files = folderFiles(one.path());
        QCOMPARE(files.size(), count);
        QVERIFY(files == folderFiles(several.path()));
        // ... and those the single picture's save writes.
        QString error;
        const QString name = ExportFileName(characters.last(), ExportNaming::Unicode, PictureType(type));
        QVERIFY(SaveStrokeChartPicture(TestFonts(), characters.last(), direct.filePath(name), asked, &error));
        QCOMPARE(FileBytes(direct.filePath(name)), files.value(name));
    }

    // However the workers and writers interleave, the failure reported is
    // that of the first character in order, whether its worker or a writer
    // found it.
    void theFirstFailureInOrderIsReported()
    {
        QTemporaryDir dir;
        QStringList characters = someCharacters(200, 60);
        const QString blocked = ExportFileName(characters[7], ExportNaming::Unicode, PictureType::Png);
        QVERIFY(QDir(dir.path()).mkdir(blocked)); // refused by a writer
        // Refused by its worker, at once: usually before the writer comes to the file above.
        characters[8] = QStringLiteral("A");
        const ExportEngine::Result result =
            exportInto(dir.path(), characters, request(PictureType::Png, Resolution::Dpi96), 3);
        QCOMPARE(result.written, 58);
        QCOMPARE(result.failed, 2);
        QVERIFY(!result.stopped);
        QCOMPARE(result.firstFailure,
                 QDir::toNativeSeparators(dir.filePath(blocked)) + QStringLiteral("：这是一个文件夹，不是文件"));
    }

    // However late the first character's failure comes (a writer finds it
    // after its picture was drawn, encoded and queued), it is the one
    // reported: not the workers' failures of the characters after it, found
    // at once, nor the writers' failures of later characters, found last.
    void theFirstFailureInOrderIsReportedWhateverComesBeforeOrAfter()
    {
        QTemporaryDir dir;
        QStringList characters = someCharacters(400, 50);
        const QString first = ExportFileName(characters[0], ExportNaming::Unicode, PictureType::Png);
        QVERIFY(QDir(dir.path()).mkdir(first));
        QVERIFY(QDir(dir.path()).mkdir(ExportFileName(characters[49], ExportNaming::Unicode, PictureType::Png)));
        for (int i = 1; i <= 12; ++i)
            characters[i] = QStringLiteral("A");
        const ExportEngine::Result result =
            exportInto(dir.path(), characters, request(PictureType::Png, Resolution::Dpi96), 3);
        QCOMPARE(result.failed, 14);
        QCOMPARE(result.written, 36);
        QCOMPARE(result.firstFailure,
                 QDir::toNativeSeparators(dir.filePath(first)) + QStringLiteral("：这是一个文件夹，不是文件"));
    }

    // The writers take the files in the order they were handed over (one
    // writer reports them in that order), write each whole under its own
    // name, report each once with its index, and report a refused file with
    // the reason; without a writer thread the file is written at once.
    void fileWritersKeepOrderAndReportEveryFile_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("none: written at once") << 0;
        QTest::newRow("one writer") << 1;
        QTest::newRow("four writers") << 4;
    }
    void fileWritersKeepOrderAndReportEveryFile()
    {
        QFETCH(int, threads);
        QTemporaryDir dir;
        constexpr int Files = 60;
        const auto name = [&](int index) { return dir.filePath(QStringLiteral("%1.bin").arg(index)); };
        // Small files fill the queue by their count; four of 12 MB in a row
        // by their bytes.
        const auto sizeOf = [](int index) {
            return index >= 20 && index < 24 ? qsizetype(12) << 20 : 1000 + 37 * index;
        };
        for (int index = 7; index < Files; index += 13)
            QVERIFY(QDir().mkdir(name(index))); // refused
        struct Outcome {
            int index;
            QString path;
            bool written;
            QString error;
        };
        std::mutex mutex;
        QList<Outcome> outcomes;
        {
            FileWriters writers([&](int index, const QString &path, bool written, const QString &error) {
                std::lock_guard lock(mutex);
                outcomes << Outcome{index, path, written, error};
            });
            writers.start(threads);
            for (int index = 0; index < Files; ++index) {
                writers.add(index, name(index), QByteArray(sizeOf(index), char('a' + index % 26)));
                if (threads == 0)
                    QCOMPARE(outcomes.size(), index + 1);
            }
            writers.close();
            writers.join();
            QVERIFY(writers.idle());
        }
        QCOMPARE(outcomes.size(), Files);
        QList<int> indexes;
        for (const Outcome &outcome : outcomes) {
            indexes << outcome.index;
            QCOMPARE(outcome.path, name(outcome.index));
            const bool refused = outcome.index % 13 == 7;
            QCOMPARE(outcome.written, !refused);
            if (refused) {
                QCOMPARE(outcome.error, QStringLiteral("这是一个文件夹，不是文件"));
                continue;
            }
            QVERIFY(FileBytes(outcome.path) == QByteArray(sizeOf(outcome.index), char('a' + outcome.index % 26)));
        }
        QList<int> sorted = indexes;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted.size(), qsizetype(std::unique(sorted.begin(), sorted.end()) - sorted.begin()));
        QCOMPARE(sorted.first(), 0);
        QCOMPARE(sorted.last(), Files - 1);
        if (threads <= 1)
            QCOMPARE(indexes, sorted);
    }

    // A file the disk refuses part way (here: too large for the process's
    // limit, as a full disk refuses it) is reported, leaves nothing behind,
    // and the files around it are written whole.
    void writesRefusedPartWayLeaveNoPartialFile()
    {
        const QStringList characters = someCharacters(300, 40);
        const PictureRequest asked = request(PictureType::Png, Resolution::Dpi300);
        QMap<QString, QByteArray> expected;
        QList<qsizetype> sizes;
        for (const QString &ch : characters) {
            QString error;
            const QImage picture = RenderStrokePicture(TestFonts(), ch, asked, &error);
            const std::optional<QByteArray> bytes = EncodePicture(picture, asked.type, &error);
            QVERIFY(bytes);
            expected.insert(ExportFileName(ch, ExportNaming::Unicode, asked.type), *bytes);
            sizes << bytes->size();
        }
        std::sort(sizes.begin(), sizes.end());
        const qsizetype limit = sizes[sizes.size() / 2]; // about half the files are too large
        int refused = 0;
        QString firstRefused;
        for (const QString &ch : characters) {
            const QString name = ExportFileName(ch, ExportNaming::Unicode, asked.type);
            if (expected.value(name).size() > limit) {
                if (refused++ == 0)
                    firstRefused = name;
                expected.remove(name);
            }
        }
        QVERIFY(refused > 5 && refused < 35);

        QTemporaryDir dir;
        ExportEngine::Result result;
        {
            const FileSizeLimit fileLimit{rlim_t(limit)};
            result = exportInto(dir.path(), characters, asked, 2);
        }
        QCOMPARE(result.failed, refused);
        QCOMPARE(result.written, characters.size() - refused);
        QCOMPARE(result.firstFailure,
                 QDir::toNativeSeparators(dir.filePath(firstRefused)) + QStringLiteral("：文件太大，超出了允许的大小"));
        QCOMPARE(EveryEntry(dir.path()), QStringList(expected.keys()));
        QVERIFY(folderFiles(dir.path()) == expected);
    }

    void keptPictureMemoryIsNeverShared()
    {
        const KeptPictureMemory kept;
        QImage first = NewPictureImage(QSize(300, 200), QImage::Format_ARGB32_Premultiplied);
        first.fill(Qt::red);
        const uchar *firstBits = first.constBits();
        // The first picture is still held: the second gets memory of its own.
        QImage second = NewPictureImage(QSize(300, 200), QImage::Format_ARGB32_Premultiplied);
        QVERIFY(second.constBits() != firstBits);
        second.fill(Qt::blue);
        QCOMPARE(first.pixel(10, 10), qRgb(255, 0, 0));
        // A copy holds the memory as the picture did.
        QImage copy = first;
        first = QImage();
        QImage third = NewPictureImage(QSize(100, 100), QImage::Format_ARGB32_Premultiplied);
        QVERIFY(third.constBits() != firstBits);
        third.fill(Qt::green);
        QCOMPARE(copy.pixel(10, 10), qRgb(255, 0, 0));
        // Once no picture holds it, the block is used again, also when the
        // last copy ended on another thread.
        third = QImage();
        std::thread([held = std::move(copy)]() mutable { held = QImage(); }).join();
        const QImage fourth = NewPictureImage(QSize(300, 200), QImage::Format_ARGB32_Premultiplied);
        QVERIFY(fourth.constBits() == firstBits);
    }

    void engineStopLetsNoNewCharacterStart()
    {
        QTemporaryDir dir;
        QStringList all;
        for (QChar ch : TestData().tables.supportedCharacters.left(400))
            all << QString(ch);
        ExportEngine engine(TestData().fonts, all, dir.path(), ExportNaming::Character,
                            request(PictureType::Bmp, Resolution::Dpi96), 1);
        engine.start();
        while (engine.finished() < 3)
            QThread::msleep(1);
        engine.requestStop();
        const ExportEngine::Result result = engine.wait();
        QVERIFY(result.stopped);
        QVERIFY(result.written >= 3 && result.written < 400);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), result.written);
    }
};

QINGHE_TEST(test_picture_file, TestPictureFile, TestApplication::Widgets)
#include "test_picture_file.moc"

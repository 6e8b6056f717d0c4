#include "output/picture_file.h"

#include "output/checked_write.h"
#include "base/file_error.h"
#include "output/jpeg_encoder.h"
#include "output/picture_memory.h"
#include "output/png_encoder.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <cmath>

QString PictureExtension(PictureType type)
{
    switch (type) {
    case PictureType::Bmp: return QStringLiteral(".bmp");
    case PictureType::Jpg: return QStringLiteral(".jpg");
    case PictureType::Png: return QStringLiteral(".png");
    }
    return {};
}

QString WithExtension(const QString &fileName, const QString &extension)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    return (dot > slash ? fileName.left(dot) : fileName) + extension;
}

QString WithPictureExtension(const QString &fileName, PictureType type)
{
    return WithExtension(fileName, PictureExtension(type));
}

bool NamesAFile(const QString &fileName)
{
    if (QFileInfo(fileName).isDir())
        return false;
    const QString stem = WithExtension(fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1), QString());
    return !stem.isEmpty() && stem != QLatin1String(".") && stem != QLatin1String("..");
}

int DotsPerInch(Resolution resolution)
{
    switch (resolution) {
    case Resolution::Dpi96: return 96;
    case Resolution::Dpi300: return 300;
    case Resolution::Dpi600: return 600;
    }
    return 96;
}

long double PixelsPerPointAt(Resolution resolution)
{
    switch (resolution) {
    case Resolution::Dpi96: return 4.0L / 3.0L;
    case Resolution::Dpi300: return 25.0L / 6.0L;
    case Resolution::Dpi600: return 25.0L / 3.0L;
    }
    return 4.0L / 3.0L;
}

int PicturePixels(int points, Resolution resolution)
{
    return int(std::trunc(points * PixelsPerPointAt(resolution)));
}

QImage NewPicture(QSize size, PictureType type, Resolution resolution, QString *error)
{
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxPictureSide || size.height() > MaxPictureSide
        || qint64(size.width()) * size.height() > MaxPicturePixels) {
        // Each front end names its own controls for the size.
        *error =
            InMessageLanguage(
                QT_TRANSLATE_NOOP("Core", "图片太大（%1×%2像素），请减小“字号”、调整“每行个数”或选择较低的分辨率。"),
                QStringLiteral("the picture would be %1x%2 pixels, too large: lower --size, change --cols "
                               "or choose a lower --dpi"))
                .arg(size.width())
                .arg(size.height());
        return {};
    }
    QImage picture = NewPictureImage(size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        *error = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "内存不足，无法生成%1×%2像素的图片。"),
                                   QStringLiteral("not enough memory for a picture of %1x%2 pixels"))
                     .arg(size.width())
                     .arg(size.height());
        return {};
    }
    picture.fill(type == PictureType::Png ? Qt::transparent : Qt::white);
    const int dotsPerMeter = qRound(DotsPerInch(resolution) / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    return picture;
}

namespace {

bool encodePicture(const QImage &picture, QIODevice &device, PictureType type, QString *error)
{
    if (type == PictureType::Png)
        return WritePng(picture, device, error);
    if (type == PictureType::Jpg)
        return WriteJpeg(picture, device, error);
    QImageWriter writer(&device, "bmp");
    // A plain 24-bit bmp: the white background is already opaque.
    if (writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return true;
    *error = writer.errorString();
    return false;
}

} // namespace

bool WritePicture(const QImage &picture, const QString &path, PictureType type, QString *error)
{
    return WriteFileChecked(
        path, [&](QIODevice &device, QString *bodyError) { return encodePicture(picture, device, type, bodyError); },
        error);
}

std::optional<QByteArray> EncodePicture(const QImage &picture, PictureType type, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!encodePicture(picture, buffer, type, error)) {
        if (error->isEmpty())
            *error = NoMemoryToSavePictureMessage();
        return std::nullopt;
    }
    return bytes;
}

#pragma once

#include "base/choices.h"

#include <QImage>
#include <QString>
#include <optional>

// "图片类型".
enum class PictureType { Bmp, Jpg, Png };
inline constexpr Choice<PictureType> PictureTypes[] = {
    {PictureType::Bmp, "bmp", "bmp"},
    {PictureType::Jpg, "jpg", "jpg"},
    {PictureType::Png, "png", "png"},
};
// "分辨率dpi".
enum class Resolution { Dpi96, Dpi300, Dpi600 };
inline constexpr Choice<Resolution> Resolutions[] = {
    {Resolution::Dpi96, "96", "96"},
    {Resolution::Dpi300, "300", "300"},
    {Resolution::Dpi600, "600", "600"},
};
// What every save of pictures starts with, in the window and on the command line.
constexpr PictureType DefaultPictureType = PictureType::Jpg;
constexpr Resolution DefaultResolution = Resolution::Dpi300;

QString PictureExtension(PictureType type); // with the dot: ".bmp", ".jpg", ".png"
int DotsPerInch(Resolution resolution);
// Pixels per point: 4/3, 25/6 or 25/3 as the nearest extended-precision
// values, so that 108 pt is 449 pixels at 300 dpi and 72 pt exactly 300.
long double PixelsPerPointAt(Resolution resolution);
// A chosen file name with the given extension: an extension the name has
// (the part from the last "." after the last "/") is replaced; a dot in a
// folder name is left alone.
QString WithExtension(const QString &fileName, const QString &extension);
QString WithPictureExtension(const QString &fileName, PictureType type);
// Whether a chosen name still names a file of its own once its extension is
// replaced: not a folder, not a name ending in "/", and not one that is only
// an extension or dots (".profile", ".", ".."), which would write a hidden
// ".jpg" or "..jpg" instead of what was meant.
bool NamesAFile(const QString &fileName);

// Trunc(points × k).
int PicturePixels(int points, Resolution resolution);

// Pictures larger than this are refused before anything is allocated.
constexpr qint64 MaxPicturePixels = 200'000'000;
constexpr int MaxPictureSide = 65'000; // the JPEG format's own limit is 65535

// A new picture of the given size and resolution: white for bmp and jpg,
// fully transparent for png. Null (and *error set) when it is too large.
QImage NewPicture(QSize size, PictureType type, Resolution resolution, QString *error);

// Writes the picture with the resolution recorded in the file's own density
// field. The file is written next to its final name and renamed into place,
// so an existing picture is either replaced whole or left untouched. False,
// with the reason in *error, when nothing was written.
bool WritePicture(const QImage &picture, const QString &path, PictureType type, QString *error);

// The bytes WritePicture would write, in memory; nullopt with the reason when
// the picture could not be encoded.
std::optional<QByteArray> EncodePicture(const QImage &picture, PictureType type, QString *error);

#pragma once

#include "export/stroke_picture.h"

#include <QString>
#include <functional>
#include <optional>

class QCommandLineParser;

// The --ppi option's upper limit, for every verb that takes it.
constexpr int MaxPixelsPerInch = 10000;

// The largest --ppi (up to MaxPixelsPerInch) at which pointsAt still gives a
// character of at least one point: the sizes in points shrink as the screen's
// pixels get finer, and a character of 0 points draws nothing.
int LargestUsablePpi(const std::function<int(const ScreenScale &)> &pointsAt);

// The complaint about a --ppi beyond that: what is wrong and what works.
QString TooSmallAtPpi(int ppi, int pixels, int largest);

// A picture file takes every option; an animation is drawn at the size of the
// display, so file type, resolution and chart layout mean nothing to it.
enum class PictureOptionSet { File, Animation };

void AddPictureOptions(QCommandLineParser &parser, PictureOptionSet set);

// The request the parsed options describe, the window program's defaults
// where an option is not given; nullopt with the reason when a value is bad.
std::optional<PictureRequest> ReadPictureOptions(const QCommandLineParser &parser, PictureOptionSet set,
                                                 QString *error);

// The picture type a file name's extension asks for (.bmp, .jpg, .jpeg, .png,
// in any case), if any.
std::optional<PictureType> PictureTypeOfFileName(const QString &fileName);

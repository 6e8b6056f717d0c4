#pragma once

#include "cli/option_reader.h"
#include "export/stroke_picture.h"

#include <QCommandLineOption>
#include <QString>
#include <functional>
#include <optional>

class QCommandLineParser;

// The --ppi option's limit and default, for every verb that takes it.
constexpr int MaxPixelsPerInch = 10000;
constexpr int DefaultPixelsPerInch = 96;

// The largest --ppi (up to MaxPixelsPerInch) at which pointsAt still gives a
// character of at least one point: the sizes in points shrink as the screen's
// pixels get finer, and a character of 0 points draws nothing.
int LargestUsablePpi(const std::function<int(const ScreenScale &)> &pointsAt);

// The complaint about a --ppi beyond that: what is wrong and what works.
QString TooSmallAtPpi(int ppi, int pixels, int largest);

// The options every verb that draws shares, their help written from the
// core's lists of choices, limits and defaults.
// --type and --dpi; typeNote is added to the type's default ("; chart: …").
QList<QCommandLineOption> PictureFileOptions(const QString &typeNote = QString());
void ReadPictureFileOptions(OptionReader &reader, PictureType &type, Resolution &resolution);
// --frame and --line-style.
QList<QCommandLineOption> GridOptions();
void ReadGridOptions(OptionReader &reader, FrameKind &kind, FrameLineStyle &lineStyle);
// A colour option: "Grid colour RRGGBB (default 808000)."
QCommandLineOption ColourOption(const QString &name, const QString &what, RgbColour defaultColour);
// A whole-number option: "Rows per character, 1 to 15 (default 3)."
QCommandLineOption NumberOption(const QString &name, const QString &what, int low, int high, int defaultValue);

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

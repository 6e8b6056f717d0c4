#include "cli/animate_command.h"

#include "cli/cli_platform.h"
#include "cli/picture_options.h"
#include "export/animation_frames.h"
#include "output/gif_writer.h"
#include "strokes/stroke_step.h"

#include <QCommandLineParser>

namespace {

constexpr int MinSide = 64;
constexpr int MaxSide = 4000;
constexpr int DefaultSide = 500;

std::optional<SweepSpeed> speed(const QCommandLineParser &parser)
{
    const QString value = parser.value("speed").toLower();
    if (!parser.isSet("speed") || value == QLatin1String("normal"))
        return SweepSpeed::Normal;
    if (value == QLatin1String("slow"))
        return SweepSpeed::Slow;
    if (value == QLatin1String("fast"))
        return SweepSpeed::Fast;
    Err() << "qinghe-cli animate: --speed: expected slow|normal|fast, got '" << parser.value("speed") << "'"
          << Qt::endl;
    return std::nullopt;
}

std::optional<int> side(const QCommandLineParser &parser, const QString &name)
{
    if (!parser.isSet(name))
        return DefaultSide;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < MinSide || value > MaxSide) {
        Err() << "qinghe-cli animate: --" << name << ": expected a whole number from " << MinSide << " to "
              << MaxSide << ", got '" << parser.value(name) << "'" << Qt::endl;
        return std::nullopt;
    }
    return value;
}

} // namespace

int RunAnimateCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes CHAR written out as an animated GIF that loops: sweep, the window program's animation at\n"
        "its pace for --speed, or steps, its stroke-by-stroke display (one stroke every 0.8 seconds). The\n"
        "animation is drawn as on a 500 x 500 display and the GIF holds its practice cell with a small\n"
        "margin; with --width or --height the GIF is the whole display of that size. The last frame is\n"
        "what the window shows when it has finished. --outline, --trace-color and --ppi apply to steps only.");
    parser.addHelpOption();
    parser.addPositionalArgument("CHAR", "one supported character");
    parser.addOptions({
        {{"o", "output"}, "The GIF file to write.", "FILE"},
        {"mode", "sweep or steps (default sweep).", "MODE"},
        {"speed", "slow, normal or fast: the pace of the sweep (default normal).", "SPEED"},
        {"width", "Width of the display in pixels, 64 to 4000 (default 500).", "W"},
        {"height", "Height of the display in pixels, 64 to 4000 (default 500).", "H"},
    });
    AddPictureOptions(parser, PictureOptionSet::Animation);
    if (const std::optional<int> status = ParseVerb(parser, "animate", arguments))
        return *status;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1 || positional.first().isEmpty() || !parser.isSet("output")
        || parser.value("output").isEmpty()) {
        Err() << "qinghe-cli animate: expected one CHAR and -o FILE (see qinghe-cli animate --help)" << Qt::endl;
        return ExitUsage;
    }
    if (!NamesAFile(parser.value("output"))) {
        Err() << "qinghe-cli animate: -o " << parser.value("output")
              << ": not a file name (a folder, or nothing but an extension)" << Qt::endl;
        return ExitUsage;
    }
    const QString mode = parser.value("mode").toLower();
    if (parser.isSet("mode") && mode != QLatin1String("sweep") && mode != QLatin1String("steps")) {
        Err() << "qinghe-cli animate: --mode: expected sweep|steps, got '" << parser.value("mode") << "'" << Qt::endl;
        return ExitUsage;
    }
    QString error;
    const std::optional<PictureRequest> request = ReadPictureOptions(parser, PictureOptionSet::Animation, &error);
    if (!request) {
        Err() << "qinghe-cli animate: " << error << Qt::endl;
        return ExitUsage;
    }
    const std::optional<int> width = side(parser, "width");
    const std::optional<int> height = side(parser, "height");
    const std::optional<SweepSpeed> pace = speed(parser);
    if (!width || !height || !pace)
        return ExitUsage;

    const QSize display(*width, *height);
    const bool steps = mode == QLatin1String("steps");
    // The step cell stands 10 points below the top: at a fine enough --ppi it
    // leaves the display, and a little further the character is no point high.
    const auto stepPoints = [display](const ScreenScale &scale) {
        return StepCellArea(display, scale).isEmpty() ? 0 : StrokeStepLayout(display, scale).fsize;
    };
    if (steps && stepPoints(request->scale) < 1) {
        Err() << "qinghe-cli animate: --ppi " << parser.value("ppi")
              << ": the character would lie off this display or be less than one point high, and draw nothing; "
                 "use --ppi "
              << LargestUsablePpi(stepPoints) << " or less, or a larger --width and --height" << Qt::endl;
        return ExitUsage;
    }

    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;
    const QString ch = positional.first();
    if (!loaded->data.tables.isSupported(ch)) {
        Err() << "qinghe-cli animate: '" << ch << "' is not one supported character" << Qt::endl;
        return ExitFailure;
    }
    const bool wholeDisplay = parser.isSet("width") || parser.isSet("height");
    const QRect shown = wholeDisplay ? QRect(QPoint(0, 0), display)
                        : steps      ? StepCellArea(display, request->scale)
                                     : SweepCellArea(display);
    const FrameSequence frames =
        steps ? StepFrames(loaded->fonts, ch, request->chart, request->scale, display, shown)
              : SweepFrames(loaded->fonts, ch, loaded->data.tables.digitsFor(ch.at(0)), request->chart, display,
                            shown, *pace);
    const QString path = parser.value("output");
    if (frames.frames().isEmpty()) {
        Err() << "qinghe-cli animate: " << ch << ": no stroke data for this character" << Qt::endl;
        return ExitFailure;
    }
    if (!WriteGif(frames, path, &error)) {
        Err() << "qinghe-cli animate: " << path << ": " << error << Qt::endl;
        return ExitFailure;
    }
    Out() << path << Qt::endl;
    return ExitOk;
}

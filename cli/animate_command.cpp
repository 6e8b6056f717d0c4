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

void describeAnimateVerb(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Writes CHAR written out as an animated GIF that loops: sweep, the window program's animation at\n"
        "its pace for --speed, or steps, its stroke-by-stroke display (one stroke every 0.8 seconds). The\n"
        "animation is drawn as on a 500 x 500 display and the GIF holds its practice cell with a small\n"
        "margin; with --width or --height the GIF is the whole display of that size. The last frame is\n"
        "what the window shows when it has finished. --outline, --trace-color and --ppi apply to steps only.");
    parser.addHelpOption();
    parser.addPositionalArgument("CHAR", "one supported character");
    const auto sideHelp = [](const char *what) {
        return QStringLiteral("%1 of the display in pixels, %2 to %3 (default %4).")
            .arg(QLatin1String(what))
            .arg(MinSide)
            .arg(MaxSide)
            .arg(DefaultSide);
    };
    parser.addOptions({
        {{"o", "output"}, "The GIF file to write.", "FILE"},
        {"mode",
         QStringLiteral("%1 (default %2).")
             .arg(DescribeChoices(AnimationModes), ChoiceWord(AnimationModes, DefaultAnimationMode)),
         "MODE"},
        {"speed",
         QStringLiteral("%1: the pace of the sweep (default %2).")
             .arg(DescribeChoices(SweepSpeeds), ChoiceWord(SweepSpeeds, DefaultSweepSpeed)),
         "SPEED"},
        {"width", sideHelp("Width"), "W"},
        {"height", sideHelp("Height"), "H"},
    });
    AddPictureOptions(parser, PictureOptionSet::Animation);
}

struct AnimateRequest {
    AnimationMode mode = DefaultAnimationMode;
    PictureRequest picture;
    QSize display{DefaultSide, DefaultSide};
    bool wholeDisplay = false; // the GIF is the display, not its practice cell
    SweepSpeed speed = DefaultSweepSpeed;
};

// The options as a request, each value within its limits.
std::optional<AnimateRequest> parseAnimateRequest(const QCommandLineParser &parser, QString *error)
{
    AnimateRequest request;
    OptionReader mode(parser, error);
    mode.choice("mode", AnimationModes, request.mode);
    if (mode.failed())
        return std::nullopt;
    const std::optional<PictureRequest> picture = ReadPictureOptions(parser, PictureOptionSet::Animation, error);
    if (!picture)
        return std::nullopt;
    request.picture = *picture;
    int width = DefaultSide;
    int height = DefaultSide;
    OptionReader reader(parser, error);
    reader.number("width", MinSide, MaxSide, width);
    reader.number("height", MinSide, MaxSide, height);
    reader.choice("speed", SweepSpeeds, request.speed);
    if (reader.failed())
        return std::nullopt;
    request.display = QSize(width, height);
    request.wholeDisplay = parser.isSet("width") || parser.isSet("height");
    return request;
}

// The step cell stands 10 points below the top: at a fine enough --ppi it
// leaves the display, and a little further the character is no point high.
std::optional<QString> checkAnimateRequest(const AnimateRequest &request, const QCommandLineParser &parser)
{
    const QSize display = request.display;
    const auto stepPoints = [display](const ScreenScale &scale) {
        return StepCellArea(display, scale).isEmpty() ? 0 : StrokeStepLayout(display, scale).fsize;
    };
    if (request.mode == AnimationMode::Steps && stepPoints(request.picture.scale) < 1)
        return QStringLiteral("--ppi %1: the character would lie off this display or be less than one point high, "
                              "and draw nothing; use --ppi %2 or less, or a larger --width and --height")
            .arg(parser.value("ppi"))
            .arg(LargestUsablePpi(stepPoints));
    return std::nullopt;
}

// Draws the frames and writes the GIF.
int runAnimate(const AnimateRequest &request, const QString &ch, const QString &path)
{
    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;
    if (!loaded->data.tables.isSupported(ch)) {
        Err() << "qinghe-cli animate: '" << ch << "' is not one supported character" << Qt::endl;
        return ExitFailure;
    }
    const bool steps = request.mode == AnimationMode::Steps;
    const QSize display = request.display;
    const QRect shown = request.wholeDisplay ? QRect(QPoint(0, 0), display)
                        : steps              ? StepCellArea(display, request.picture.scale)
                                             : SweepCellArea(display);
    const FrameSequence frames =
        steps ? StepFrames(loaded->fonts, ch, request.picture.chart, request.picture.scale, display, shown)
              : SweepFrames(loaded->fonts, ch, loaded->data.tables.digitsFor(ch.at(0)), request.picture.chart, display,
                            shown, request.speed);
    if (frames.frames().isEmpty()) {
        Err() << "qinghe-cli animate: " << ch << ": no stroke data for this character" << Qt::endl;
        return ExitFailure;
    }
    QString error;
    if (!WriteGif(frames, path, &error)) {
        Err() << "qinghe-cli animate: " << path << ": " << error << Qt::endl;
        return ExitFailure;
    }
    Out() << path << Qt::endl;
    return ExitOk;
}

} // namespace

int RunAnimateCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeAnimateVerb(parser);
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
    QString error;
    std::optional<AnimateRequest> request = parseAnimateRequest(parser, &error);
    if (request)
        if (const std::optional<QString> problem = checkAnimateRequest(*request, parser)) {
            error = *problem;
            request.reset();
        }
    if (!request) {
        Err() << "qinghe-cli animate: " << error << Qt::endl;
        return ExitUsage;
    }
    return runAnimate(*request, positional.first(), parser.value("output"));
}

#include "cli/picture_options.h"

#include "cli/option_reader.h"
#include "strokes/stroke_chart.h"

#include <QCommandLineParser>

namespace {

constexpr int MaxCharacterSize = 1000;
constexpr int MaxCellsPerRow = 1000;
constexpr int MaxGapIndex = 10;

const QStringList TypeNames{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png")};
const QStringList FrameNames{QStringLiteral("none"), QStringLiteral("tian"), QStringLiteral("mi")};
const QStringList SplitNames{QStringLiteral("follow"), QStringLiteral("stroke"), QStringLiteral("trace")};

} // namespace

void AddPictureOptions(QCommandLineParser &parser, PictureOptionSet set)
{
    if (set == PictureOptionSet::File) {
        parser.addOptions({
            {"type", "Picture type bmp, jpg or png (default jpg; chart: from FILE's extension).", "TYPE"},
            {"dpi", "Resolution 96, 300 or 600 dots per inch (default 300).", "DPI"},
            {"size", "Character size in screen pixels, from the smallest that is still one point (2 at --ppi 96) "
                     "to 1000 (default 72).", "N"},
            {"hgap", "Horizontal gap between cells, 0 to 10 (default 10).", "N"},
            {"vgap", "Vertical gap between rows, 0 to 10 (default 10).", "N"},
            {"cols", "Cells per row, 1 to 1000 (default 8).", "N"},
            {"split", "follow (one stroke per cell), stroke (the strokes so far) or trace (the strokes so far "
                      "over the rest in the tracing colour) (default stroke).", "MODE"},
        });
    }
    parser.addOptions({
        {"frame", "Practice grid none, tian (田) or mi (米) (default tian).", "KIND"},
        {"line-style", "Grid lines 0 (solid outside, dashed inside), 1 (all solid) or 2 (all dashed) (default 0).",
         "N"},
        {"outline", "Draw the whole character's outline in the tracing colour."},
        {"names", "Name the strokes: under each chart cell its stroke's number and name, under each animation "
                  "frame the stroke being written (the picture grows by the name rows)."},
        {"color", "Character colour RRGGBB (default 000000).", "RRGGBB"},
        {"trace-color", "Tracing and outline colour RRGGBB (default C0C0C0).", "RRGGBB"},
        {"frame-color", "Grid colour RRGGBB (default 808000).", "RRGGBB"},
        {"ppi", "Pixels per inch of the screen the sizes refer to (default 96).", "N"},
    });
}

std::optional<PictureRequest> ReadPictureOptions(const QCommandLineParser &parser, PictureOptionSet set,
                                                 QString *error)
{
    PictureRequest request;
    StrokeChartSettings &chart = request.chart;
    OptionReader reader(parser, error);
    if (set == PictureOptionSet::File) {
        int type = int(request.type);
        reader.oneOf("type", TypeNames, type);
        request.type = PictureType(type);
        int resolution = int(request.resolution);
        reader.oneOf("dpi", {"96", "300", "600"}, resolution);
        request.resolution = Resolution(resolution);

        reader.number("size", 1, MaxCharacterSize, chart.size);
        reader.number("hgap", 0, MaxGapIndex, chart.hgapIndex);
        reader.number("vgap", 0, MaxGapIndex, chart.vgapIndex);
        reader.number("cols", 1, MaxCellsPerRow, chart.cols);
        reader.oneOf("split", SplitNames, chart.splitMode);
    }
    reader.oneOf("frame", FrameNames, chart.frameKind);
    reader.number("line-style", 0, 2, chart.frameLineStyle);
    chart.outline = parser.isSet("outline");
    chart.strokeNames = parser.isSet("names");
    reader.colour("color", chart.mainColour);
    reader.colour("trace-color", chart.tracingColour);
    reader.colour("frame-color", chart.frameColour);
    int ppi = 96;
    reader.number("ppi", 1, MaxPixelsPerInch, ppi);
    request.scale = ScreenScale::fromPixelsPerInch(ppi);
    if (reader.failed())
        return std::nullopt;
    if (set == PictureOptionSet::File && chart.size < SmallestCharacterSize(request.scale)) {
        *error = QStringLiteral("--size %1: the character would be less than one point high at --ppi %2 and draw "
                                "nothing; the smallest usable --size there is %3")
                     .arg(chart.size)
                     .arg(ppi)
                     .arg(SmallestCharacterSize(request.scale));
        return std::nullopt;
    }
    return request;
}

int LargestUsablePpi(const std::function<int(const ScreenScale &)> &pointsAt)
{
    int ppi = 1;
    while (ppi < MaxPixelsPerInch && pointsAt(ScreenScale::fromPixelsPerInch(ppi + 1)) >= 1)
        ++ppi;
    return ppi;
}

QString TooSmallAtPpi(int ppi, int pixels, int largest)
{
    return QStringLiteral("--ppi %1: the characters, %2 pixels on such a screen, would be less than one point high "
                          "and draw nothing; use --ppi %3 or less")
        .arg(ppi)
        .arg(pixels)
        .arg(largest);
}

std::optional<PictureType> PictureTypeOfFileName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= fileName.lastIndexOf(QLatin1Char('/')))
        return std::nullopt;
    const QString extension = fileName.mid(dot + 1).toLower();
    if (extension == QLatin1String("jpeg"))
        return PictureType::Jpg;
    const std::optional<int> type = ChoiceOf(extension, TypeNames);
    return type ? std::optional<PictureType>(PictureType(*type)) : std::nullopt;
}

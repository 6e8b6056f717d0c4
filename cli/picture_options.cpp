#include "cli/picture_options.h"

#include "strokes/stroke_chart.h"

#include <QCommandLineParser>

QList<QCommandLineOption> PictureFileOptions(const QString &typeNote)
{
    return {
        {"type",
         QStringLiteral("Picture type %1 (default %2%3).")
             .arg(DescribeChoices(PictureTypes), ChoiceWord(PictureTypes, DefaultPictureType), typeNote),
         "TYPE"},
        {"dpi",
         QStringLiteral("Resolution %1 dots per inch (default %2).")
             .arg(DescribeChoices(Resolutions), ChoiceWord(Resolutions, DefaultResolution)),
         "DPI"},
    };
}

void ReadPictureFileOptions(OptionReader &reader, PictureType &type, Resolution &resolution)
{
    reader.choice("type", PictureTypes, type);
    reader.choice("dpi", Resolutions, resolution);
}

QList<QCommandLineOption> GridOptions()
{
    const StrokeChartSettings defaults;
    return {
        {"frame",
         QStringLiteral("Practice grid %1 (default %2).")
             .arg(DescribeChoices(FrameKinds), ChoiceWord(FrameKinds, defaults.frameKind)),
         "KIND"},
        {"line-style",
         QStringLiteral("Grid lines %1 (default %2).")
             .arg(DescribeChoices(FrameLineStyles), ChoiceWord(FrameLineStyles, defaults.frameLineStyle)),
         "N"},
    };
}

void ReadGridOptions(OptionReader &reader, FrameKind &kind, FrameLineStyle &lineStyle)
{
    reader.choice("frame", FrameKinds, kind);
    reader.numberedChoice("line-style", FrameLineStyles, lineStyle);
}

QCommandLineOption ColourOption(const QString &name, const QString &what, RgbColour defaultColour)
{
    return {name, QStringLiteral("%1 RRGGBB (default %2).").arg(what, defaultColour.hexName()), "RRGGBB"};
}

QCommandLineOption NumberOption(const QString &name, const QString &what, int low, int high, int defaultValue)
{
    return {name, QStringLiteral("%1, %2 to %3 (default %4).").arg(what).arg(low).arg(high).arg(defaultValue), "N"};
}

void AddPictureOptions(QCommandLineParser &parser, PictureOptionSet set)
{
    const StrokeChartSettings defaults;
    if (set == PictureOptionSet::File) {
        parser.addOptions(PictureFileOptions(QStringLiteral("; chart: from FILE's extension")));
        parser.addOptions({
            {"size",
             QStringLiteral("Character size in screen pixels, from the smallest that is still one point (%1 at "
                            "--ppi %2) to %3 (default %4).")
                 .arg(SmallestCharacterSize(ScreenScale::fromPixelsPerInch(DefaultPixelsPerInch)))
                 .arg(DefaultPixelsPerInch)
                 .arg(MaxCharacterSize)
                 .arg(defaults.characterSize),
             "N"},
            NumberOption("hgap", "Horizontal gap between cells", 0, MaxCellGap, defaults.horizontalGap),
            NumberOption("vgap", "Vertical gap between rows", 0, MaxCellGap, defaults.verticalGap),
            NumberOption("cols", "Cells per row", 1, MaxCellsPerRow, defaults.cellsPerRow),
            {"split",
             QStringLiteral("%1 (default %2).")
                 .arg(DescribeChoices(SplitModes), ChoiceWord(SplitModes, defaults.splitMode)),
             "MODE"},
            {"numbers", "笔顺号: in the finished cell each stroke's number in a small circle at its start."},
        });
    }
    parser.addOptions(GridOptions());
    parser.addOptions({
        {"outline", "Draw the whole character's outline in the tracing colour."},
        {"names", "Name the strokes: under each chart cell its stroke's number and name, under each animation "
                  "frame the stroke being written (the picture grows by the name rows)."},
        ColourOption("color", "Character colour", defaults.mainColour),
        ColourOption("trace-color", "Tracing and outline colour", defaults.tracingColour),
        ColourOption("frame-color", "Grid colour", defaults.frameColour),
        {"radical-color",
         QStringLiteral("Draw the radical's strokes in this colour (部首着色; red is %1). Characters whose radical "
                        "strokes are not known are drawn plain.")
             .arg(DefaultRadicalColour.hexName()),
         "RRGGBB"},
        {"ppi",
         QStringLiteral("Pixels per inch of the screen the sizes refer to (default %1).").arg(DefaultPixelsPerInch),
         "N"},
    });
}

std::optional<PictureRequest> ReadPictureOptions(const QCommandLineParser &parser, PictureOptionSet set, QString *error)
{
    PictureRequest request;
    StrokeChartSettings &chart = request.chart;
    OptionReader reader(parser, error);
    if (set == PictureOptionSet::File) {
        ReadPictureFileOptions(reader, request.type, request.resolution);
        reader.number("size", 1, MaxCharacterSize, chart.characterSize);
        reader.number("hgap", 0, MaxCellGap, chart.horizontalGap);
        reader.number("vgap", 0, MaxCellGap, chart.verticalGap);
        reader.number("cols", 1, MaxCellsPerRow, chart.cellsPerRow);
        reader.choice("split", SplitModes, chart.splitMode);
        chart.orderNumbers = parser.isSet("numbers");
    }
    ReadGridOptions(reader, chart.frameKind, chart.frameLineStyle);
    chart.outline = parser.isSet("outline");
    chart.strokeNames = parser.isSet("names");
    reader.colour("color", chart.mainColour);
    reader.colour("trace-color", chart.tracingColour);
    reader.colour("frame-color", chart.frameColour);
    chart.radicalColoured = parser.isSet("radical-color");
    reader.colour("radical-color", chart.radicalColour);
    int ppi = DefaultPixelsPerInch;
    reader.number("ppi", 1, MaxPixelsPerInch, ppi);
    request.scale = ScreenScale::fromPixelsPerInch(ppi);
    if (reader.failed())
        return std::nullopt;
    if (set == PictureOptionSet::File && chart.characterSize < SmallestCharacterSize(request.scale)) {
        *error = QStringLiteral("--size %1: the character would be less than one point high at --ppi %2 and draw "
                                "nothing; the smallest usable --size there is %3")
                     .arg(chart.characterSize)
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
    const QString extension = fileName.mid(dot + 1);
    if (extension.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0)
        return PictureType::Jpg;
    return ChoiceByWord(PictureTypes, extension);
}

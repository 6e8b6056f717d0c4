#include "cli/picture_options.h"

#include "cli/option_reader.h"

#include <QCommandLineParser>

namespace {

constexpr int MaxCharacterSize = 1000;
constexpr int MaxCellsPerRow = 1000;
constexpr int MaxGapIndex = 10;
<<<<<<< HEAD
constexpr int MaxPixelsPerInch = 10000;

std::optional<int> wholeNumber(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// The position of text among the names; they are the indexes of the window's lists.
std::optional<int> choice(const QString &text, const QStringList &names)
{
    const qsizetype index = names.indexOf(text.toLower());
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

// Reads the options one by one and keeps the first complaint.
class OptionReader {
public:
    OptionReader(const QCommandLineParser &parser, QString *error) : m_parser(parser), m_error(error) {}

    bool failed() const { return m_failed; }

    void number(const QString &name, int low, int high, int &target)
    {
        read(name, wholeNumber(m_parser.value(name), low, high), target,
             QStringLiteral("a whole number from %1 to %2").arg(low).arg(high));
    }

    void oneOf(const QString &name, const QStringList &names, int &target)
    {
        read(name, choice(m_parser.value(name), names), target, names.join(QLatin1Char('|')));
    }

    void colour(const QString &name, UserColour &target)
    {
        read(name, WebColour(m_parser.value(name)), target, QStringLiteral("a colour RRGGBB"));
    }

private:
    template <typename T, typename U>
    void read(const QString &name, std::optional<T> value, U &target, const QString &expected)
    {
        if (m_failed || !m_parser.isSet(name))
            return;
        if (!value) {
            *m_error = QStringLiteral("--%1: expected %2, got '%3'").arg(name, expected, m_parser.value(name));
            m_failed = true;
            return;
        }
        target = U(*value);
    }

    const QCommandLineParser &m_parser;
    QString *m_error;
    bool m_failed = false;
};
=======
>>>>>>> main

const QStringList TypeNames{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png")};
const QStringList ResolutionNames{QStringLiteral("96"), QStringLiteral("300"), QStringLiteral("600")};
const QStringList FrameNames{QStringLiteral("none"), QStringLiteral("tian"), QStringLiteral("mi")};
const QStringList SplitNames{QStringLiteral("follow"), QStringLiteral("stroke"), QStringLiteral("trace")};

} // namespace

void AddPictureOptions(QCommandLineParser &parser, PictureOptionSet set)
{
    if (set == PictureOptionSet::File) {
        parser.addOptions({
            {"type", "Picture type bmp, jpg or png (default jpg; chart: from FILE's extension).", "TYPE"},
            {"dpi", "Resolution 96, 300 or 600 dots per inch (default 300).", "DPI"},
            {"size", "Character size in screen pixels, 1 to 1000 (default 72).", "N"},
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
        reader.oneOf("dpi", ResolutionNames, resolution);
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
    reader.colour("color", chart.mainColour);
    reader.colour("trace-color", chart.tracingColour);
    reader.colour("frame-color", chart.frameColour);
    int ppi = 96;
    reader.number("ppi", 1, MaxPixelsPerInch, ppi);
    request.scale = ScreenScale::fromPixelsPerInch(ppi);
    if (reader.failed())
        return std::nullopt;
    return request;
}

std::optional<UserColour> WebColour(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return UserColourFromRgb(0xFF000000u | match.captured(1).toUInt(nullptr, 16));
}

std::optional<PictureType> PictureTypeOption(const QCommandLineParser &parser, QString *error)
{
    int type = int(PictureType::Jpg);
    OptionReader reader(parser, error);
    reader.oneOf("type", TypeNames, type);
    return reader.failed() ? std::nullopt : std::optional<PictureType>(PictureType(type));
}

std::optional<Resolution> ResolutionOption(const QCommandLineParser &parser, QString *error)
{
    int resolution = int(Resolution::Dpi300);
    OptionReader reader(parser, error);
    reader.oneOf("dpi", ResolutionNames, resolution);
    return reader.failed() ? std::nullopt : std::optional<Resolution>(Resolution(resolution));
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

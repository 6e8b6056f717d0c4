#include "app/remembered_settings.h"

#include <QFileInfo>

namespace {

// Written into every file this program writes: a file without it is someone else's.
constexpr const char *FormatKey = "format";
const QString Format = QStringLiteral("qinghe-settings-1");

} // namespace

RememberedSettings::RememberedSettings()
    : m_file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("qinghe"), QStringLiteral("qinghe"))
{
    const bool present = QFileInfo::exists(m_file.fileName());
    if (m_file.status() != QSettings::NoError)
        m_problem = tr("设置文件已损坏，已改用默认设置：%1").arg(m_file.fileName());
    else if (present && m_file.value(FormatKey).toString() != Format)
        m_problem = tr("设置文件不是本软件的，已改用默认设置：%1").arg(m_file.fileName());
    m_usable = m_problem.isEmpty();
}

void RememberedSettings::makeOurs()
{
    // What was not used is replaced whole, never mixed with what is written now.
    if (!m_usable)
        m_file.clear();
    m_usable = true;
    m_file.setValue(FormatKey, Format);
}

QString RememberedSettings::text(const char *key) const
{
    if (!m_usable)
        return {};
    const QVariant value = m_file.value(QString::fromUtf8(key));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

template <typename List, typename Value>
Value RememberedSettings::choice(const char *key, const List &choices, Value fallback) const
{
    return ChoiceByWord(choices, text(key)).value_or(fallback);
}

int RememberedSettings::number(const char *key, int minimum, int maximum, int fallback) const
{
    bool ok = false;
    const int value = text(key).toInt(&ok);
    return ok && value >= minimum && value <= maximum ? value : fallback;
}

RgbColour RememberedSettings::colour(const char *key, RgbColour fallback) const
{
    const QString hex = text(key);
    bool ok = false;
    const uint rgb = hex.toUInt(&ok, 16);
    return ok && hex.size() == 6 ? RgbColour(rgb) : fallback;
}

bool RememberedSettings::flag(const char *key, bool fallback) const
{
    const QString value = text(key);
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    return fallback;
}

StrokeTabSettings RememberedSettings::strokeTab() const
{
    const StrokeTabSettings d;
    StrokeTabSettings s;
    s.queryType = choice("strokes/query", QueryTypes, d.queryType);
    s.speed = choice("strokes/speed", SweepSpeeds, d.speed);
    s.chart.splitMode = choice("strokes/split", SplitModes, d.chart.splitMode);
    s.chart.mainColour = colour("strokes/colour", d.chart.mainColour);
    s.chart.tracingColour = colour("strokes/tracingColour", d.chart.tracingColour);
    s.chart.frameColour = colour("strokes/frameColour", d.chart.frameColour);
    s.chart.frameKind = choice("strokes/frame", FrameKinds, d.chart.frameKind);
    s.chart.frameLineStyle = choice("strokes/frameLines", FrameLineStyles, d.chart.frameLineStyle);
    s.chart.horizontalGap = number("strokes/hgap", 0, MaxCellGap, d.chart.horizontalGap);
    s.chart.verticalGap = number("strokes/vgap", 0, MaxCellGap, d.chart.verticalGap);
    s.chart.characterSize = number("strokes/size", 1, MaxCharacterSize, d.chart.characterSize);
    s.chart.cellsPerRow = number("strokes/perRow", 1, MaxCellsPerRow, d.chart.cellsPerRow);
    s.chart.outline = flag("strokes/outline", d.chart.outline);
    s.chart.strokeNames = flag("strokes/strokeNames", d.chart.strokeNames);
    s.chart.radicalColoured = flag("strokes/radical", d.chart.radicalColoured);
    s.chart.radicalColour = colour("strokes/radicalColour", d.chart.radicalColour);
    s.chart.orderNumbers = flag("strokes/orderNumbers", d.chart.orderNumbers);
    s.pictureType = choice("strokes/pictureType", PictureTypes, d.pictureType);
    s.resolution = choice("strokes/dpi", Resolutions, d.resolution);
    s.leniency = choice("practice/leniency", Leniencies, d.leniency);
    s.guide = flag("practice/guide", d.guide);
    return s;
}

double RememberedSettings::offset(const char *key, double fallback) const
{
    bool ok = false;
    const double value = text(key).toDouble(&ok);
    return ok && value >= -MaxCharacterOffset && value <= MaxCharacterOffset ? value : fallback;
}

void RememberedSettings::put(const char *key, const QString &value)
{
    m_file.setValue(QString::fromUtf8(key), value);
}

void RememberedSettings::putFlag(const char *key, bool value)
{
    put(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void RememberedSettings::setStrokeTab(const StrokeTabSettings &s)
{
    makeOurs();
    put("strokes/query", ChoiceWord(QueryTypes, s.queryType));
    put("strokes/speed", ChoiceWord(SweepSpeeds, s.speed));
    put("strokes/split", ChoiceWord(SplitModes, s.chart.splitMode));
    put("strokes/colour", s.chart.mainColour.hexName());
    put("strokes/tracingColour", s.chart.tracingColour.hexName());
    put("strokes/frameColour", s.chart.frameColour.hexName());
    put("strokes/frame", ChoiceWord(FrameKinds, s.chart.frameKind));
    put("strokes/frameLines", ChoiceWord(FrameLineStyles, s.chart.frameLineStyle));
    put("strokes/hgap", QString::number(s.chart.horizontalGap));
    put("strokes/vgap", QString::number(s.chart.verticalGap));
    put("strokes/size", QString::number(s.chart.characterSize));
    put("strokes/perRow", QString::number(s.chart.cellsPerRow));
    putFlag("strokes/outline", s.chart.outline);
    putFlag("strokes/strokeNames", s.chart.strokeNames);
    putFlag("strokes/radical", s.chart.radicalColoured);
    put("strokes/radicalColour", s.chart.radicalColour.hexName());
    putFlag("strokes/orderNumbers", s.chart.orderNumbers);
    put("strokes/pictureType", ChoiceWord(PictureTypes, s.pictureType));
    put("strokes/dpi", ChoiceWord(Resolutions, s.resolution));
    put("practice/leniency", ChoiceWord(Leniencies, s.leniency));
    putFlag("practice/guide", s.guide);
}

CopybookSettings RememberedSettings::copybookTab() const
{
    const CopybookSettings d;
    CopybookSettings s;
    s.rowsPerCharacter = number("copybook/rows", 1, RowsPerPage, d.rowsPerCharacter);
    s.tracingRows = number("copybook/tracingRows", 0, RowsPerPage, d.tracingRows);
    s.frameKind = choice("copybook/frame", FrameKinds, d.frameKind);
    s.frameLineStyle = choice("copybook/frameLines", FrameLineStyles, d.frameLineStyle);
    s.systemFamily = text("copybook/font");
    s.offsetX = offset("copybook/offsetX", d.offsetX);
    s.offsetY = offset("copybook/offsetY", d.offsetY);
    s.modelColour = colour("copybook/colour", d.modelColour);
    s.tracingColour = colour("copybook/tracingColour", d.tracingColour);
    s.frameColour = colour("copybook/frameColour", d.frameColour);
    s.model = flag("copybook/model", d.model);
    s.pageNumbers = flag("copybook/pageNumbers", d.pageNumbers);
    s.pinyin = flag("copybook/pinyin", d.pinyin);
    s.orderRow = flag("copybook/orderRow", d.orderRow);
    s.strokeNames = flag("copybook/strokeNames", d.strokeNames);
    s.words = flag("copybook/words", d.words);
    s.nameLine = flag("copybook/nameLine", d.nameLine);
    s.title = text("copybook/title").left(MaxTitleLength);
    return s;
}

void RememberedSettings::setCopybookTab(const CopybookSettings &s)
{
    makeOurs();
    put("copybook/rows", QString::number(s.rowsPerCharacter));
    put("copybook/tracingRows", QString::number(s.tracingRows));
    put("copybook/frame", ChoiceWord(FrameKinds, s.frameKind));
    put("copybook/frameLines", ChoiceWord(FrameLineStyles, s.frameLineStyle));
    put("copybook/font", s.systemFamily);
    put("copybook/offsetX", QString::number(s.offsetX));
    put("copybook/offsetY", QString::number(s.offsetY));
    put("copybook/colour", s.modelColour.hexName());
    put("copybook/tracingColour", s.tracingColour.hexName());
    put("copybook/frameColour", s.frameColour.hexName());
    putFlag("copybook/model", s.model);
    putFlag("copybook/pageNumbers", s.pageNumbers);
    putFlag("copybook/pinyin", s.pinyin);
    putFlag("copybook/orderRow", s.orderRow);
    putFlag("copybook/strokeNames", s.strokeNames);
    putFlag("copybook/words", s.words);
    putFlag("copybook/nameLine", s.nameLine);
    put("copybook/title", s.title);
}

CopybookPageChoices RememberedSettings::copybookPages() const
{
    const CopybookPageChoices d;
    CopybookPageChoices s;
    s.kind = choice("copybook/pageKind", CopybookPageKinds, d.kind);
    s.cardsPerPage = choice("copybook/cardsPerPage", CardCounts, d.cardsPerPage);
    s.zoom = choice("copybook/zoom", PreviewZooms, d.zoom);
    return s;
}

void RememberedSettings::setCopybookPages(const CopybookPageChoices &s)
{
    makeOurs();
    put("copybook/pageKind", ChoiceWord(CopybookPageKinds, s.kind));
    put("copybook/cardsPerPage", ChoiceWord(CardCounts, s.cardsPerPage));
    put("copybook/zoom", ChoiceWord(PreviewZooms, s.zoom));
}

LetterCopybookSettings RememberedSettings::letterTab() const
{
    const LetterCopybookSettings d;
    LetterCopybookSettings s;
    s.kind = choice("letters/kind", LetterKinds, d.kind);
    s.digitPairs = choice("letters/digits", DigitsPerCell, d.digitPairs);
    s.rowsPerUnit = number("letters/rows", 1, MaxRowsPerLetter, d.rowsPerUnit);
    s.tracingRows = number("letters/tracingRows", 0, MaxLetterTracingRows, d.tracingRows);
    s.firstModel = flag("letters/model", d.firstModel);
    s.pageNumbers = flag("letters/pageNumbers", d.pageNumbers);
    s.modelColour = colour("letters/colour", d.modelColour);
    s.tracingColour = colour("letters/tracingColour", d.tracingColour);
    s.lineColour = colour("letters/lineColour", d.lineColour);
    return s;
}

void RememberedSettings::setLetterTab(const LetterCopybookSettings &s)
{
    makeOurs();
    put("letters/kind", ChoiceWord(LetterKinds, s.kind));
    put("letters/digits", ChoiceWord(DigitsPerCell, s.digitPairs));
    put("letters/rows", QString::number(s.rowsPerUnit));
    put("letters/tracingRows", QString::number(s.tracingRows));
    putFlag("letters/model", s.firstModel);
    putFlag("letters/pageNumbers", s.pageNumbers);
    put("letters/colour", s.modelColour.hexName());
    put("letters/tracingColour", s.tracingColour.hexName());
    put("letters/lineColour", s.lineColour.hexName());
}

PreviewZoom RememberedSettings::letterZoom() const
{
    return choice("letters/zoom", PreviewZooms, DefaultPreviewZoom);
}

void RememberedSettings::setLetterZoom(PreviewZoom zoom)
{
    makeOurs();
    put("letters/zoom", ChoiceWord(PreviewZooms, zoom));
}

QString RememberedSettings::lastTab() const
{
    return text("window/tab");
}

void RememberedSettings::setLastTab(const QString &word)
{
    makeOurs();
    m_file.setValue(QStringLiteral("window/tab"), word);
}

QString RememberedSettings::learner() const
{
    return text("learning/learner");
}

void RememberedSettings::setLearner(const QString &name)
{
    makeOurs();
    m_file.setValue(QStringLiteral("learning/learner"), name);
}

QByteArray RememberedSettings::windowGeometry() const
{
    if (!m_usable)
        return {};
    return QByteArray::fromBase64(m_file.value(QStringLiteral("window/geometry")).toString().toLatin1());
}

void RememberedSettings::setWindowGeometry(const QByteArray &geometry)
{
    makeOurs();
    m_file.setValue(QStringLiteral("window/geometry"), QString::fromLatin1(geometry.toBase64()));
}

void RememberedSettings::forget()
{
    m_file.clear();
    m_usable = true;
}

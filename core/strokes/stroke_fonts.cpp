#include "strokes/stroke_fonts.h"

#include "base/file_error.h"
#include "strokes/text_ink.h"

#include <QSet>
#include <algorithm>

namespace {

// Loads at one pixel per font unit so outlines come out exactly as designed;
// CharacterPath scales them to the wanted em size.
bool loadRawFont(const QByteArray &bytes, const QString &expectedFamily, QRawFont &font, QString *error)
{
    font = QRawFont(bytes, 1000, QFont::PreferNoHinting);
    if (font.isValid())
        font.setPixelSize(font.unitsPerEm());
    if (!font.isValid() || font.familyName() != expectedFamily) {
        *error = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "内置字体“%1”已损坏，无法载入。"),
                                   QStringLiteral("built-in font '%1' is damaged and cannot be loaded"))
                     .arg(expectedFamily);
        return false;
    }
    return true;
}

} // namespace

std::optional<StrokeFontSet> StrokeFontSet::create(const FontBytes &bytes, QString *error)
{
    StrokeFontSet set;
    set.m_bytes = bytes;
    if (!loadRawFont(bytes.strokeFont, StrokeFontName, set.m_strokes, error)
        || !loadRawFont(bytes.animationFont, AnimationFontName, set.m_pieces, error)
        || !loadRawFont(bytes.addedStrokeFont, AddedStrokeFontName, set.m_addedStrokes, error)
        || !loadRawFont(bytes.addedAnimationFont, AddedAnimationFontName, set.m_addedPieces, error)
        || !loadRawFont(bytes.manuscriptFont, ManuscriptFontName, set.m_manuscript, error)
        || !loadRawFont(bytes.pinyinFont, PinyinFontName, set.m_pinyin, error))
        return std::nullopt;
    return set;
}

const QRawFont *StrokeFontSet::family(const QString &name) const
{
    if (name == StrokeFontName)
        return &m_strokes;
    if (name == AnimationFontName)
        return &m_pieces;
    if (name == ManuscriptFontName)
        return &m_manuscript;
    if (name == PinyinFontName)
        return &m_pinyin;
    return nullptr;
}

const QRawFont *StrokeFontSet::addedFamily(const QString &name) const
{
    if (name == StrokeFontName)
        return &m_addedStrokes;
    if (name == AnimationFontName)
        return &m_addedPieces;
    return nullptr;
}

QByteArray StrokeFontSet::bytesOf(const QRawFont *font) const
{
    const std::pair<const QRawFont *, const QByteArray *> sources[] = {
        {&m_strokes, &m_bytes.strokeFont},           {&m_pieces, &m_bytes.animationFont},
        {&m_addedStrokes, &m_bytes.addedStrokeFont}, {&m_addedPieces, &m_bytes.addedAnimationFont},
        {&m_manuscript, &m_bytes.manuscriptFont},    {&m_pinyin, &m_bytes.pinyinFont}};
    for (const auto &[raw, bytes] : sources) {
        if (raw == font)
            return *bytes;
    }
    return QByteArray();
}

bool CoversEveryCharacter(const StrokeFontSet &fonts, const QString &characters, QString *error)
{
    for (const QString &name : {StrokeFontName, AnimationFontName}) {
        const QList<quint32> glyphs = fonts.family(name)->glyphIndexesForString(characters);
        const QList<quint32> added = fonts.addedFamily(name)->glyphIndexesForString(characters);
        qsizetype missing = glyphs.size() == characters.size() && added.size() == glyphs.size() ? -1 : 0;
        for (qsizetype i = 0; missing < 0 && i < glyphs.size(); ++i) {
            if (glyphs[i] == 0 && added[i] == 0)
                missing = i;
        }
        if (missing >= 0) {
            *error = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "内置字体“%1”已损坏：缺少“%2”的字形。"),
                                       QStringLiteral("built-in font '%1' is damaged: it has no glyph for '%2'"))
                         .arg(name, characters.mid(missing, 1));
            return false;
        }
    }
    return true;
}

QPainterPath CharacterPath(const StrokeFontSet &fonts, const QString &familyName, const QString &text, qreal emSize,
                           QPointF origin, qreal *advance)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (advance)
        *advance = 0;
    const QRawFont *font = fonts.family(familyName);
    if (!font || text.isEmpty())
        return path;

    const qreal scale = emSize / font->pixelSize();
    const QList<quint32> glyphs = font->glyphIndexesForString(text);
    const QList<QPointF> advances = font->advancesForGlyphIndexes(glyphs);
    // The added font is asked only when a glyph is missing: the 6763 of
    // GB2312 never need it.
    const QRawFont *added = fonts.addedFamily(familyName);
    QList<quint32> addedGlyphs;
    if (added && glyphs.contains(0u))
        addedGlyphs = added->glyphIndexesForString(text);
    qreal penX = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const bool fromAdded = glyphs[i] == 0 && addedGlyphs.size() == glyphs.size() && addedGlyphs[i] != 0;
        const QRawFont *source = fromAdded ? added : font;
        const quint32 glyph = fromAdded ? addedGlyphs[i] : glyphs[i];
        if (glyph != 0) {
            QTransform toLine;
            toLine.translate(origin.x() + penX * scale, origin.y() + source->ascent() * scale);
            toLine.scale(scale, scale);
            path.addPath(toLine.map(source->pathForGlyph(glyph)));
        }
        penX += fromAdded ? added->advancesForGlyphIndexes({glyph}).value(0).x() : advances[i].x();
    }
    if (advance)
        *advance = penX * scale;
    return path;
}

QChar PinyinLettersForm(QChar ch)
{
    const char16_t unit = ch.unicode();
    if (unit >= 0xFF01 && unit <= 0xFF5E) // full-width ASCII: （）：，！？ and the rest
        return QChar(unit - 0xFEE0);
    switch (unit) {
    case 0x3000: return QLatin1Char(' ');
    case 0x3001: return QLatin1Char(',');
    case 0x3002: return QLatin1Char('.');
    case 0x2014: return QLatin1Char('-');
    case 0x2018:
    case 0x2019: return QLatin1Char('\'');
    case 0x201C:
    case 0x201D: return QLatin1Char('"');
    case 0x300A: return QLatin1Char('<');
    case 0x300B: return QLatin1Char('>');
    default: return ch;
    }
}

QStringList TextLineLeftOut(const StrokeFontSet &fonts, const QString &text)
{
    const QRawFont *strokes = fonts.family(StrokeFontName);
    const QRawFont *added = fonts.addedFamily(StrokeFontName);
    const QRawFont *letters = fonts.family(PinyinFontName);
    QStringList leftOut;
    if (!strokes || !added || !letters)
        return leftOut;
    QSet<char32_t> named;
    for (const char32_t code : text.toUcs4()) {
        const bool drawn = code > 0xFFFF || QChar::script(code) == QChar::Script_Han || strokes->supportsCharacter(code)
                               ? strokes->supportsCharacter(code) || added->supportsCharacter(code)
                               : letters->supportsCharacter(PinyinLettersForm(QChar(code)));
        if (!drawn && !named.contains(code)) {
            named.insert(code);
            leftOut << QString::fromUcs4(&code, 1);
        }
    }
    return leftOut;
}

QPainterPath TextLinePath(const StrokeFontSet &fonts, const QString &text, qreal emSize)
{
    return TextLineInk(fonts, text, emSize).outline();
}

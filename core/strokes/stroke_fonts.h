#pragma once

#include "embedded/embedded_data.h"

#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <optional>

inline const QString StrokeFontName = QStringLiteral("KESU_KaiTi_GB2312");
inline const QString AnimationFontName = QStringLiteral("KESU_KaiTi_DH");
inline const QString ManuscriptFontName = QStringLiteral("AbcManuscript");
// The pinyin letters: single-storey ɑ and g as schools teach them, tone marks and ü.
inline const QString PinyinFontName = QStringLiteral("PinYinok");
// The two stroke fonts of the characters of 通用规范汉字表 beyond GB2312:
// CharacterPath takes a glyph from them when the font asked for lacks it.
inline const QString AddedStrokeFontName = QStringLiteral("KESU_KaiTi_TYGF");
inline const QString AddedAnimationFontName = QStringLiteral("KESU_KaiTi_TYGF_DH");

// The private fonts every drawing builds its paths from. A raw font is bound
// to the thread that made it, so each drawing thread makes its own set from
// the shared bytes.
class StrokeFontSet {
public:
    static std::optional<StrokeFontSet> create(const FontBytes &bytes, QString *error);

    // nullptr when the family is not part of the set.
    const QRawFont *family(const QString &name) const;
    // The font that carries the added characters of a stroke font family
    // (StrokeFontName or AnimationFontName); nullptr for any other.
    const QRawFont *addedFamily(const QString &name) const;
    // The bytes one of the set's raw fonts was loaded from; empty for any other font.
    QByteArray bytesOf(const QRawFont *font) const;

private:
    // The raw fonts read these bytes where they lie, so the set keeps them.
    FontBytes m_bytes;
    QRawFont m_strokes;
    QRawFont m_pieces;
    QRawFont m_addedStrokes;
    QRawFont m_addedPieces;
    QRawFont m_manuscript;
    QRawFont m_pinyin;
};

// Whether both stroke fonts (with their added characters) have a glyph for
// every one of the characters; false with the reason naming the font and the
// first character missing.
bool CoversEveryCharacter(const StrokeFontSet &fonts, const QString &characters, QString *error);

// The outline of a text as a path: one closed subpath per glyph contour, in the
// font's contour order. The em square is emSize units high and the origin is
// the top left of the text line, so the baseline lies at origin.y + ascent.
// A character the family lacks comes from its added font (addedFamily); a
// missing family or glyph contributes no subpath. *advance, when asked for,
// is how far the next text would start from origin.x.
QPainterPath CharacterPath(const StrokeFontSet &fonts, const QString &familyName, const QString &text, qreal emSize,
                           QPointF origin, qreal *advance = nullptr);

// A line of mixed text as a teacher types it, on one baseline, with its top
// left at the origin as CharacterPath's: Chinese characters from the stroke
// font, and what that font lacks (digits, letters, punctuation) from the
// pinyin letters' font, full-width punctuation in its ASCII form, so that
// "第2课（上）" keeps its 2 and its brackets. What neither font has is left out.
QPainterPath TextLinePath(const StrokeFontSet &fonts, const QString &text, qreal emSize);

// The form the pinyin letters' font has of punctuation typed in Chinese
// (full-width brackets, the ideographic full stop): their ASCII forms.
QChar PinyinLettersForm(QChar ch);

// The characters of text that TextLinePath leaves out (neither font has
// them: control characters, emoji), each once, in order of first appearance.
QStringList TextLineLeftOut(const StrokeFontSet &fonts, const QString &text);

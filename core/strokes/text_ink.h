#pragma once

#include "strokes/stroke_fonts.h"

#include <QBrush>
#include <QList>
#include <QPainterPath>
#include <QTransform>

class QPainter;

// Whether the painter keeps text as text: a PDF embeds the subset of the font
// a glyph run uses and writes each glyph as a code, which a reader selects and
// searches as the character, instead of the outline written out every time.
bool KeepsTextAsText(const QPainter &painter);

// Text of the built-in fonts as it is filled: its outline, exactly the path
// CharacterPath makes, and the same glyphs placed as glyph runs of the fonts
// the outline came from. A painter that keeps text as text gets the glyphs;
// every other (pictures, the preview) fills the outline, as it always did.
class TextInk {
public:
    TextInk() = default;
    // CharacterPath's text, placed as CharacterPath places it.
    TextInk(const StrokeFontSet &fonts, const QString &familyName, const QString &text, qreal emSize, QPointF origin,
            qreal *advance = nullptr);

    const QPainterPath &outline() const { return m_outline; }
    QRectF boundingRect() const { return m_outline.boundingRect(); }

    void add(const TextInk &other);
    TextInk translated(qreal dx, qreal dy) const;
    TextInk mapped(const QTransform &transform) const;

    void fill(QPainter &painter, const QBrush &brush) const;

private:
    // Glyphs of one raw font at its own pixel size, positioned in its pixels;
    // toPage takes them to where the outline lies.
    struct Run {
        const QRawFont *font = nullptr;
        QByteArray fontBytes; // what the font was loaded from, for the PDF to embed
        QList<quint32> glyphs;
        QList<QPointF> positions;
        QTransform toPage;
    };
    QPainterPath m_outline;
    QList<Run> m_runs;
};

// TextLinePath's line as ink: Chinese from the stroke font, the rest from the
// pinyin letters' font.
TextInk TextLineInk(const StrokeFontSet &fonts, const QString &text, qreal emSize);

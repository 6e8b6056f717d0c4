#include "strokes/text_ink.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <QPaintEngine>
#include <QPainter>

namespace {

// Qt's PDF writer embeds the subset of a font only when the font database
// knows the font; a raw font loaded from bytes it writes out as outlines. So
// each built-in font is registered once, from a copy of its own bytes (the
// bytes of the set may lie in a mapping that goes with it), and drawn in a
// raw font of the registered family, which has the same glyphs. The family
// registered is the font's own: what the PDF embeds is the program's font.
QString RegisteredFamily(const QRawFont &font, const QByteArray &bytes)
{
    static QMutex lock;
    static QHash<QString, QString> registered;
    const QMutexLocker locked(&lock);
    const auto found = registered.constFind(font.familyName());
    if (found != registered.constEnd())
        return *found;
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray(bytes.constData(), bytes.size()));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    const QString family = families.contains(font.familyName()) ? font.familyName() : QString();
    registered.insert(font.familyName(), family);
    return family;
}

// The raw font a PDF embeds for one of the set's fonts, at its pixel size;
// invalid when the font cannot be registered. Raw fonts belong to their
// thread, so each thread keeps its own.
QRawFont EmbeddableFont(const QRawFont &font, const QByteArray &bytes)
{
    thread_local QHash<QString, QRawFont> made;
    const QString key = font.familyName() + QLatin1Char('/') + QString::number(font.pixelSize());
    const auto found = made.constFind(key);
    if (found != made.constEnd())
        return *found;
    QRawFont embeddable;
    if (const QString family = RegisteredFamily(font, bytes); !family.isEmpty()) {
        QFont registered(family);
        registered.setPixelSize(int(font.pixelSize()));
        registered.setHintingPreference(QFont::PreferNoHinting);
        registered.setStyleStrategy(QFont::NoFontMerging);
        embeddable = QRawFont::fromFont(registered);
        if (embeddable.familyName() != font.familyName() || embeddable.pixelSize() != font.pixelSize())
            embeddable = QRawFont();
    }
    made.insert(key, embeddable);
    return embeddable;
}

} // namespace

bool KeepsTextAsText(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Pdf;
}

TextInk::TextInk(const StrokeFontSet &fonts, const QString &familyName, const QString &text, qreal emSize,
                 QPointF origin, qreal *advance)
    : m_outline(CharacterPath(fonts, familyName, text, emSize, origin, advance))
{
    const QRawFont *font = fonts.family(familyName);
    if (!font || text.isEmpty())
        return;
    // The same walk as CharacterPath's: a glyph the family lacks comes from
    // its added font, and the pen moves by the advance of the font it came from.
    const qreal scale = emSize / font->pixelSize();
    const QList<quint32> glyphs = font->glyphIndexesForString(text);
    const QList<QPointF> advances = font->advancesForGlyphIndexes(glyphs);
    const QRawFont *added = fonts.addedFamily(familyName);
    QList<quint32> addedGlyphs;
    if (added && glyphs.contains(0u))
        addedGlyphs = added->glyphIndexesForString(text);
    const QTransform toPage = QTransform::fromScale(scale, scale) * QTransform::fromTranslate(origin.x(), origin.y());
    Run own{font, fonts.bytesOf(font), {}, {}, toPage};
    Run borrowed{added, fonts.bytesOf(added), {}, {}, toPage};
    qreal penX = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const bool fromAdded = glyphs[i] == 0 && addedGlyphs.size() == glyphs.size() && addedGlyphs[i] != 0;
        Run &run = fromAdded ? borrowed : own;
        const quint32 glyph = fromAdded ? addedGlyphs[i] : glyphs[i];
        if (glyph != 0) {
            run.glyphs << glyph;
            run.positions << QPointF(penX, run.font->ascent());
        }
        penX += fromAdded ? added->advancesForGlyphIndexes({glyph}).value(0).x() : advances[i].x();
    }
    for (Run *run : {&own, &borrowed}) {
        if (!run->glyphs.isEmpty())
            m_runs << *run;
    }
}

void TextInk::add(const TextInk &other)
{
    m_outline.addPath(other.m_outline);
    m_runs << other.m_runs;
}

TextInk TextInk::translated(qreal dx, qreal dy) const
{
    TextInk moved;
    moved.m_outline = m_outline.translated(dx, dy);
    moved.m_runs = m_runs;
    for (Run &run : moved.m_runs)
        run.toPage *= QTransform::fromTranslate(dx, dy);
    return moved;
}

TextInk TextInk::mapped(const QTransform &transform) const
{
    TextInk moved;
    moved.m_outline = transform.map(m_outline);
    moved.m_runs = m_runs;
    for (Run &run : moved.m_runs)
        run.toPage *= transform;
    return moved;
}

void TextInk::fill(QPainter &painter, const QBrush &brush) const
{
    QList<QRawFont> embeddable;
    if (KeepsTextAsText(painter)) {
        for (const Run &run : m_runs)
            embeddable << EmbeddableFont(*run.font, run.fontBytes);
    }
    // Outlines where a font cannot be embedded: the page looks the same, only
    // its text cannot be selected.
    if (embeddable.size() != m_runs.size()
        || std::any_of(embeddable.cbegin(), embeddable.cend(), [](const QRawFont &font) { return !font.isValid(); })) {
        painter.fillPath(m_outline, brush);
        return;
    }
    painter.save();
    painter.setPen(QPen(brush.color()));
    const QTransform page = painter.transform();
    for (qsizetype i = 0; i < m_runs.size(); ++i) {
        QGlyphRun glyphs;
        glyphs.setRawFont(embeddable[i]);
        glyphs.setGlyphIndexes(m_runs[i].glyphs);
        glyphs.setPositions(m_runs[i].positions);
        painter.setTransform(m_runs[i].toPage * page);
        painter.drawGlyphRun(QPointF(), glyphs);
    }
    painter.restore();
}

TextInk TextLineInk(const StrokeFontSet &fonts, const QString &text, qreal emSize)
{
    TextInk line;
    const QRawFont *strokes = fonts.family(StrokeFontName);
    const QRawFont *letters = fonts.family(PinyinFontName);
    if (!strokes || !letters)
        return line;
    const auto chinese = [strokes](QChar ch) {
        return ch.isSurrogate() || ch.script() == QChar::Script_Han || strokes->supportsCharacter(ch);
    };
    const qreal baseline = strokes->ascent() * emSize / strokes->pixelSize();
    qreal x = 0;
    for (qsizetype start = 0; start < text.size();) {
        const bool fromStrokes = chinese(text[start]);
        qsizetype end = start + 1;
        while (end < text.size() && chinese(text[end]) == fromStrokes)
            ++end;
        QString run = text.mid(start, end - start);
        if (!fromStrokes)
            std::transform(run.begin(), run.end(), run.begin(), PinyinLettersForm);
        const QRawFont *font = fromStrokes ? strokes : letters;
        qreal advance = 0;
        line.add(TextInk(fonts, fromStrokes ? StrokeFontName : PinyinFontName, run, emSize,
                         QPointF(x, baseline - font->ascent() * emSize / font->pixelSize()), &advance));
        x += advance;
        start = end;
    }
    return line;
}

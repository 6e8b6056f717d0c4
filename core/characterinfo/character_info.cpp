#include "characterinfo/character_info.h"

#include "embedded/embedded_data.h"

#include <QCoreApplication>

namespace {

QStringList splitSpaces(const QString &field)
{
    return field.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The syllable without its tone mark (ü keeps its dots).
QString toneFree(const QString &syllable)
{
    QString kept;
    for (const QChar ch : syllable.normalized(QString::NormalizationForm_D)) {
        if (ch.unicode() != 0x0304 && ch.unicode() != 0x0301 && ch.unicode() != 0x030C && ch.unicode() != 0x0300)
            kept += ch;
    }
    return kept.normalized(QString::NormalizationForm_C);
}

} // namespace

const CharacterInfoTable &CharacterInfoTable::embedded()
{
    static const CharacterInfoTable table =
        parse(EmbeddedResource(QStringLiteral("hanzi_info")), EmbeddedResource(QStringLiteral("pinyin_words")),
              EmbeddedResource(QStringLiteral("character_words")), EmbeddedResource(QStringLiteral("radical_strokes")));
    return table;
}

CharacterInfoTable CharacterInfoTable::parse(const QByteArray &characters, const QByteArray &words,
                                             const QByteArray &lessonWords, const QByteArray &radicalStrokes)
{
    CharacterInfoTable table;
    for (const QString &line : QString::fromUtf8(characters).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 5 && fields.size() != 6)
            continue;
        const QList<uint> codes = fields[0].toUcs4();
        if (codes.size() != 1)
            continue;
        CharacterInfo info;
        info.character = fields[0];
        info.strokeCount = fields[1].toInt();
        info.radical = fields[2];
        info.readings = splitSpaces(fields[3]);
        info.strokeNames = splitSpaces(fields[4]);
        info.kangxiRadical = fields.size() == 6 ? fields[5] : info.radical;
        table.characters_.insert(codes.first(), info);
    }
    for (const QString &line : QString::fromUtf8(words).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        const QString word = line.left(tab);
        const QStringList syllables = splitSpaces(line.mid(tab + 1));
        if (syllables.size() != word.toUcs4().size())
            continue;
        table.words_.insert(word, syllables);
        table.longestWord_ = std::max(table.longestWord_, int(syllables.size()));
    }
    for (const QString &line : QString::fromUtf8(lessonWords).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        const QList<uint> codes = line.left(tab).toUcs4();
        const auto info = codes.size() == 1 ? table.characters_.find(codes.first()) : table.characters_.end();
        if (tab > 0 && info != table.characters_.end())
            info->words = splitSpaces(line.mid(tab + 1));
    }
    for (const QString &line : QString::fromUtf8(radicalStrokes).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        const QList<uint> codes = line.left(tab).toUcs4();
        const auto info = codes.size() == 1 ? table.characters_.find(codes.first()) : table.characters_.end();
        if (tab <= 0 || info == table.characters_.end())
            continue;
        QList<int> strokes;
        for (const QString &number : splitSpaces(line.mid(tab + 1))) {
            const int stroke = number.toInt() - 1;
            if (stroke < 0 || stroke >= info->strokeCount)
                break;
            strokes.append(stroke);
        }
        // A line that does not fit the character's strokes colours nothing
        // rather than the wrong strokes.
        if (strokes.size() == splitSpaces(line.mid(tab + 1)).size())
            info->radicalStrokes = strokes;
    }
    return table;
}

const CharacterInfo *CharacterInfoTable::find(char32_t codePoint) const
{
    const auto found = characters_.constFind(codePoint);
    return found == characters_.constEnd() ? nullptr : &found.value();
}

const CharacterInfo *CharacterInfoTable::find(const QString &character) const
{
    const QList<uint> codes = character.toUcs4();
    return codes.size() == 1 ? find(codes.first()) : nullptr;
}

QStringList CharacterInfoTable::readingsInContext(const QString &text, PinyinTones tones) const
{
    const QList<uint> codes = text.toUcs4();
    QStringList result;
    QStringList alone;
    QList<bool> inWord;
    result.reserve(codes.size());
    alone.reserve(codes.size());
    inWord.reserve(codes.size());
    for (const uint code : codes) {
        const CharacterInfo *info = find(code);
        alone += info && !info->readings.isEmpty() ? info->readings.first() : QString();
    }
    qsizetype at = 0;
    while (at < codes.size()) {
        bool matched = false;
        for (qsizetype length = std::min<qsizetype>(longestWord_, codes.size() - at); length >= 2; --length) {
            const auto word =
                words_.constFind(QString::fromUcs4(reinterpret_cast<const char32_t *>(codes.constData() + at), length));
            if (word != words_.constEnd()) {
                result += word.value();
                inWord += QList<bool>(length, true);
                at += length;
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        result += alone[at];
        inWord += false;
        ++at;
    }
    return ChangeTonesOfYiAndBu(codes, result, inWord, alone, tones);
}

QString CharacterInfoTable::readingAt(const CharacterInText &place) const
{
    if (place.index < 0 || place.index >= place.text.size())
        return {};
    const QList<uint> codes = place.text.toUcs4();
    // Readings count code points: a surrogate pair before index is one.
    const qsizetype at = place.text.left(place.index).toUcs4().size();
    if (at >= codes.size() || !find(codes[at]))
        return {};
    // Only the phrase around the character is read: a word never spans a
    // character without a reading, and a lesson pasted whole stays quick to
    // read at every stroke of an animation.
    constexpr qsizetype Reach = 64;
    qsizetype first = at;
    while (first > 0 && at - first < Reach && find(codes[first - 1]))
        --first;
    qsizetype end = at + 1;
    while (end < codes.size() && end - at < Reach && find(codes[end]))
        ++end;
    const QString phrase =
        QString::fromUcs4(reinterpret_cast<const char32_t *>(codes.constData() + first), end - first);
    return readingsInContext(phrase).value(at - first);
}

QString CharacterInfoTable::fullToneReading(const QString &character, const QString &reading) const
{
    const CharacterInfo *info = find(character);
    if (!info || info->readings.isEmpty())
        return reading;
    const QList<uint> code = character.toUcs4();
    if (code.first() == U'一' || code.first() == U'不')
        return ChangeTonesOfYiAndBu(code, {reading}, {false}, {info->readings.first()}, PinyinTones::Dictionary)
            .first();
    if (ToneOf(reading) != 0)
        return reading;
    for (const QString &toned : info->readings) {
        if (ToneOf(toned) != 0 && toneFree(toned) == reading)
            return toned;
    }
    return reading;
}

QString CharacterInfoTable::pinyinText(const QString &text, PinyinTones tones) const
{
    const QList<uint> codes = text.toUcs4();
    const QStringList readings = readingsInContext(text, tones);
    QStringList tokens;
    QString passedThrough;
    const auto endRun = [&] {
        if (!passedThrough.isEmpty())
            tokens += passedThrough;
        passedThrough.clear();
    };
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const char32_t code = codes[i];
        if (!readings[i].isEmpty()) {
            endRun();
            tokens += readings[i];
        } else if (QChar::isSpace(code)) {
            endRun();
        } else {
            passedThrough += QString::fromUcs4(&code, 1);
        }
    }
    endRun();
    return tokens.join(QLatin1Char(' '));
}

QString CharacterSummaryLine(const CharacterInfo &info, const QString &reading)
{
    QStringList parts{info.character};
    if (!reading.isEmpty())
        parts += reading;
    else if (!info.readings.isEmpty())
        parts += info.readings.first();
    parts += QCoreApplication::translate("Core", "部首：%1").arg(info.radical);
    parts += QCoreApplication::translate("Core", "笔画：%1").arg(info.strokeCount);
    return parts.join(QLatin1Char(' '));
}

QString StrokeNameLine(const CharacterInfo &info, int strokeIndex)
{
    if (strokeIndex < 0 || strokeIndex >= info.strokeNames.size())
        return {};
    return QCoreApplication::translate("Core", "第%1笔：%2").arg(strokeIndex + 1).arg(info.strokeNames.at(strokeIndex));
}

QList<LessonWord> CharacterInfoTable::lessonWords(const CharacterInfo &info) const
{
    QList<LessonWord> result;
    for (const QString &word : info.words)
        result.append({word, pinyinText(word)});
    return result;
}

QString LessonWordsLine(const CharacterInfo &info)
{
    return info.words.isEmpty()
               ? QString()
               : QCoreApplication::translate("Core", "组词：%1").arg(info.words.join(QLatin1Char(' ')));
}

QString CharacterLine(const QString &ch, int strokeIndex, bool withStrokeName, const CharacterInText &place)
{
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    const CharacterInfo *info = table.find(ch);
    if (!info)
        return {};
    const bool placeHoldsCh = place.index >= 0 && place.text.mid(place.index, ch.size()) == ch;
    QString line = CharacterSummaryLine(*info, placeHoldsCh ? table.readingAt(place) : QString());
    const QString strokeLine = withStrokeName ? StrokeNameLine(*info, strokeIndex) : QString();
    if (!strokeLine.isEmpty())
        line += QStringLiteral("　　") + strokeLine;
    return line;
}

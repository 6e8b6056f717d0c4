#include "characterinfo/character_info.h"

#include "embedded/embedded_data.h"

#include <QCoreApplication>

namespace {

QStringList splitSpaces(const QString &field)
{
    return field.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

const CharacterInfoTable &CharacterInfoTable::embedded()
{
    static const CharacterInfoTable table = parse(EmbeddedResource(QStringLiteral("hanzi_info")),
                                                  EmbeddedResource(QStringLiteral("pinyin_words")));
    return table;
}

CharacterInfoTable CharacterInfoTable::parse(const QByteArray &characters, const QByteArray &words)
{
    CharacterInfoTable table;
    for (const QString &line : QString::fromUtf8(characters).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 5)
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

QStringList CharacterInfoTable::readingsInContext(const QString &text) const
{
    const QList<uint> codes = text.toUcs4();
    QStringList result;
    result.reserve(codes.size());
    qsizetype at = 0;
    while (at < codes.size()) {
        bool matched = false;
        for (qsizetype length = std::min<qsizetype>(longestWord_, codes.size() - at); length >= 2; --length) {
            const auto word = words_.constFind(QString::fromUcs4(reinterpret_cast<const char32_t *>(codes.constData() + at), length));
            if (word != words_.constEnd()) {
                result += word.value();
                at += length;
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        const CharacterInfo *info = find(codes[at]);
        result += info && !info->readings.isEmpty() ? info->readings.first() : QString();
        ++at;
    }
    return result;
}

QString CharacterInfoTable::pinyinText(const QString &text) const
{
    const QList<uint> codes = text.toUcs4();
    const QStringList readings = readingsInContext(text);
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

QString CharacterSummaryLine(const CharacterInfo &info)
{
    QStringList parts{info.character};
    if (!info.readings.isEmpty())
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

QString CharacterLine(const QString &ch, int strokeIndex, bool withStrokeName)
{
    const CharacterInfo *info = CharacterInfoTable::embedded().find(ch);
    if (!info)
        return {};
    QString line = CharacterSummaryLine(*info);
    const QString strokeLine = withStrokeName ? StrokeNameLine(*info, strokeIndex) : QString();
    if (!strokeLine.isEmpty())
        line += QStringLiteral("　　") + strokeLine;
    return line;
}

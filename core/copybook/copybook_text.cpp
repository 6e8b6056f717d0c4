#include "copybook/copybook_text.h"

#include "output/file_error.h"

CopybookText SplitCopybookText(const QString &text, const CharacterTables &tables)
{
    CopybookText split;
    split.practised.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (tables.isSupported(ch)) {
            split.practised += ch;
            continue;
        }
        const bool pair = ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        if (!split.skipped.contains(character))
            split.skipped << character;
    }
    return split;
}

QStringList SkippedCharacterNames(const QStringList &skipped)
{
    QStringList names;
    for (const QString &character : skipped) {
        const char32_t code = character.toUcs4().value(0);
        if (code == U' ' || code == U'\u3000')
            names << InMessageLanguage(QStringLiteral("空格"), QStringLiteral("space"));
        else if (QChar::isSpace(code) || !QChar::isPrint(code))
            names << QStringLiteral("U+") + QString::number(quint32(code), 16).toUpper().rightJustified(4, u'0');
        else
            names << character;
    }
    return names;
}

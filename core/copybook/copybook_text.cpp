#include "copybook/copybook_text.h"

#include "characterinfo/character_info.h"
#include "base/file_error.h"

#include <QSet>

CopybookText SplitCopybookText(const QString &text, const CharacterTables &tables)
{
    CopybookText split;
    split.practised.reserve(text.size());
    // A set beside the list: looking each one up in the list made a text of
    // many different unsupported characters quadratic (80,000 took 17 s).
    QSet<QString> named;
    int run = 0;
    const auto endRun = [&] {
        if (run > 0)
            split.words << run;
        run = 0;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (tables.isSupported(ch)) {
            split.practised += ch;
            ++run;
            continue;
        }
        endRun();
        // Spaces and line breaks separate the words of a lesson: they are
        // not characters left out of the pages.
        if (ch.isSpace())
            continue;
        const bool pair = ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        if (!named.contains(character)) {
            named.insert(character);
            split.skipped << character;
        }
    }
    endRun();
    return split;
}

QStringList PractisedReadings(const QString &text, const CharacterTables &tables)
{
    // One reading per code point: a surrogate pair is one, as is a lone half.
    const QStringList readings = CharacterInfoTable::embedded().readingsInContext(text);
    QStringList practised;
    qsizetype codePoint = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++codePoint) {
        const QChar ch = text.at(i);
        if (tables.isSupported(ch))
            practised << readings.value(codePoint);
        else if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return practised;
}

QStringList SkippedCharacterNames(const QStringList &skipped)
{
    QStringList names;
    for (const QString &character : skipped) {
        const char32_t code = character.toUcs4().value(0);
        if (code == U' ' || code == U'\u3000')
            names << InMessageLanguage(QT_TRANSLATE_NOOP("Core", "空格"), QStringLiteral("space"));
        else if (QChar::isSpace(code) || !QChar::isPrint(code))
            names << QStringLiteral("U+") + QString::number(quint32(code), 16).toUpper().rightJustified(4, u'0');
        else
            names << character;
    }
    return names;
}

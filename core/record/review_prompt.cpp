#include "record/review_prompt.h"

#include "characterinfo/character_info.h"

QString ReviewWord(const QString &character, const QList<Lesson> &lessons)
{
    for (const Lesson &lesson : lessons)
        for (const QString &word : LessonWords(lesson.text))
            if (word.size() >= 2 && word.contains(character))
                return word;
    return QString();
}

QString ReviewPrompt(const QString &character, const QList<Lesson> &lessons)
{
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    const QString word = ReviewWord(character, lessons);
    if (!word.isEmpty()) {
        const qsizetype at = word.indexOf(character);
        const QString reading = table.readingsInContext(word).value(at);
        QString blanked = word;
        blanked.replace(at, character.size(), QStringLiteral("＿"));
        return reading + QStringLiteral("  ") + blanked;
    }
    const CharacterInfo *info = table.find(character);
    return info && !info->readings.isEmpty() ? info->readings.first() : QString();
}

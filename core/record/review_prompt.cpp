#include "record/review_prompt.h"

#include "characterinfo/character_info.h"

QString ReviewPrompt(const QString &character, const QList<Lesson> &lessons)
{
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    for (const Lesson &lesson : lessons) {
        for (const QString &word : LessonWords(lesson.text)) {
            const qsizetype at = word.indexOf(character);
            if (word.size() < 2 || at < 0)
                continue;
            const QString reading = table.readingsInContext(word).value(at);
            QString blanked = word;
            blanked.replace(at, character.size(), QStringLiteral("＿"));
            return reading + QStringLiteral("  ") + blanked;
        }
    }
    const CharacterInfo *info = table.find(character);
    return info && !info->readings.isEmpty() ? info->readings.first() : QString();
}

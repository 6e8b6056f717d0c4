#include "widgets/character_line_label.h"

#include "characterinfo/character_info.h"

#include <QLabel>

void ShowCharacterLineWithWords(QLabel *label, const QString &line, const QString &ch, int room)
{
    const CharacterInfo *info = CharacterInfoTable::embedded().find(ch);
    const QString words = info && !line.isEmpty() ? LessonWordsLine(*info) : QString();
    const QString withWords = line + QStringLiteral("　　") + words;
    const bool roomForWords = !words.isEmpty() && label->fontMetrics().horizontalAdvance(withWords) <= room;
    label->setText(roomForWords ? withWords : line);
    label->setToolTip(roomForWords ? QString() : words);
}

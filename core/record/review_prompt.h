#pragma once

#include "record/learning_record.h"

// What 今日复习 shows for a character written from memory: its pinyin and a
// word of the lessons it is used in, the character left out ("yǐng  ＿子" for
// 影 in 影子), the pinyin read in that word. The first word of two characters
// or more in the lessons' order; the pinyin alone when no lesson has one.
QString ReviewPrompt(const QString &character, const QList<Lesson> &lessons);
// The word ReviewPrompt shows the character in, empty when no lesson has one.
QString ReviewWord(const QString &character, const QList<Lesson> &lessons);

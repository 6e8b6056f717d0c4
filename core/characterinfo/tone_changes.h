#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How a text's pinyin is toned: as first-grade textbooks print it, with the
// tone changes of 一 and 不 (一个 yí gè, 不是 bú shì), or with the citation
// tones of a dictionary (一个 yī gè, 不是 bù shì). Neutral tones of words
// (妈妈 mā ma) are the dictionary's own and stay in both.
enum class PinyinTones { Textbook, Dictionary };

// The tone of a syllable from its mark: 1 to 4, 0 for a neutral tone.
int ToneOf(const QString &syllable);

// The readings of a text's code points (codes) with the tones of 一 and 不 as
// tones asks. readings[i] is code point i's reading (empty where it has none),
// inWord[i] tells whether a word of the word table gave it, and alone[i] is
// the character's own reading, whose tone counts for a neutral syllable after
// 一 or 不 (一个's gè). A word of the table says how its 一 and 不 are read
// (一月 yī yuè, 一觉 yí jiào); elsewhere, for textbooks, 一 and 不 take the
// second tone before a fourth (一样 yí yàng, 不要 bú yào) and 一 the fourth
// before the others (一起 yì qǐ), while 一 stays yī alone, at a text's or a
// phrase's end, after a numeral or 第 (十一 shí yī) and before a digit
// (一二三 yī èr sān). For a dictionary, every 一 and 不 takes its citation tone.
QStringList ChangeTonesOfYiAndBu(const QList<uint> &codes, QStringList readings, const QList<bool> &inWord,
                                 const QStringList &alone, PinyinTones tones);

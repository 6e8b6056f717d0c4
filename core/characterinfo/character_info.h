#pragma once

#include "characterinfo/tone_changes.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// What a lesson says about a character: its readings, radical, stroke count
// and the name of every stroke in writing order.
struct CharacterInfo {
    QString character;
    int strokeCount = 0;
    QString radical;         // the school radical (部首归部 of the mainland standard)
    QString kangxiRadical;   // the Kangxi dictionary's radical, where it may differ (同: 冂 and 口)
    QStringList readings;    // with tone marks, the customary one first
    QStringList strokeNames; // 横, 竖, 横折钩 ... one per stroke in writing order
    QStringList words;       // 组词: up to five common words it is used in, most frequent first
    // The strokes of the school radical (部首着色), indices in writing order
    // from 0; empty where they cannot be told (docs/radical_strokes.md).
    QList<int> radicalStrokes;
};

// A word of 组词 with its pinyin as textbooks print it (一下 yí xià).
struct LessonWord {
    QString word;
    QString pinyin;
};

// A character where it stands in a text: the text and the index of the
// character's first UTF-16 unit in it.
struct CharacterInText {
    QString text;
    qsizetype index = -1;
};

// The character table, the words that decide a reading and the words of
// 组词, as generated under tools/ (resources hanzi_info, pinyin_words and
// character_words).
class CharacterInfoTable {
public:
    // The program's own tables, read once from its embedded resources.
    static const CharacterInfoTable &embedded();
    // Tables from their text: one "char<TAB>strokes<TAB>radical<TAB>readings<TAB>names
    // <TAB>Kangxi radical" line per character (the last field may be left out),
    // one "word<TAB>syllables" line per word, one "char<TAB>words" line per
    // character that has words of 组词 (separated by spaces), one "char<TAB>stroke
    // numbers from 1" line per character whose radical's strokes are known.
    static CharacterInfoTable parse(const QByteArray &characters, const QByteArray &words,
                                    const QByteArray &lessonWords = {}, const QByteArray &radicalStrokes = {});

    const CharacterInfo *find(char32_t codePoint) const;
    const CharacterInfo *find(const QString &character) const;
    int size() const { return int(characters_.size()); }

    // The reading of every code point of text in its context: the longest
    // word of the table starting at a character decides the readings of the
    // characters it covers (with their neutral tones: 妈妈 mā ma); elsewhere a
    // character takes its customary reading. 一 and 不 are toned as tones asks
    // (ChangeTonesOfYiAndBu). A code point without a reading gives an empty string.
    QStringList readingsInContext(const QString &text, PinyinTones tones = PinyinTones::Textbook) const;

    // The text's pinyin, one syllable per character, separated by spaces;
    // runs of other characters are passed through as they are.
    QString pinyinText(const QString &text, PinyinTones tones = PinyinTones::Textbook) const;

    // The reading of the character at place, read in its text (长大's 长
    // zhǎng, 影子's 子 zi); empty when place does not hold a character of
    // the table.
    QString readingAt(const CharacterInText &place) const;

    // The reading of a character taken out of its text, with its full tone:
    // a neutral tone becomes the character's reading of that sound (影子's zi
    // -> 子 zǐ), 一 and 不 take their citation tone; any other reading stays
    // (长大's zhǎng).
    QString fullToneReading(const QString &character, const QString &reading) const;

    // The words of 组词 of info, each read in itself (its own word of the table
    // decides its readings, 一 and 不 toned as textbooks print them).
    QList<LessonWord> lessonWords(const CharacterInfo &info) const;

private:
    QHash<char32_t, CharacterInfo> characters_;
    QHash<QString, QStringList> words_;
    int longestWord_ = 0;
};

// "中 zhōng 部首：丨 笔画：4": the line shown above a character, with its
// customary reading, or with reading when one is given.
QString CharacterSummaryLine(const CharacterInfo &info, const QString &reading = {});
// "组词：一下 一些 一样": the words of 组词, or empty when there are none.
QString LessonWordsLine(const CharacterInfo &info);
// "第3笔：横" for stroke index 2 (from 0); empty when out of range.
QString StrokeNameLine(const CharacterInfo &info, int strokeIndex);
// The line above a view of ch: its summary, followed by the stroke being
// shown when the names are wanted; empty for a character without information.
// When place holds ch, the summary reads ch in the word it stands in there
// (长大 zhǎng, 银行 háng); otherwise ch takes its customary reading.
QString CharacterLine(const QString &ch, int strokeIndex, bool withStrokeName, const CharacterInText &place = {});

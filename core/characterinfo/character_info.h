#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// What a lesson says about a character: its readings, radical, stroke count
// and the name of every stroke in writing order.
struct CharacterInfo {
    QString character;
    int strokeCount = 0;
    QString radical;          // the school radical (部首归部 of the mainland standard)
    QString kangxiRadical;    // the Kangxi dictionary's radical, where it may differ (同: 冂 and 口)
    QStringList readings;     // with tone marks, the customary one first
    QStringList strokeNames;  // 横, 竖, 横折钩 ... one per stroke in writing order
};

// The character table and the words that decide a reading, as generated
// under tools/ (resources hanzi_info and pinyin_words).
class CharacterInfoTable {
public:
    // The program's own tables, read once from its embedded resources.
    static const CharacterInfoTable &embedded();
    // Tables from their text: one "char<TAB>strokes<TAB>radical<TAB>readings<TAB>names
    // <TAB>Kangxi radical" line per character (the last field may be left out),
    // one "word<TAB>syllables" line per word.
    static CharacterInfoTable parse(const QByteArray &characters, const QByteArray &words);

    const CharacterInfo *find(char32_t codePoint) const;
    const CharacterInfo *find(const QString &character) const;
    int size() const { return int(characters_.size()); }

    // The reading of every code point of text in its context: the longest
    // word of the table starting at a character decides the readings of the
    // characters it covers; elsewhere a character takes its customary reading.
    // A code point without a reading gives an empty string.
    QStringList readingsInContext(const QString &text) const;

    // The text's pinyin, one syllable per character, separated by spaces;
    // runs of other characters are passed through as they are.
    QString pinyinText(const QString &text) const;

private:
    QHash<char32_t, CharacterInfo> characters_;
    QHash<QString, QStringList> words_;
    int longestWord_ = 0;
};

// "中 zhōng 部首：丨 笔画：4": the line shown above a character.
QString CharacterSummaryLine(const CharacterInfo &info);
// "第3笔：横" for stroke index 2 (from 0); empty when out of range.
QString StrokeNameLine(const CharacterInfo &info, int strokeIndex);
// The line above a view of ch: its summary, followed by the stroke being
// shown when the names are wanted; empty for a character without information.
QString CharacterLine(const QString &ch, int strokeIndex, bool withStrokeName);

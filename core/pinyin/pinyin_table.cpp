#include "pinyin/pinyin_table.h"

const QList<PinyinGroup> &PinyinGroups()
{
    static const QList<PinyinGroup> groups{
        {QT_TRANSLATE_NOOP("Core", "声母"), {"b", "p", "m",  "f",  "d",  "t", "n", "l", "g", "k", "h", "j",
                                             "q", "x", "zh", "ch", "sh", "r", "z", "c", "s", "y", "w"}},
        {QT_TRANSLATE_NOOP("Core", "韵母"),
         {"a",  "o",  "e",  "i",  "u",  "v",  "ai", "ei", "ui",  "ao",  "ou",  "iu",
          "ie", "ve", "er", "an", "en", "in", "un", "vn", "ang", "eng", "ing", "ong"}},
        {QT_TRANSLATE_NOOP("Core", "整体认读"),
         {"zhi", "chi", "shi", "ri", "zi", "ci", "si", "yi", "wu", "yu", "ye", "yue", "yuan", "yin", "yun", "ying"}},
    };
    return groups;
}

#include "characterinfo/tone_changes.h"

namespace {

constexpr char32_t Yi = U'一';
constexpr char32_t Bu = U'不';

// After these, 一 is a number read whole (十一, 二十一, 第一).
const QString NumberBefore = QStringLiteral("〇零一二三四五六七八九十第");
// Before these, 一 is a digit of a number read out (一二三, 一〇一).
const QString DigitAfter = QStringLiteral("〇零一二三四五六七八九");

bool isIn(const QString &set, char32_t code)
{
    return code <= 0xFFFF && set.contains(QChar(char16_t(code)));
}

QString citationOf(char32_t code)
{
    return code == Yi ? QStringLiteral("yī") : QStringLiteral("bù");
}

} // namespace

int ToneOf(const QString &syllable)
{
    for (const QChar ch : syllable.normalized(QString::NormalizationForm_D)) {
        switch (ch.unicode()) {
        case 0x0304: return 1;
        case 0x0301: return 2;
        case 0x030C: return 3;
        case 0x0300: return 4;
        default: break;
        }
    }
    return 0;
}

QStringList ChangeTonesOfYiAndBu(const QList<uint> &codes, QStringList readings, const QList<bool> &inWord,
                                 const QStringList &alone, PinyinTones tones)
{
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const char32_t code = codes[i];
        if ((code != Yi && code != Bu) || readings[i].isEmpty() || ToneOf(readings[i]) == 0)
            continue;
        if (tones == PinyinTones::Dictionary) {
            readings[i] = citationOf(code);
            continue;
        }
        if (inWord.value(i))
            continue;
        const bool followed = i + 1 < codes.size() && !readings[i + 1].isEmpty();
        int next = followed ? ToneOf(readings[i + 1]) : 0;
        if (followed && next == 0)
            next = ToneOf(alone.value(i + 1));
        if (code == Yi) {
            const bool wholeNumber =
                (i > 0 && isIn(NumberBefore, codes[i - 1])) || !followed || isIn(DigitAfter, codes[i + 1]);
            readings[i] = wholeNumber || next == 0 ? QStringLiteral("yī")
                          : next == 4              ? QStringLiteral("yí")
                                                   : QStringLiteral("yì");
        } else {
            readings[i] = next == 4 ? QStringLiteral("bú") : QStringLiteral("bù");
        }
    }
    return readings;
}

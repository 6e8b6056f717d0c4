"""The words a character is used in (组词): cnchar-words and cnchar-idiom give
the words, the weights of Debian's rime-data-luna-pinyin rank them (read to
rank only, nothing of it is shipped), a reviewed list takes out the words unfit
for a lesson."""

import json
import re
from pathlib import Path

from character_info import packages

WORD_LIST = ("cnchar-words@3.2.6", "cnchar-words-3.2.6.tgz",
             "sha512-g0FPLbaUaWxvUH/L2dHsQiWqvghwtfRWP+yCGDLWijza2MT6ET8GP8+dNbqYVmnSU02yUTlR7X1sUY5pckzL0Q==")
IDIOMS = ("cnchar-idiom@3.2.6", "cnchar-idiom-3.2.6.tgz",
          "sha512-cBvvfjGHtKMY4Roon+oymvbnGPTZ5zR3sRisR3WPc14f1nsmbHL5LJ53lXNfjNSxeUq4l8yQ6QHIZHk2MdQByg==")
# The weights of the input method's words, in traditional characters.
FREQUENCIES = Path("/usr/share/rime-data/build/luna_pinyin.table.txt")
# The same words with tone numbers: a check that a word reads as its
# characters' customary readings.
TONE_READINGS = Path("/usr/share/rime-data/build/terra_pinyin.table.txt")

WORDS_PER_CHARACTER = 5
# Below this weight a word is too rare for a child's lesson: 大家 weighs
# 68652, 学习 32372, 爱护 1526, 萌芽 1054; below 200 the idioms are a
# dictionary's (章台杨柳 198).
LEAST_WEIGHT = 200
# Words of two to four characters: longer ones are phrases, not words.
LONGEST_WORD = 4


def word_list(tarball):
    """cnchar-words' words: its table writes a group of words that share their
    first character as "阿爸,霸,昌" for 阿爸 阿霸 阿昌."""
    script = packages.member(tarball, "package/cnchar.words.min.js").decode("utf-8")
    packed = json.loads(re.search(r"JSON\.parse\('(\{\"dict\".*?\})'\)", script).group(1))["dict"]
    words = []
    for group in packed.split():
        first, *rest = group.split(",")
        words.append(first)
        words.extend(first[0] + tail for tail in rest)
    return words


def idioms(tarball):
    """cnchar-idiom's idioms (成语), the first table of its script."""
    script = packages.member(tarball, "package/cnchar.idiom.min.js").decode("utf-8")
    table = json.loads(re.search(r"JSON\.parse\('(.*?)'\)", script).group(1))
    return [idiom for group in table.values() for idiom in group]


def _first_variant(fields, name):
    value = fields.get(name)
    return chr(int(value.split()[0].split("<")[0][2:], 16)) if value else None


def simplified_of(unihan, supported):
    """traditional character -> its simplified form (Unihan kSimplifiedVariant);
    a form outside the supported characters (the input method writes 喫飯 and
    爲了) through its semantic or Z variant."""
    result = {}
    for char, fields in unihan.items():
        simple = _first_variant(fields, "kSimplifiedVariant")
        if simple is None and char not in supported:
            for name in ("kZVariant", "kSemanticVariant"):
                variant = _first_variant(fields, name)
                if variant:
                    variant = _first_variant(unihan.get(variant, {}), "kSimplifiedVariant") or variant
                    if variant in supported:
                        simple = variant
                        break
        if simple:
            result[char] = simple
    return result


def weights(simplified, path=FREQUENCIES):
    """simplified word -> its largest weight in the input method's table."""
    if not path.exists():
        raise SystemExit(f"{path} is missing: bash tools/install-deps.sh (rime-data-luna-pinyin)")
    result = {}
    with path.open(encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 3 or len(fields[0]) < 2:
                continue
            word = "".join(simplified.get(c, c) for c in fields[0])
            weight = float(fields[2])
            if weight > result.get(word, -1):
                result[word] = weight
    return result


def read_removals(path):
    """word -> why it is left out, from the reviewed list."""
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 2 or len(fields[0]) < 2 or not fields[1]:
            raise SystemExit(f"{path}: {number}: want word and reason")
        table[fields[0]] = fields[1]
    return table


# Each marked vowel -> (the vowel, its tone).
_TONE_MARKS = {mark: (vowel, str(tone))
               for vowel, marks in zip("aeiouü", ("āáǎà", "ēéěè", "īíǐì", "ōóǒò", "ūúǔù", "ǖǘǚǜ"))
               for tone, mark in enumerate(marks, 1)}


def numbered(syllable):
    """zhōng -> zhong1, ma -> ma5, lǜ -> lv4, as the input method writes them."""
    tone = next((_TONE_MARKS[c][1] for c in syllable if c in _TONE_MARKS), "5")
    plain = "".join(_TONE_MARKS[c][0] if c in _TONE_MARKS else c for c in syllable)
    return plain.replace("ü", "v") + tone


def tone_readings(simplified, path=TONE_READINGS):
    """simplified word -> the numbered readings the input method gives it."""
    if not path.exists():
        raise SystemExit(f"{path} is missing: bash tools/install-deps.sh (rime-data-terra-pinyin)")
    result = {}
    with path.open(encoding="utf-8") as lines:
        for line in lines:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 3 and not line.startswith("#") and len(fields[0]) >= 2:
                word = "".join(simplified.get(c, c) for c in fields[0])
                result.setdefault(word, []).append(fields[1].split())
    return result


def readable(word, reading_table, word_table, traditional_readings):
    """Whether the program reads the word right: the word table holds it,
    each of its characters has one reading, or the input method reads it with
    the characters' customary readings."""
    if word in word_table or all(len(reading_table.get(c, [])) == 1 for c in word):
        return True
    customary = [numbered(reading_table[c][0]) for c in word]
    return any(reading == customary for reading in traditional_readings.get(word, []))


def candidates(words, weight_of, common, reading_table, word_table, traditional_readings, removals):
    """The words fit for a lesson, heaviest first: common characters only
    (levels 1 and 2 of 通用规范汉字表), weighed at least LEAST_WEIGHT, read
    right, and holding no removed word (北京 takes 北京市 and 北京人 along)."""
    fit = {}
    for word in words:
        if (2 <= len(word) <= LONGEST_WORD and not any(removed in word for removed in removals)
                and all(c in common for c in word)
                and weight_of.get(word, 0) >= LEAST_WEIGHT
                and readable(word, reading_table, word_table, traditional_readings)):
            fit[word] = weight_of[word]
    return sorted(fit, key=lambda w: (-fit[w], w))


def words_of_characters(characters, ranked):
    """character -> up to WORDS_PER_CHARACTER words, most frequent first."""
    result = {c: [] for c in characters}
    for word in ranked:
        for char in dict.fromkeys(word):
            found = result.get(char)
            if found is not None and len(found) < WORDS_PER_CHARACTER:
                found.append(word)
    return result


def table_lines(characters, words_of):
    return [f"{c}\t{' '.join(words_of[c])}\n" for c in characters if words_of[c]]


def short_of(level_one, words_of, least=3):
    """The level-1 characters with fewer than least words."""
    return [c for c in level_one if len(words_of.get(c, [])) < least]


def review_page(removals, short):
    """docs/words.md: the removed words and the level-1 characters that have
    fewer than three words."""
    lines = ["# Words of 组词: what is left out\n", "\n",
             "Written by `tools/make_character_info.py` (compared by `--check`); the words come from\n",
             "cnchar-words and cnchar-idiom, ranked by the weights of rime-data-luna-pinyin.\n", "\n",
             f"## Removed by review ({len(removals)}, `tools/word_removals.tsv`)\n", "\n",
             "| word | why |\n", "|---|---|\n"]
    lines += [f"| {word} | {why} |\n" for word, why in sorted(removals.items())]
    lines += ["\n", f"## Level-1 characters with fewer than three words ({len(short)})\n", "\n",
              "The word lists hold no more common words for them (weight at least "
              f"{LEAST_WEIGHT}, common characters only, read right).\n", "\n"]
    lines += ["".join(short[i:i + 50]) + "\n" for i in range(0, len(short), 50)]
    return "".join(lines)

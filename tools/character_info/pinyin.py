"""Pinyin readings of every character and the words that decide a reading."""

import unicodedata


def _toneless(syllable):
    """The syllable without its tone mark (ü keeps its dots)."""
    decomposed = unicodedata.normalize("NFD", syllable)
    kept = "".join(c for c in decomposed if c not in "\u0300\u0301\u0304\u030c")
    return unicodedata.normalize("NFC", kept)


def _has_tone(syllable):
    return _toneless(syllable) != syllable


def read_customary_overrides(path):
    """character -> (reading, reason) from the reviewed table."""
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3:
            raise SystemExit(f"{path}:{number}: want character, reading and reason")
        table[fields[0]] = (fields[1], fields[2])
    return table


def readings(characters, unihan, second_source, overrides):
    """character -> readings, the customary one first, then those of the
    通用规范汉字字典 (kTGHZ2013) in its order.

    The customary reading is kMandarin's, except where kMandarin gives a
    neutral tone (地 de, 子 zi): a character alone is read with its full tone,
    pinyin-pro's first reading then, when it is one of the character's
    readings. A reviewed override comes before both."""
    result = {}
    for char in characters:
        fields = unihan.get(char, {})
        found = fields.get("kMandarin", "").split()[:1]
        for entry in fields.get("kTGHZ2013", "").split():
            for syllable in entry.split(":", 1)[1].split(","):
                if syllable not in found:
                    found.append(syllable)
        customary = found[0] if found else None
        other = second_source.get(char, [None])[0]
        if customary and not _has_tone(customary) and other in found and _has_tone(other):
            customary = other
        if char in overrides:
            customary = overrides[char][0]
            if customary not in found:
                raise SystemExit(f"{char}: override {customary} is none of its readings {found}")
        if customary:
            found.remove(customary)
            found.insert(0, customary)
        result[char] = found
    return result


def syllable_in_word(syllable, choices):
    """The word's syllable if it is one of the character's readings or its
    neutral tone (好了 hǎo le, 东西 dōng xi); None otherwise (a tone change
    of 一 or 不 in running speech, or a reading the dictionary lacks)."""
    if syllable in choices:
        return syllable
    if any(_toneless(choice) == syllable for choice in choices):
        return syllable
    return None


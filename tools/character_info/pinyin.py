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


def true_neutral_tones(char, unihan):
    """The toneless readings that are char's neutral tones: those the
    通用规范汉字字典 (kTGHZ2013) gives (的 de, 吗 ma, 衣裳's shang), and
    kMandarin's toneless reading of a character that dictionary has (桌子's
    zi, 啰嗦's suo). A toneless reading of a character outside it is a gap in
    the sources: Unihan's kMandarin gives the side forms 忄 扌 氵 艹 without
    a tone."""
    fields = unihan.get(char, {})
    if "kTGHZ2013" not in fields:
        return set()
    found = set(fields.get("kMandarin", "").split()[:1])
    for entry in fields["kTGHZ2013"].split():
        found.update(entry.split(":", 1)[1].split(","))
    return {s for s in found if not _has_tone(s)}


def read_tone_table(path):
    """character -> (toneless reading, reading with its tone, reason)."""
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3 or _toneless(fields[1]) == fields[1]:
            raise SystemExit(f"{path}:{number}: want character, reading with a tone mark and reason")
        table[fields[0]] = (_toneless(fields[1]), fields[1], fields[2])
    return table


def give_tones(readings_table, tones):
    """Puts the reviewed tone on a toneless reading (忄 xin -> xīn), in place."""
    for char, (toneless, toned, _) in tones.items():
        found = readings_table.get(char, [])
        if toneless not in found:
            raise SystemExit(f"{char}: {toneless} is none of its readings {found}")
        found[found.index(toneless)] = toned


def readings_without_tone(readings_table, unihan):
    """Every shown reading that lacks a tone mark and is no true neutral tone."""
    return [f"{char} {reading}" for char, found in readings_table.items() for reading in found
            if not _has_tone(reading) and reading not in true_neutral_tones(char, unihan)]


def read_reviewed_words(path):
    """word -> syllables, from the reviewed table of words the dictionaries lack."""
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3 or len(fields[1].split()) != len(fields[0]):
            raise SystemExit(f"{path}:{number}: want word, one syllable per character and reason")
        table[fields[0]] = fields[1].split()
    return table


def add_reviewed_words(words, reviewed, reading_table):
    """The dictionaries' words with the reviewed ones added; a reviewed word
    must use readings its characters have and be no word already there."""
    for word, syllables in reviewed.items():
        if word in words:
            raise SystemExit(f"{word}: already in the dictionaries as {' '.join(words[word])}")
        for char, syllable in zip(word, syllables):
            if syllable not in reading_table.get(char, []):
                raise SystemExit(f"{word}: {syllable} is none of the readings of {char}")
    return {**words, **reviewed}

"""The project's own readings (resources/hanzi_info, pinyin_words) as the
recordings are named: toneless letters and a tone number, ü as v."""
import unicodedata

MARKS = {"\u0304": 1, "\u0301": 2, "\u030c": 3, "\u0300": 4}


def numbered(syllable):
    """'zhǎng' -> 'zhang3', 'lǜ' -> 'lv4', 'de' -> 'de5'."""
    tone = 5
    letters = []
    for ch in unicodedata.normalize("NFD", syllable.lower()):
        if ch in MARKS:
            tone = MARKS[ch]
        elif ch == "\u0308":
            letters[-1] = "v"
        else:
            letters.append(ch)
    return "".join(letters) + str(tone)


def load(root):
    """(readings per character, the word table) from the committed resources."""
    readings = {}
    for line in (root / "resources/hanzi_info").read_text(encoding="utf-8").splitlines():
        fields = line.split("\t")
        readings[fields[0]] = fields[3].split()
    words = {}
    for line in (root / "resources/pinyin_words").read_text(encoding="utf-8").splitlines():
        word, syllables = line.split("\t")
        words[word] = syllables.split()
    return readings, words


def levels(root):
    """The characters of 通用规范汉字表 by level: a list of three strings."""
    return (root / "resources/tygf_levels").read_text(encoding="utf-8").split("\n")[:3]


def in_context(text, readings, words):
    """Each character's reading in text, by the longest word from each place on."""
    longest = max(len(w) for w in words)
    out = []
    i = 0
    while i < len(text):
        for size in range(min(longest, len(text) - i), 1, -1):
            if text[i:i + size] in words:
                out.extend(words[text[i:i + size]])
                i += size
                break
        else:
            out.append(readings[text[i]][0])
            i += 1
    return out


def spoken_tones(text, syllables):
    """The tones a speaker gives the syllables: 一 and 不 change before another
    tone, and a third tone before a third becomes a second."""
    tones = [int(numbered(s)[-1]) for s in syllables]
    tones = [0 if t == 5 else t for t in tones]
    for i in range(len(tones) - 1):
        following = tones[i + 1]
        if text[i] == "不" and following == 4:
            tones[i] = 2
        elif text[i] == "一" and following in (1, 2, 3):
            tones[i] = 4
        elif text[i] == "一" and following == 4:
            tones[i] = 2
        elif tones[i] == 3 and following == 3:
            tones[i] = 2
    return tones


def needs_whole_word(text, readings, words):
    """Whether the word's syllables said one by one could be wrong: one of its
    characters has several readings, or a tone changes or is neutral in it.
    Only such words are kept whole; the rest sound the same from their
    syllables, and keeping every word would treble the voice's size."""
    if any(len(readings[ch]) > 1 for ch in text):
        return True
    syllables = in_context(text, readings, words)
    customary = [0 if t == 5 else t for t in (int(numbered(readings[ch][0])[-1]) for ch in text)]
    return spoken_tones(text, syllables) != customary

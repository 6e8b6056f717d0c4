#!/usr/bin/python3
"""Generates the character information under resources/: stroke names, pinyin
readings, the words that decide a reading, radicals and stroke counts.

Run with Debian's /usr/bin/python3 (python3-fonttools, unicode-data):
    /usr/bin/python3 tools/make_character_info.py            # regenerate resources/
    /usr/bin/python3 tools/make_character_info.py --check    # compare and verify
    /usr/bin/python3 tools/make_character_info.py --report   # the cross-check figures

The characters and their strokes, in the corrected writing order, come from the
font generator's own modules, so this covers every character the fonts do.
"""

import argparse
import filecmp
import multiprocessing
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from character_info import crosscheck, families, packages, pinyin, radical_strokes, radicals, stroke_names, word_tones, words  # noqa: E402
from hanzi_fonts import characters, corrections, reference, source  # noqa: E402
import make_hanzi_fonts  # noqa: E402
import npm_tarball  # noqa: E402

REPO_ROOT = Path(__file__).resolve().parent.parent
RESOURCES = REPO_ROOT / "resources"
DEFAULT_CACHE = make_hanzi_fonts.DEFAULT_CACHE
NAME_OVERRIDES = Path(__file__).resolve().parent / "stroke_name_overrides.tsv"
READING_OVERRIDES = Path(__file__).resolve().parent / "customary_reading_overrides.tsv"
NEUTRAL_TONE_WORDS = Path(__file__).resolve().parent / "neutral_tone_words.tsv"
# The review list of the words whose tone the word table changes.
NEUTRAL_TONE_PAGE = REPO_ROOT / "docs" / "neutral_tones.md"
READING_TONES = Path(__file__).resolve().parent / "reading_tones.tsv"
REVIEWED_WORDS = Path(__file__).resolve().parent / "reviewed_words.tsv"
WORD_REMOVALS = Path(__file__).resolve().parent / "word_removals.tsv"
# The words' review page: the removals and the characters with fewer than three words.
WORDS_PAGE = REPO_ROOT / "docs" / "words.md"
# The characters 部首着色 leaves plain, and why.
RADICAL_STROKES_PAGE = REPO_ROOT / "docs" / "radical_strokes.md"

# The decompositions that say which stroke belongs to which component: a check
# source (LGPL-3.0-or-later), read at generation time only.
DECOMPOSITIONS = REPO_ROOT.parent / "shared" / "data" / "makemeahanzi" / "dictionary.txt"
# The family table the test suite checks the committed names against: derived
# from the decompositions, so it is shipped under their licence, beside it. The
# school radicals of hanzi_info and the radical strokes where the school radical
# differs from the stroke data's come from the same decompositions, so their
# licence goes into resources/licenses as well.
TEST_DATA = REPO_ROOT / "tests" / "data"
FAMILY_TABLE = "stroke_families"
FAMILY_LICENCES = {"licenses/MAKEMEAHANZI-COPYING.TXT": "COPYING", "licenses/LGPL-3.0.TXT": "LGPL"}
FAMILY_OUTPUTS = [FAMILY_TABLE, *FAMILY_LICENCES]

CHARACTER_TABLE = "hanzi_info"
WORD_TABLE = "pinyin_words"
CHARACTER_WORDS = "character_words"
RADICAL_STROKES = "radical_strokes"
LICENCES = {
    "licenses/UNICODE.TXT": "Unihan (unicode-data): readings",
    "licenses/CNCHAR.TXT": "cnchar-order, cnchar-radical, cnchar-words and cnchar-idiom: radicals, "
                           "a check of the names, the words of 组词",
    "licenses/PINYIN-PRO.TXT": "pinyin-pro: the words that decide a reading",
}
OUTPUTS = [CHARACTER_TABLE, WORD_TABLE, CHARACTER_WORDS, RADICAL_STROKES, *LICENCES, *FAMILY_LICENCES]


def _names_of(job):
    paths, medians = job
    return stroke_names.name_strokes(paths, medians)


def read_overrides(path=NAME_OVERRIDES):
    """(character, stroke number from 1) -> (name, reason)."""
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4 or fields[2] not in stroke_names.NAMES:
            raise SystemExit(f"{path}:{number}: want character, stroke, a known name and reason")
        table[(fields[0], int(fields[1]))] = (fields[2], fields[3])
    return table


class Sources:
    def __init__(self, cache_dir, decompositions):
        tarball = source.fetch_tarball(cache_dir)
        # Every supported character (the 6763 of GB2312, then the added ones of
        # 通用规范汉字表) in the reviewed writing order, as the fonts have them.
        gb2312, added = characters.supported_characters(tarball)
        self.characters = gb2312 + added
        self.data = characters.corrected_strokes(tarball, self.characters)
        self.order_letters, _ = reference.load(reference.fetch_tarball(cache_dir))
        radical_tgz = npm_tarball.fetch(packages.RADICALS, cache_dir)
        words_tgz = npm_tarball.fetch(packages.WORDS, cache_dir)
        self.radicals = packages.radicals(radical_tgz)
        self.words = packages.word_readings(words_tgz)
        self.pinyin_pro_readings = packages.single_readings(words_tgz)
        self.unihan = packages.unihan(
            {"kMandarin", "kTGHZ2013", "kRSUnicode", "kTotalStrokes"},
            "Readings", "IRGSources")
        word_list_tgz = npm_tarball.fetch(words.WORD_LIST, cache_dir)
        idioms_tgz = npm_tarball.fetch(words.IDIOMS, cache_dir)
        self.lesson_words = words.word_list(word_list_tgz) + words.idioms(idioms_tgz)
        simplified = words.simplified_of(
            packages.unihan({"kSimplifiedVariant", "kSemanticVariant", "kZVariant"}, "Variants"),
            set(self.characters))
        self.word_weights = words.weights(simplified)
        self.word_tone_readings = words.tone_readings(simplified)
        numbers = characters.tongyong_table()
        self.common = {c for c in self.characters if characters.level_of_number(numbers.get(c, 8105)) <= 2
                       and c in numbers}
        self.level_one = [c for c in self.characters if c in numbers and characters.level_of_number(numbers[c]) == 1]
        self.licences = {
            "licenses/UNICODE.TXT": packages.UNICODE_COPYRIGHT.read_bytes(),
            "licenses/CNCHAR.TXT": packages.member(radical_tgz, "package/LICENSE"),
            "licenses/PINYIN-PRO.TXT": packages.member(words_tgz, "package/LICENSE"),
        }
        with multiprocessing.Pool() as pool:
            measured = pool.map(_names_of, [(self.data.strokes[c], self.data.medians[c])
                                            for c in self.characters], chunksize=32)
        self.geometry_names = dict(zip(self.characters, measured))
        if not decompositions.exists():
            raise SystemExit(f"{decompositions} is missing (see --decompositions)")
        self.decompositions = families.read_decompositions(decompositions)
        self.decomposition_licences = {name: (decompositions.parent / member).read_bytes()
                                       for name, member in FAMILY_LICENCES.items()}
        self.order_of = {char: order for char, (order, _) in corrections.read_table().items()}
        self.data_radicals = radical_strokes.data_radicals(decompositions)


def final_names(sources, overrides):
    """The shipped names: a reviewed override, else the geometry's name, else,
    where no shape fits, the second source's name when it names one type."""
    result, unnamed = {}, []
    for char in sources.characters:
        names = list(sources.geometry_names[char])
        letters = sources.order_letters.get(char, "")
        for k, name in enumerate(names):
            override = overrides.get((char, k + 1))
            if override:
                names[k] = override[0]
            elif name is None:
                fallback = crosscheck.LETTER_NAMES.get(letters[k]) if len(letters) == len(names) else None
                if fallback is None or "|" in fallback:
                    unnamed.append(f"{char}{k + 1}")
                names[k] = fallback
        result[char] = names
    if unnamed:
        raise SystemExit(f"strokes with no name, add them to {NAME_OVERRIDES.name}: {' '.join(unnamed)}")
    return result


def school_and_kangxi_radicals(sources, names):
    return radicals.radicals(sources.characters, sources.radicals, sources.unihan,
                             sources.decompositions, radicals.read_school_radicals(),
                             radicals.read_exceptions(), names)


def family_members(sources, names):
    """The members of the reviewed stroke families, and those whose names
    disagree with their family."""
    listed = families.members(names, sources.decompositions, sources.order_of, families.read_table())
    return listed, families.inconsistencies(names, listed)


def write_family_table(sources, listed, test_dir):
    test_dir.mkdir(parents=True, exist_ok=True)
    (test_dir / FAMILY_TABLE).write_bytes("".join(families.table_lines(listed)).encode("utf-8"))
    (test_dir / "licenses").mkdir(exist_ok=True)
    for name, text in sources.decomposition_licences.items():
        (test_dir / name).write_bytes(text)


def generate(sources, out_dir, test_dir):
    names = final_names(sources, read_overrides())
    readings = pinyin.readings(sources.characters, sources.unihan, sources.pinyin_pro_readings,
                               pinyin.read_customary_overrides(READING_OVERRIDES))
    pinyin.give_tones(readings, pinyin.read_tone_table(READING_TONES))
    radical_of = school_and_kangxi_radicals(sources, names)
    lines = []
    for char in sources.characters:
        school, kangxi = radical_of[char]
        fields = [char, str(len(names[char])), school,
                  " ".join(readings[char]), " ".join(names[char]), kangxi]
        lines.append("\t".join(fields) + "\n")
    out_dir.mkdir(parents=True, exist_ok=True)
    (out_dir / CHARACTER_TABLE).write_bytes("".join(lines).encode("utf-8"))
    reading_words = shipped_words(sources, readings)
    (out_dir / WORD_TABLE).write_bytes(
        "".join(f"{word}\t{' '.join(syllables)}\n" for word, syllables in reading_words).encode("utf-8"))
    (out_dir / CHARACTER_WORDS).write_bytes(
        "".join(words.table_lines(sources.characters, lesson_words(sources, readings))).encode("utf-8"))
    placed, _ = school_radical_strokes(sources, names, radical_of)
    (out_dir / RADICAL_STROKES).write_bytes(
        "".join(radical_strokes.table_lines(sources.characters, placed)).encode("utf-8"))
    (out_dir / "licenses").mkdir(exist_ok=True)
    for name, text in {**sources.licences, **sources.decomposition_licences}.items():
        (out_dir / name).write_bytes(text)
    listed, _ = family_members(sources, names)
    write_family_table(sources, listed, test_dir)
    return names, readings


def school_radical_strokes(sources, names, radical_of):
    """(char -> its school radical's strokes, char -> why it has none)."""
    return radical_strokes.table(sources.characters, {c: radical_of[c][0] for c in sources.characters}, names,
                                 sources.data_radicals, sources.data.radical_strokes, sources.decompositions,
                                 sources.order_of, radicals.read_school_radicals())


def radical_strokes_page(sources, names):
    _, missing = school_radical_strokes(sources, names, school_and_kangxi_radicals(sources, names))
    return radical_strokes.review_page(missing, set(sources.level_one))


def shipped_words(sources, readings):
    """The word table: every word whose reading differs from its characters'
    customary readings, the reviewed neutral-tone words and the reviewed
    words the dictionaries lack among them."""
    reviewed = word_tones.read_neutral_tone_words(NEUTRAL_TONE_WORDS)
    words = pinyin.add_reviewed_words(sources.words, pinyin.read_reviewed_words(REVIEWED_WORDS), readings)
    return word_tones.word_table(word_tones.add_neutral_tone_words(words, reviewed, readings), readings)


def lesson_words(sources, readings):
    """character -> its words for a lesson, most frequent first."""
    table = {word for word, _ in shipped_words(sources, readings)}
    ranked = words.candidates(sources.lesson_words, sources.word_weights, sources.common, readings,
                              table, sources.word_tone_readings, words.read_removals(WORD_REMOVALS))
    return words.words_of_characters(sources.characters, ranked)


def words_page(sources, readings):
    return words.review_page(words.read_removals(WORD_REMOVALS),
                             words.short_of(sources.level_one, lesson_words(sources, readings)))


def neutral_tone_page(sources, readings):
    reviewed = word_tones.read_neutral_tone_words(NEUTRAL_TONE_WORDS)
    return word_tones.review_page(shipped_words(sources, readings), readings, reviewed)


def verify_words(sources, readings):
    """The textbook words read as textbooks print them, and the review page
    up to date."""
    ok = True
    for message in word_tones.textbook_words_wrong(shipped_words(sources, readings)):
        print(message)
        ok = False
    if not NEUTRAL_TONE_PAGE.exists() or NEUTRAL_TONE_PAGE.read_text(encoding="utf-8") != neutral_tone_page(
            sources, readings):
        print(f"{NEUTRAL_TONE_PAGE}: differs from a fresh run")
        ok = False
    if not WORDS_PAGE.exists() or WORDS_PAGE.read_text(encoding="utf-8") != words_page(sources, readings):
        print(f"{WORDS_PAGE}: differs from a fresh run")
        ok = False
    return ok


def verify(sources, names, readings):
    """Every character has a name per stroke, every name is a known one,
    every character has a reading, and the stroke families agree."""
    ok = True
    toneless = pinyin.readings_without_tone(readings, sources.unihan)
    if toneless:
        print(f"readings without a tone mark that are no neutral tone: {'; '.join(toneless)}")
        ok = False
    listed, found = family_members(sources, names)
    families.report(names, listed, found)
    if found:
        print("stroke names that disagree with their family: decide them in "
              "tools/stroke_families.tsv or tools/stroke_name_overrides.tsv")
        ok = False
    for char in sources.characters:
        if len(names[char]) != len(sources.data.strokes[char]):
            print(f"{char}: {len(names[char])} names for {len(sources.data.strokes[char])} strokes")
            ok = False
        unknown = [n for n in names[char] if n not in stroke_names.NAMES]
        if unknown:
            print(f"{char}: unknown names {unknown}")
            ok = False
        if not readings[char]:
            print(f"{char}: no reading")
            ok = False
    return ok


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cache-dir", type=Path, default=DEFAULT_CACHE,
                        help=f"where npm pack puts the tarballs (default {DEFAULT_CACHE})")
    parser.add_argument("--out", type=Path, default=RESOURCES,
                        help="output folder (default: the repository's resources/)")
    parser.add_argument("--test-data", type=Path, default=TEST_DATA,
                        help="folder of the family table for the tests (default: tests/data/)")
    parser.add_argument("--decompositions", type=Path, default=DECOMPOSITIONS,
                        help=f"makemeahanzi's dictionary.txt (default {DECOMPOSITIONS})")
    parser.add_argument("--check", action="store_true",
                        help="regenerate into a temporary folder, compare with --out and verify")
    parser.add_argument("--report", action="store_true",
                        help="print how the sources agree (names, readings, radicals)")
    parser.add_argument("--pictures", type=Path,
                        help="with --report: a PNG per character whose names disagree")
    args = parser.parse_args()

    sources = Sources(args.cache_dir, args.decompositions)
    if args.check:
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            names, readings = generate(sources, scratch / "resources", scratch / "tests")
            ok = verify(sources, names, readings)
            ok = verify_words(sources, readings) and ok
            if not RADICAL_STROKES_PAGE.exists() or RADICAL_STROKES_PAGE.read_text(
                    encoding="utf-8") != radical_strokes_page(sources, names):
                print(f"{RADICAL_STROKES_PAGE}: differs from a fresh run")
                ok = False
            for folder, fresh, outputs in ((args.out, scratch / "resources", OUTPUTS),
                                           (args.test_data, scratch / "tests", FAMILY_OUTPUTS)):
                for name in outputs:
                    if not (folder / name).exists() or not filecmp.cmp(
                            folder / name, fresh / name, shallow=False):
                        print(f"{folder / name}: differs from a fresh run")
                        ok = False
        print("check passed" if ok else "check FAILED")
        sys.exit(0 if ok else 1)
    names, readings = generate(sources, args.out, args.test_data)
    NEUTRAL_TONE_PAGE.write_text(neutral_tone_page(sources, readings), encoding="utf-8")
    WORDS_PAGE.write_text(words_page(sources, readings), encoding="utf-8")
    RADICAL_STROKES_PAGE.write_text(radical_strokes_page(sources, names), encoding="utf-8")
    if not verify(sources, names, readings) or not verify_words(sources, readings):
        sys.exit(1)
    if args.report:
        crosscheck.report(sources, names, readings, read_overrides(),
                          school_and_kangxi_radicals(sources, names), args.pictures)
    for path in [args.out / name for name in OUTPUTS] + [args.test_data / name for name in FAMILY_OUTPUTS]:
        print(f"{path.stat().st_size:>10}  {path}")


if __name__ == "__main__":
    main()

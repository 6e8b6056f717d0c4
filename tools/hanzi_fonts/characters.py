"""Which characters the program supports, and their data with the reviewed order.

Two sets, each in ascending code point order:
- the 6763 hanzi of GB2312 levels 1 and 2, the program's first set;
- the characters of 通用规范汉字表 (2013) beyond them that hanzi-writer-data has.
The table's characters and their numbers come from the kTGH field of Unihan
(Debian's unicode-data package): numbers 1-3500 are level 1, 3501-6500 level 2,
6501-8105 level 3.

Every generator that needs per-character data (fonts, tables, review) takes its
characters from supported_characters(), or their order-corrected strokes from
corrected_strokes(), so all of them cover the same characters.
"""

import bz2
import tarfile
from pathlib import Path

from . import corrections, source

UNIHAN = Path("/usr/share/unicode/Unihan_OtherMappings.txt.bz2")
UNSUPPORTED = Path(__file__).resolve().parent.parent / "unsupported_characters.tsv"
UNICODE_LICENCE = Path("/usr/share/doc/unicode-data/copyright")  # the Unicode licence
TABLE_SIZE = 8105
LEVEL_ENDS = (3500, 6500, 8105)  # the last number of levels 1, 2 and 3


def gb2312_characters():
    """The 6763 hanzi of GB2312 levels 1 and 2, by ascending code point."""
    chars = []
    for high in range(0xB0, 0xF8):
        for low in range(0xA1, 0xFF):
            try:
                chars.append(bytes([high, low]).decode("gb2312"))
            except UnicodeDecodeError:
                pass  # the unused end of row 55
    return sorted(chars)


def level_of_number(number):
    """The level (1-3) of a number of 通用规范汉字表."""
    return next(level for level, end in enumerate(LEVEL_ENDS, 1) if number <= end)


def tongyong_table(path=UNIHAN):
    """character -> its number in 通用规范汉字表 (1-8105), from Unihan's kTGH."""
    if not path.exists():
        raise SystemExit(f"{path} is missing: apt-get install unicode-data")
    numbers = {}
    with bz2.open(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            if "\tkTGH\t" not in line:
                continue
            code, _, value = line.rstrip("\n").split("\t")
            for entry in value.split():
                year, number = entry.split(":")
                if year == "2013":
                    numbers[chr(int(code[2:], 16))] = int(number)
    if sorted(numbers.values()) != list(range(1, TABLE_SIZE + 1)):
        raise SystemExit(f"{path}: kTGH does not number {TABLE_SIZE} characters from 1")
    return numbers


def available_characters(tarball):
    """The characters hanzi-writer-data has a file for."""
    with tarfile.open(tarball, "r:gz") as archive:
        names = (member.name for member in archive.getmembers())
        return {name[len("package/"):-len(".json")] for name in names
                if name.startswith("package/") and name.endswith(".json")
                and len(name) == len("package/") + 1 + len(".json")}


def unsupported_characters(path=UNSUPPORTED):
    """character -> reason: the characters of 通用规范汉字表 that the data has
    only in a traditional-style form, left out rather than shown as the standard."""
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3 or len(fields[0]) != 1:
            raise SystemExit(f"{path}:{number}: want character, strokes and reason")
        table[fields[0]] = fields[2]
    return table


def supported_characters(tarball):
    """(the 6763 of GB2312, the added characters of 通用规范汉字表), each by code point."""
    gb2312 = gb2312_characters()
    in_gb2312 = set(gb2312)
    available = available_characters(tarball)
    left_out = unsupported_characters()
    if set(left_out) & in_gb2312:
        raise SystemExit(f"{UNSUPPORTED}: only added characters may be left out")
    added = sorted(c for c in tongyong_table()
                   if c in available and c not in in_gb2312 and c not in left_out)
    return gb2312, added


def corrected_strokes(tarball, chars=None):
    """CharacterData of chars (default: every supported character, the 6763
    first), with the reviewed stroke orders of stroke_order_corrections.tsv."""
    gb2312, added = supported_characters(tarball)
    if chars is None:
        chars = gb2312 + added
    table = corrections.read_table()
    unknown = sorted(set(table) - set(gb2312) - set(added))
    if unknown:
        raise SystemExit(f"corrections of characters not supported: {''.join(unknown)}")
    data = source.CharacterData(tarball, chars)
    corrections.apply(data, {c: entry for c, entry in table.items() if c in data.strokes})
    return data


def supported_strokes(tarball):
    """Yields (character, stroke outlines, centre lines) of every supported
    character, the 6763 of GB2312 first, in writing order as reviewed: the SVG
    paths and median polylines of hanzi-writer-data."""
    data = corrected_strokes(tarball)
    for char in data.characters:
        yield char, data.strokes[char], data.medians[char]

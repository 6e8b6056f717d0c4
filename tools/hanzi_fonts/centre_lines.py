"""The centre line of every stroke, in writing order, as the practice checker reads it.

Coordinates are the character's 1024-unit design square, x to the right and y
downwards from the top: the data stores y upwards with the baseline at 0 and
the top at 900, so y = 900 - y'.

File layout (all integers little-endian):
    magic "QHCL", format version u16 (1), character count u32
    index: per character, ascending code point: code point u32, offset u32
           (from the start of the file to the character's record)
    records: stroke count u8; per stroke: point count u8, then x u16, y u16 per point

Points are rounded to whole units (20 points of the data lie on quarter units).
"""

import math
import struct

# Centre lines of the data that leave their own stroke, traced anew between
# the two sides of the stroke's outline (data coordinates, y up): character,
# stroke number from 1 in the corrected order -> points.
REDRAWN = {
    # 分's 捺 in 盼: the data gives a straight chord that cuts across the bend.
    ("盼", 7): [(548, 798), (616, 740), (692, 588), (765, 500), (840, 452), (900, 432), (975, 424)],
}

MAGIC = b"QHCL"
VERSION = 1
TOP = 900


def _design_square(point):
    # A few points of the data lie on quarter units; the checker needs no such precision.
    x, y = point
    return math.floor(x + 0.5), math.floor(TOP - y + 0.5)


def centre_lines_of(char, medians):
    """The character's centre lines as the file stores them, in the design square."""
    return [[_design_square(p) for p in REDRAWN.get((char, n), median)]
            for n, median in enumerate(medians, start=1)]


def _record(lines):
    out = bytearray(struct.pack("<B", len(lines)))
    for points in lines:
        if not 2 <= len(points) <= 255:
            raise SystemExit(f"centre line of {len(points)} points does not fit the format")
        out += struct.pack("<B", len(points))
        for x, y in points:
            if not (0 <= x < 65536 and 0 <= y < 65536):
                raise SystemExit(f"centre-line point {x},{y} lies outside the format's range")
            out += struct.pack("<HH", x, y)
    return bytes(out)


def encode(chars, medians):
    """The file's bytes for these characters (their centre lines, the redrawn ones replaced)."""
    ordered = sorted(chars)
    header = MAGIC + struct.pack("<HI", VERSION, len(ordered))
    offset = len(header) + 8 * len(ordered)
    index, records = bytearray(), bytearray()
    for char in ordered:
        record = _record(centre_lines_of(char, medians[char]))
        index += struct.pack("<II", ord(char), offset + len(records))
        records += record
    return header + bytes(index) + bytes(records)


def decode(blob):
    """character -> list of strokes, each a list of (x, y) in the design square."""
    if blob[:4] != MAGIC or struct.unpack_from("<H", blob, 4)[0] != VERSION:
        raise ValueError("not a centre-line file of this version")
    count = struct.unpack_from("<I", blob, 6)[0]
    result = {}
    for n in range(count):
        code, offset = struct.unpack_from("<II", blob, 10 + 8 * n)
        strokes, pos = [], offset + 1
        for _ in range(blob[offset]):
            points = blob[pos]
            strokes.append(list(struct.iter_unpack("<HH", blob[pos + 1:pos + 1 + 4 * points])))
            pos += 1 + 4 * points
        result[chr(code)] = strokes
    return result


def check(blob, chars, data):
    """Names of characters whose stored centre lines differ from the corrected data."""
    stored = decode(blob)
    wrong = [c for c in chars
             if stored.get(c) != centre_lines_of(c, data.medians[c])]
    if set(stored) != set(chars):
        wrong.append("(character set)")
    return wrong

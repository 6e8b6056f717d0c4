#!/usr/bin/python3
"""Generates the stroke fonts and tables under resources/ from hanzi-writer-data:
the 6763 characters of GB2312 in the first set of files, the added characters of
通用规范汉字表 in a second set (tygf_*), and the table's levels.

Run from anywhere with Debian's /usr/bin/python3 (it needs python3-fonttools):
    /usr/bin/python3 tools/make_hanzi_fonts.py            # regenerate resources/
    /usr/bin/python3 tools/make_hanzi_fonts.py --check    # compare and verify
"""

import argparse
import multiprocessing
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from hanzi_fonts import (  # noqa: E402
    centre_lines, characters, checks, cutting, fontfile, outline, source)

REPO_ROOT = Path(__file__).resolve().parent.parent
RESOURCES = REPO_ROOT / "resources"
DEFAULT_CACHE = Path(tempfile.gettempdir()) / "kesu-hanzi-writer-data"

STROKE_FAMILY, STROKE_PS_NAME = "KESU_KaiTi_GB2312", "KESU-KaiTi-GB2312"
ANIMATION_FAMILY, ANIMATION_PS_NAME = "KESU_KaiTi_DH", "KESU-KaiTi-DH"

# Output file names; the C++ side loads them by these names.
CHARACTER_LIST = "kt6763"
DIRECTION_TABLE = "dh6763"
STROKE_FONT_HEAD, STROKE_FONT_BODY = "kesucode", "kesuall"
ANIMATION_FONT_HEAD, ANIMATION_FONT_BODY = "dhcode", "kesudh"
# The centre line of every stroke of every supported character, for the writing practice.
CENTRE_LINES = "centre_lines"
LICENCE = "licenses/ARPHICPL.TXT"
# The added characters of 通用规范汉字表: the same kinds of files, UTF-8.
ADDED = {
    "directions": "tygf_dh",
    "stroke_font": ("tygf_kesucode", "tygf_kesuall"),
    "animation_font": ("tygf_dhcode", "tygf_kesudh"),
}
ADDED_STROKE_FAMILY, ADDED_STROKE_PS_NAME = "KESU_KaiTi_TYGF", "KESU-KaiTi-TYGF"
ADDED_ANIMATION_FAMILY, ADDED_ANIMATION_PS_NAME = "KESU_KaiTi_TYGF_DH", "KESU-KaiTi-TYGF-DH"
LEVELS = "tygf_levels"
UNICODE_LICENCE = "licenses/UNICODE.TXT"
OUTPUTS = [
    CHARACTER_LIST, DIRECTION_TABLE, STROKE_FONT_HEAD, STROKE_FONT_BODY,
    ANIMATION_FONT_HEAD, ANIMATION_FONT_BODY, CENTRE_LINES, LICENCE,
    ADDED["directions"], *ADDED["stroke_font"], *ADDED["animation_font"], LEVELS, UNICODE_LICENCE,
]



def process_character(job):
    """(stroke contours, animation contours, digits) of one character."""
    paths, medians = job
    strokes = [outline.stroke_contour(path) for path in paths]
    pieces, digits = [], []
    for contour, median in zip(strokes, medians):
        stroke_pieces, stroke_digits = cutting.cut_stroke(contour, median)
        pieces.extend(stroke_pieces)
        digits.append(stroke_digits)
    return strokes, pieces, "".join(digits)


def process_all(chars, data):
    jobs = [(data.strokes[c], data.medians[c]) for c in chars]
    with multiprocessing.Pool() as pool:
        results = pool.map(process_character, jobs, chunksize=64)
    return dict(zip(chars, results))


def write_split_font(font_bytes, out_dir, head_name, body_name):
    head, body = fontfile.split_font(font_bytes)
    if fontfile.join_font(head, body) != font_bytes:
        raise SystemExit(f"{head_name}/{body_name}: head and body do not rebuild the font")
    (out_dir / head_name).write_bytes(head)
    (out_dir / body_name).write_bytes(body)


def levels_text(numbers):
    """Three lines, the characters of levels 1, 2 and 3 of 通用规范汉字表 in the
    table's order (its numbers), each ending in LF."""
    lines = [[], [], []]
    for char, number in sorted(numbers.items(), key=lambda item: item[1]):
        lines[characters.level_of_number(number) - 1].append(char)
    return "".join("".join(line) + "\n" for line in lines)


def generate(tarball, out_dir):
    """Writes every output into out_dir; returns the per-character data."""
    chars, added = characters.supported_characters(tarball)
    # The reviewed order comes first: outlines, centre lines, pieces and digits
    # all follow it.
    data = characters.corrected_strokes(tarball, chars + added)
    results = process_all(chars + added, data)

    (out_dir / "licenses").mkdir(parents=True, exist_ok=True)
    (out_dir / LICENCE).write_bytes(data.licence)
    (out_dir / CHARACTER_LIST).write_bytes("".join(chars).encode("gbk"))
    table = "".join(f"{c}|{results[c][2]}\r\n" for c in chars)
    (out_dir / DIRECTION_TABLE).write_bytes(table.encode("gbk"))
    (out_dir / CENTRE_LINES).write_bytes(centre_lines.encode(chars + added, data.medians))

    stroke_font = fontfile.build_font(
        STROKE_FAMILY, STROKE_PS_NAME, {c: results[c][0] for c in chars})
    write_split_font(stroke_font, out_dir, STROKE_FONT_HEAD, STROKE_FONT_BODY)
    animation_font = fontfile.build_font(
        ANIMATION_FAMILY, ANIMATION_PS_NAME, {c: results[c][1] for c in chars})
    write_split_font(animation_font, out_dir, ANIMATION_FONT_HEAD, ANIMATION_FONT_BODY)

    table = "".join(f"{c}|{results[c][2]}\r\n" for c in added)
    (out_dir / ADDED["directions"]).write_bytes(table.encode("utf-8"))
    stroke_font = fontfile.build_font(
        ADDED_STROKE_FAMILY, ADDED_STROKE_PS_NAME, {c: results[c][0] for c in added})
    write_split_font(stroke_font, out_dir, *ADDED["stroke_font"])
    animation_font = fontfile.build_font(
        ADDED_ANIMATION_FAMILY, ADDED_ANIMATION_PS_NAME, {c: results[c][1] for c in added})
    write_split_font(animation_font, out_dir, *ADDED["animation_font"])
    (out_dir / LEVELS).write_bytes(levels_text(characters.tongyong_table()).encode("utf-8"))
    (out_dir / UNICODE_LICENCE).write_bytes(characters.UNICODE_LICENCE.read_bytes())
    return data


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--package-tgz", type=Path,
                        help="use this hanzi-writer-data-2.0.1.tgz instead of running npm pack")
    parser.add_argument("--cache-dir", type=Path, default=DEFAULT_CACHE,
                        help=f"where npm pack puts the tarball (default {DEFAULT_CACHE})")
    parser.add_argument("--out", type=Path, default=RESOURCES,
                        help="output folder (default: the repository's resources/)")
    parser.add_argument("--check", action="store_true",
                        help="regenerate into a temporary folder, compare with --out and verify")
    args = parser.parse_args()

    if args.package_tgz:
        source.verify_integrity(args.package_tgz)
    tarball = args.package_tgz or source.fetch_tarball(args.cache_dir)
    if args.check:
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            data = generate(tarball, scratch)
            ok = checks.run(args.out, scratch, data, OUTPUTS, {
                "characters": CHARACTER_LIST,
                "directions": DIRECTION_TABLE,
                "stroke_font": (STROKE_FONT_HEAD, STROKE_FONT_BODY),
                "animation_font": (ANIMATION_FONT_HEAD, ANIMATION_FONT_BODY),
                "centre_lines": CENTRE_LINES,
            }, ADDED, LEVELS)
        sys.exit(0 if ok else 1)
    generate(tarball, args.out)
    for name in OUTPUTS:
        print(f"{(args.out / name).stat().st_size:>10}  {args.out / name}")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Generates the stroke fonts and tables under resources/ from hanzi-writer-data.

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

from hanzi_fonts import checks, corrections, cutting, fontfile, outline, source  # noqa: E402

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
LICENCE = "licenses/ARPHICPL.TXT"
OUTPUTS = [
    CHARACTER_LIST, DIRECTION_TABLE, STROKE_FONT_HEAD, STROKE_FONT_BODY,
    ANIMATION_FONT_HEAD, ANIMATION_FONT_BODY, LICENCE,
]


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


def generate(tarball, out_dir):
    """Writes every output into out_dir; returns the per-character results."""
    chars = gb2312_characters()
    data = source.CharacterData(tarball, chars)
    # The reviewed order comes first: outlines, centre lines, pieces and digits
    # all follow it.
    corrections.apply(data, corrections.read_table())
    results = process_all(chars, data)

    (out_dir / "licenses").mkdir(parents=True, exist_ok=True)
    (out_dir / LICENCE).write_bytes(data.licence)
    (out_dir / CHARACTER_LIST).write_bytes("".join(chars).encode("gbk"))
    table = "".join(f"{c}|{results[c][2]}\r\n" for c in chars)
    (out_dir / DIRECTION_TABLE).write_bytes(table.encode("gbk"))

    stroke_font = fontfile.build_font(
        STROKE_FAMILY, STROKE_PS_NAME, {c: results[c][0] for c in chars})
    write_split_font(stroke_font, out_dir, STROKE_FONT_HEAD, STROKE_FONT_BODY)
    animation_font = fontfile.build_font(
        ANIMATION_FAMILY, ANIMATION_PS_NAME, {c: results[c][1] for c in chars})
    write_split_font(animation_font, out_dir, ANIMATION_FONT_HEAD, ANIMATION_FONT_BODY)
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

    tarball = args.package_tgz or source.fetch_tarball(args.cache_dir)
    source.verify_integrity(tarball)
    if args.check:
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            data = generate(tarball, scratch)
            ok = checks.run(args.out, scratch, data, OUTPUTS, {
                "characters": CHARACTER_LIST,
                "directions": DIRECTION_TABLE,
                "stroke_font": (STROKE_FONT_HEAD, STROKE_FONT_BODY),
                "animation_font": (ANIMATION_FONT_HEAD, ANIMATION_FONT_BODY),
            })
        sys.exit(0 if ok else 1)
    generate(tarball, args.out)
    for name in OUTPUTS:
        print(f"{(args.out / name).stat().st_size:>10}  {args.out / name}")


if __name__ == "__main__":
    main()

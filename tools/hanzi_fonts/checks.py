"""Verifies committed resources against a fresh run and against the source data."""

import filecmp
import io

from fontTools.ttLib import TTFont

from . import fontfile

MAX_PIECES = 34


def _load_font(folder, head_name, body_name):
    font_bytes = fontfile.join_font((folder / head_name).read_bytes(),
                                    (folder / body_name).read_bytes())
    return TTFont(io.BytesIO(font_bytes))


def _glyph_facts(font, char):
    """(contour count, bounding box, left side bearing) of a character's glyph."""
    name = font.getBestCmap()[ord(char)]
    glyph = font["glyf"][name]
    box = (glyph.xMin, glyph.yMin, glyph.xMax, glyph.yMax)
    return glyph.numberOfContours, box, font["hmtx"][name][1]


def run(committed, fresh, data, outputs, names):
    """Prints a summary; returns True when everything holds.

    names maps the roles to file names: characters, directions, the two fonts'
    head and body files.
    """
    problems = []
    for output in outputs:
        if not (committed / output).exists():
            problems.append(f"{output}: missing")
        elif not filecmp.cmp(committed / output, fresh / output, shallow=False):
            problems.append(f"{output}: differs from a fresh run")

    chars = (committed / names["characters"]).read_bytes().decode("gbk")
    table = (committed / names["directions"]).read_bytes().decode("gbk")
    if not table.endswith("\r\n"):
        problems.append("direction table: last line lacks CR LF")
    lines = table.split("\r\n")[:-1]
    table_chars = "".join(line.split("|")[0] for line in lines)
    if table_chars != chars:
        problems.append("character list and direction table disagree on characters or order")
    digits = dict(line.split("|") for line in lines)

    stroke_font = _load_font(committed, *names["stroke_font"])
    animation_font = _load_font(committed, *names["animation_font"])
    stroke_mismatch, digit_mismatch, box_mismatch, bearing_mismatch, bad_digits = [], [], [], [], []
    for char in chars:
        strokes, stroke_box, stroke_lsb = _glyph_facts(stroke_font, char)
        pieces, piece_box, piece_lsb = _glyph_facts(animation_font, char)
        sweep = digits.get(char, "")
        if strokes != len(data.strokes[char]):
            stroke_mismatch.append(char)
        if len(sweep) != pieces:
            digit_mismatch.append(char)
        if stroke_box != piece_box:
            box_mismatch.append(char)
        if stroke_lsb != stroke_box[0] or piece_lsb != piece_box[0]:
            bearing_mismatch.append(char)
        if not (1 <= len(sweep) <= MAX_PIECES) or set(sweep) - set("1234"):
            bad_digits.append(char)

    def report(label, failed):
        print(f"{label}: {len(chars) - len(failed)}/{len(chars)}"
              + (f"  failing: {''.join(failed[:20])}" if failed else ""))
        if failed:
            problems.append(label)

    print(f"characters: {len(chars)}, first {chars[0]}, last {chars[-1]}")
    report("stroke-font contours == strokes in the data", stroke_mismatch)
    report("direction digits == animation-font contours", digit_mismatch)
    report("same bounding box in both fonts", box_mismatch)
    report("left side bearing == xMin in both fonts", bearing_mismatch)
    report(f"1 to {MAX_PIECES} digits, each 1-4", bad_digits)
    for problem in problems:
        print(f"PROBLEM: {problem}")
    print("check passed" if not problems else "check FAILED")
    return not problems

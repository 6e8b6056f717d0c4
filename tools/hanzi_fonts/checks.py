"""Verifies committed resources against a fresh run and against the source data."""

import filecmp
import io

from fontTools.ttLib import TTFont

from . import centre_lines, fontfile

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


def _check_set(label, chars, table, committed, names, data, problems):
    """The per-character checks of one set of files: chars in order, their
    direction table's text, and the two fonts named in names."""
    if not table.endswith("\r\n"):
        problems.append(f"{label} direction table: last line lacks CR LF")
    lines = table.split("\r\n")[:-1]
    table_chars = "".join(line.split("|")[0] for line in lines)
    if table_chars != chars:
        problems.append(f"{label}: character list and direction table disagree on characters or order")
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

    def report(what, failed):
        print(f"{label}: {what}: {len(chars) - len(failed)}/{len(chars)}"
              + (f"  failing: {''.join(failed[:20])}" if failed else ""))
        if failed:
            problems.append(f"{label}: {what}")

    print(f"{label}: {len(chars)} characters, first {chars[0]}, last {chars[-1]}")
    report("stroke-font contours == strokes in the data", stroke_mismatch)
    report("direction digits == animation-font contours", digit_mismatch)
    report("same bounding box in both fonts", box_mismatch)
    report("left side bearing == xMin in both fonts", bearing_mismatch)
    report(f"1 to {MAX_PIECES} digits, each 1-4", bad_digits)


def _check_levels(text, gb2312, added, problems):
    """The level table: three lines of 3500, 3000 and 1605 distinct characters;
    every level-1 character supported, and every added character in the table."""
    lines = text.split("\n")
    if len(lines) != 4 or lines[3] != "":
        problems.append("level table: want three lines, each ending in LF")
        return
    levels = [list(line) for line in lines[:3]]
    everything = [c for line in levels for c in line]
    if [len(line) for line in levels] != [3500, 3000, 1605] or len(set(everything)) != 8105:
        problems.append("level table: want 3500, 3000 and 1605 distinct characters")
    supported = set(gb2312) | set(added)
    if set(levels[0]) - supported:
        problems.append("level table: level-1 characters without stroke data")
    if set(added) - set(everything):
        problems.append("level table: added characters not in the table")
    counts = [sum(c in supported for c in line) for line in levels]
    print(f"levels of 通用规范汉字表 supported: {counts[0]}/3500, {counts[1]}/3000, "
          f"{counts[2]}/1605, {sum(counts)} in all; {len(added)} of them beyond GB2312")


def run(committed, fresh, data, outputs, names, added_names, levels_name):
    """Prints a summary; returns True when everything holds.

    names maps the roles to file names: characters, directions, the two fonts'
    head and body files, centre lines; added_names the same for the added characters, which
    have no character list of their own (their direction table lists them).
    """
    problems = []
    for output in outputs:
        if not (committed / output).exists():
            problems.append(f"{output}: missing")
        elif not filecmp.cmp(committed / output, fresh / output, shallow=False):
            problems.append(f"{output}: differs from a fresh run")

    gb2312 = (committed / names["characters"]).read_bytes().decode("gbk")
    table = (committed / names["directions"]).read_bytes().decode("gbk")
    _check_set("GB2312", gb2312, table, committed, names, data, problems)
    added_table = (committed / added_names["directions"]).read_bytes().decode("utf-8")
    added = "".join(line.split("|")[0] for line in added_table.split("\r\n")[:-1])
    if list(added) != sorted(set(added)) or set(added) & set(gb2312):
        problems.append("added characters: not in code order, repeated, or in GB2312")
    _check_set("added", added, added_table, committed, added_names, data, problems)
    _check_levels((committed / levels_name).read_bytes().decode("utf-8"), gb2312, added, problems)
    wrong = centre_lines.check((committed / names["centre_lines"]).read_bytes(), gb2312 + added, data)
    print(f"centre lines == the corrected data, one per stroke: {len(gb2312) + len(added) - len(wrong)}/"
          f"{len(gb2312) + len(added)}" + (f"  failing: {''.join(wrong[:20])}" if wrong else ""))
    if wrong:
        problems.append("centre lines differ from the corrected data")
    for problem in problems:
        print(f"PROBLEM: {problem}")
    print("check passed" if not problems else "check FAILED")
    return not problems

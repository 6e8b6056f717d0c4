#!/usr/bin/python3
"""Compares the stroke data with two other sources and prints the review figures.

    /usr/bin/python3 tools/compare_stroke_data.py [--raw] [--chars 翰肠] [--pictures DIR]

For every supported character (the 6763 of GB2312 and the added characters of
通用规范汉字表; --gb2312 for the first alone) whose stroke count the second
source (cnchar-order) shares, it compares stroke by stroke:
- order: the direction a stroke starts in (its first piece) against the types the
  second source names at that place; a character with any stroke that cannot be
  of the named type is an order question;
- pieces: the number of pieces the cutting rule makes against the number of
  straight parts of the named type (missing and extra cuts, grouped by pattern).
Every order question is then put to the third source, the five-class codes of
rime-data-stroke: whether it agrees with the second source on the character.
--raw measures the data as published, without the reviewed corrections.
--pictures writes one PNG per order question: the order of the data, stroke by
stroke, and under it the best fit to the second source, if one is found.
"""

import argparse
import collections
import itertools
import multiprocessing
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from hanzi_fonts import characters, corrections, cutting, outline, picture, reference, rime, source  # noqa: E402

CACHE = Path(tempfile.gettempdir()) / "kesu-hanzi-writer-data"

# Start directions, y up: H rightwards (横, and the rising 提), V down, P down
# and to the left (撇), D down and to the right (点, 捺).
STARTS = {
    "j": "H",
    "i": "HP",  # the steep 提 of 氵 starts with a short dip down and to the left
    "c": "HD", "e": "HD", "v": "HD", "p": "HD", "o": "HD", "q": "HD", "a": "HD", "w": "HD",
    "r": "HDV",  # 月 on the left: its 横 is often shorter than the brush's entry
    "f": "VD", "g": "VD", "h": "VD", "b": "VD", "u": "VD", "x": "VD",
    "z": "VDH",  # the first 竖 of 弓's ㇉ can be shorter than the entry
    "t": "VDP", "s": "PV", "n": "PV", "m": "PV", "l": "DH", "y": "DVH",
    "k": "DVPH", "d": "DVPH",  # dots lean every way
}
EARLY_REACH = 2.0  # stroke widths of centre line that show where a stroke starts
EARLY_SHARE = 0.35  # ... or this share of its length, if longer


def start_class(dx, dy):
    if dx > 0 and dy > -0.5 * dx:
        return "H"
    if dy < 0 and abs(dx) <= 0.45 * -dy:
        return "V"
    if dx < 0:
        return "P"
    return "D"


def start_direction(line, width, corners):
    """Where the stroke heads first: over its first piece, but no further than its
    early part, so a corner the cutting rule misses does not bend it."""
    reach = max(EARLY_REACH * width, EARLY_SHARE * line.length)
    if corners:
        reach = min(reach, corners[0].arc)
    (x0, y0), (x1, y1) = line.points[0], line.point_at(reach)
    return x1 - x0, y1 - y0


def measure_character(job):
    """Per stroke: (pieces' digits or None, start class, whether it turns a corner)."""
    paths, medians, with_pieces = job
    result = []
    for path, median in zip(paths, medians):
        contour = outline.stroke_contour(path)
        digits = cutting.cut_stroke(contour, median)[1] if with_pieces else None
        line = cutting.CentreLine(median)
        width = -outline.signed_area(outline.flatten(contour)) / max(line.length, 1.0)
        corners = cutting.find_corners(line, width)
        result.append((digits, start_class(*start_direction(line, width, corners)),
                       bool(corners)))
    return result


SUGGEST_WINDOW = 7  # longest run of strokes searched for a better order


def _misfit(letter, stroke):
    _, start, turns = stroke
    return 10 * (start not in STARTS[letter]) + (turns != (min(reference.PIECES[letter]) > 1))


def suggest_order(types, strokes, wrong):
    """The order of the data's strokes (0-based) that best fits the second source,
    changed only within the run of strokes from the first to the last misfit
    (a lone misfit with its neighbours, as 公's 点 written before its 撇);
    None when the run is too long or nothing fits better."""
    first, last = wrong[0], wrong[-1]
    if first == last:
        first, last = max(first - 1, 0), min(last + 1, len(strokes) - 1)
    if last - first + 1 > SUGGEST_WINDOW:
        return None
    best, best_key = list(range(len(strokes))), None
    for run in itertools.permutations(range(first, last + 1)):
        order = list(range(first)) + list(run) + list(range(last + 1, len(strokes)))
        cost = sum(_misfit(types[k], strokes[i]) for k, i in enumerate(order))
        key = (cost, sum(abs(k - i) for k, i in enumerate(order)))
        if best_key is None or key < best_key:
            best, best_key = order, key
    identity_cost = sum(_misfit(types[k], strokes[k]) for k in range(len(strokes)))
    return best if best_key[0] < identity_cost else None


# What a stroke of each five-class letter of the third source may look like in
# the data: (start classes, fewest pieces, most pieces). 折 is any stroke that
# turns a corner (or has more than one piece).
FIVE_CLASS_SHAPES = {
    "h": ("HDP", 1, 1),     # 横, and the rising 提 (the steep one of 氵 dips first)
    "s": ("VDP", 1, 2),     # 竖, and 竖钩 (two pieces)
    "p": ("PVD", 1, 2),     # 撇, steep or with a hooked entry
    "n": ("DVPH", 1, 2),    # 点 and 捺 lean every way
}


def fits_five_class(code, strokes):
    """Whether the data's strokes, as measured, can be the strokes the code names."""
    if len(code) != len(strokes):
        return False
    for letter, (digits, start, turns) in zip(code, strokes):
        if letter == "z":
            if not turns and len(digits) < 2:
                return False
            continue
        starts, fewest, most = FIVE_CLASS_SHAPES[letter]
        if start not in starts or not fewest <= len(digits) <= most:
            return False
    return True


def wanted_pieces(types, k):
    """Pieces expected of stroke k under the settled policies, beside the strict
    count of its type: this font draws 辶's ㇋ as one smooth S under its 横, swept
    as one band (two pieces in all)."""
    if types[k] == "a" and types[k - 1:] == "kal":
        return {2}
    return reference.PIECES[types[k]]


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--raw", action="store_true", help="leave out the corrections")
    parser.add_argument("--chars", help="only these characters")
    parser.add_argument("--gb2312", action="store_true", help="only the 6763 characters of GB2312")
    parser.add_argument("--pictures", type=Path, help="folder for PNGs of the order questions")
    parser.add_argument("--order-only", action="store_true",
                        help="skip the pieces (the cutting takes most of the time)")
    parser.add_argument("--list", type=int, default=12,
                        help="examples printed per pattern (default 12)")
    args = parser.parse_args()

    tarball = source.fetch_tarball(CACHE)
    gb2312, added = characters.supported_characters(tarball)
    chars = gb2312 if args.gb2312 else gb2312 + added
    if args.chars:
        chars = [c for c in chars if c in args.chars]
    if args.raw:
        data = source.CharacterData(tarball, chars)
    else:
        data = characters.corrected_strokes(tarball, chars)
    orders, names = reference.load(reference.fetch_tarball(CACHE))
    codes = rime.load()

    with multiprocessing.Pool() as pool:
        measured = dict(zip(chars, pool.map(
            measure_character, [(data.strokes[c], data.medians[c], not args.order_only) for c in chars],
            chunksize=32)))

    count_differs, order_questions = [], []
    strokes_compared, cut_patterns = 0, collections.defaultdict(list)
    policy_cases = 0
    for char in chars:
        types = orders.get(char)
        strokes = measured[char]
        if types is None or len(types) != len(strokes):
            count_differs.append(char)
            continue
        wrong = [k for k, (letter, (_, start, _)) in enumerate(zip(types, strokes))
                 if start not in STARTS[letter]]
        if wrong:
            order_questions.append((char, wrong))
        if args.order_only:
            continue
        for k, (letter, (digits, _, _)) in enumerate(zip(types, strokes)):
            strokes_compared += 1
            wanted = wanted_pieces(types, k)
            if len(digits) not in reference.PIECES[letter] and len(digits) in wanted:
                policy_cases += 1
            if len(digits) not in wanted:
                kind = "missing cut" if len(digits) < min(wanted) else "extra cut"
                cut_patterns[(kind, names[letter], digits)].append(f"{char}{k + 1}")

    print(f"characters: {len(chars)}; stroke count differs from the second source "
          f"or absent there: {len(count_differs)} {''.join(count_differs)}")
    print(f"order: {len(order_questions)} characters with a stroke whose start direction "
          f"does not fit the type named at its place")
    suggestions, agreeing = {}, 0
    for char, wrong in order_questions:
        suggestions[char] = suggest_order(orders[char], measured[char], wrong)
        fit = (" ".join(str(i + 1) for i in suggestions[char])
               if suggestions[char] else "none")
        five = rime.five_class_code(orders[char])
        third = codes.get(char, [])
        agreeing += five in third
        print(f"  {char} strokes {','.join(str(k + 1) for k in wrong)}: "
              f"data {''.join(s for _, s, _ in measured[char])} "
              f"source {orders[char]} best fit {fit}")
        print(f"      five classes: second source {five}, third {'/'.join(third) or 'absent'}: "
              f"{'agree' if five in third else 'split'}")
    if order_questions:
        print(f"  second and third source agree on {agreeing} of the "
              f"{len(order_questions)} characters in question")
    if not args.order_only:
        # The third source on its own: every character, stroke by stroke,
        # against each of its codes (needs the pieces).
        no_code, misfits = [], []
        for char in chars:
            same_count = [code for code in codes.get(char, []) if len(code) == len(measured[char])]
            if not same_count:
                no_code.append(char)
            elif not any(fits_five_class(code, measured[char]) for code in same_count):
                misfits.append(char)
        print(f"third source: {len(no_code)} characters without a code of the data's stroke "
              f"count {''.join(no_code)}; {len(misfits)} whose strokes fit none of its codes")
        for char in misfits:
            print(f"  {char} data {' '.join(d + s for d, s, _ in measured[char])} "
                  f"third {'/'.join(codes[char])}")
    if args.order_only:
        cut_patterns = {}
    missing = sum(len(v) for k, v in cut_patterns.items() if k[0] == "missing cut")
    extra = sum(len(v) for k, v in cut_patterns.items() if k[0] == "extra cut")
    share = 100.0 * (missing + extra) / max(strokes_compared, 1)
    print(f"pieces: {strokes_compared} strokes compared, {missing} missing cuts, "
          f"{extra} extra cuts, {share:.2f}% disagree; besides, {policy_cases} strokes "
          f"follow a settled policy instead of their type's count")
    for (kind, name, digits), where in sorted(cut_patterns.items(),
                                              key=lambda item: -len(item[1])):
        print(f"  {len(where):4}  {kind:11} {name} as {digits}: {' '.join(where[:args.list])}")

    if args.pictures:
        args.pictures.mkdir(parents=True, exist_ok=True)
        for char, _ in order_questions:
            masks = picture.stroke_masks(data.strokes[char])
            rows = [list(range(len(masks)))]
            if suggestions[char]:
                rows.append(suggestions[char])
            picture.write_png(args.pictures / f"{char}.png", picture.order_rows(masks, rows))


if __name__ == "__main__":
    main()

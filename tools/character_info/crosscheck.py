"""How the generated information agrees with the second sources."""

import collections

from hanzi_fonts import picture

# cnchar-order's stroke letters and the names they stand for; some letters
# stand for two names that only the shape tells apart.
LETTER_NAMES = {
    "j": "横", "i": "提", "f": "竖", "s": "撇", "k": "点", "d": "点", "l": "捺",
    "c": "横折", "e": "横撇|横钩", "r": "横折钩", "p": "横折提", "v": "横折折|横折弯",
    "o": "横斜钩|横折弯钩", "w": "横折折折钩|横撇弯钩", "q": "横折折折", "a": "横折折撇",
    "h": "竖提", "b": "竖折|竖弯", "g": "竖钩", "u": "竖弯钩", "x": "竖折撇|竖折折",
    "z": "竖折折钩", "n": "撇折", "m": "撇点", "t": "弯钩", "y": "斜钩|卧钩",
}
EXAMPLES = 14


def name_disagreements(sources, names):
    """(strokes compared, {(second source's name, ours): [char + stroke number]})."""
    compared, patterns = 0, collections.defaultdict(list)
    for char in sources.characters:
        letters = sources.order_letters.get(char)
        if not letters or len(letters) != len(names[char]):
            continue
        for k, (letter, name) in enumerate(zip(letters, names[char])):
            compared += 1
            if name not in LETTER_NAMES[letter].split("|"):
                patterns[(LETTER_NAMES[letter], name)].append(f"{char}{k + 1}")
    return compared, patterns


def report(sources, names, readings, overrides, radical_of, pictures=None):
    compared, patterns = name_disagreements(sources, names)
    differ = sum(len(v) for v in patterns.values())
    geometry = sum(1 for c in sources.characters for n in sources.geometry_names[c] if n)
    print(f"stroke names: {geometry} of {sum(len(n) for n in names.values())} strokes named by "
          f"their shape, {len(overrides)} by the reviewed overrides")
    print(f"  against cnchar-order: {compared} strokes compared, {differ} differ "
          f"({100.0 * differ / max(compared, 1):.2f}%)")
    for (theirs, ours), where in sorted(patterns.items(), key=lambda item: -len(item[1])):
        print(f"  {len(where):5}  cnchar-order {theirs}, here {ours}: {' '.join(where[:EXAMPLES])}")

    pro = sources.pinyin_pro_readings
    mandarin = {c: sources.unihan.get(c, {}).get("kMandarin", "").split()[:1] for c in sources.characters}
    differing = [c for c in sources.characters if c in pro and [pro[c][0]] != mandarin[c]]
    print(f"customary reading: {len(differing)} characters where pinyin-pro's first reading "
          f"differs from kMandarin ('shown' is the reading this program shows first):")
    for char in differing:
        print(f"  {char} kMandarin {' '.join(mandarin[char])}, pinyin-pro {pro[char][0]}, "
              f"shown {readings[char][0]}")

    given = sources.radicals
    changed = collections.defaultdict(list)
    for char in sources.characters:
        if radical_of[char][0] != given.get(char):
            changed[(given.get(char), radical_of[char][0])].append(char)
    print(f"radicals: {sum(len(v) for v in changed.values())} characters whose school radical "
          f"differs from cnchar-radical's ({len(changed)} pairs, cnchar-radical's first):")
    for (theirs, ours), chars in sorted(changed.items(), key=lambda item: (-len(item[1]), str(item[0]))):
        print(f"  {len(chars):4}  {theirs} -> {ours}: {''.join(chars[:40])}")
    kangxi_differs = sum(1 for c in sources.characters if radical_of[c][0] != radical_of[c][1])
    print(f"  {kangxi_differs} characters whose school radical differs from the Kangxi one "
          f"(side forms such as 氵 for 水 included)")
    count_differs = [c for c in sources.characters
                     if int(sources.unihan[c]["kTotalStrokes"].split()[0]) != len(names[c])]
    print(f"stroke counts: {len(count_differs)} characters where Unihan's kTotalStrokes differs "
          f"from the stroke data: {''.join(count_differs)}")

    if pictures:
        pictures.mkdir(parents=True, exist_ok=True)
        for where in patterns.values():
            for item in where:
                char, k = item[0], int(item[1:]) - 1
                masks = picture.stroke_masks(sources.data.strokes[char])
                order = [i for i in range(len(masks)) if i != k] + [k]
                rows = picture.order_rows(masks, [order])
                picture.write_png(pictures / f"{char}{k + 1}.png", [rows[0][-1:]])

"""Which strokes of a character form its school radical (部首着色), in the
writing order the program draws.

The stroke data marks its own radical's strokes (hanzi-writer-data's
radStrokes, in the data's order, mapped through the corrected order). Where
the school radical differs from the data's, the strokes are those of the
component the decompositions match to the school radical. A character that is
its own radical, or whose radical neither source places with the right number
of strokes, gets no radical colour (listed in docs/radical_strokes.md)."""

import json

from character_info import families


def data_radicals(path):
    """character -> the radical the stroke data's radStrokes mark (the
    decompositions' radical field: the stroke data was made from them)."""
    result = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            entry = json.loads(line)
            if entry.get("radical"):
                result[entry["character"]] = entry["radical"]
    return result


def radical_strokes(char, school, names, data_radical, data_strokes, decompositions, order_of, forms):
    """(stroke indices in writing order, from 0) of char's school radical, or
    (None, why not)."""
    count = len(names[char])
    if forms.get(char) == forms.get(school) or char == school:
        return None, "the character is its own radical"
    want = len(names[school]) if school in names else None
    main = forms.get(school, school)
    order = order_of.get(char) or list(range(count))
    position = {source: k for k, source in enumerate(order)}
    strokes = None
    if data_radical and forms.get(data_radical, data_radical) == main and data_strokes:
        strokes = sorted(position[s] for s in data_strokes if s in position)
    else:
        # Only a part of the first split: a radical found deeper (冂 in 同's
        # 口) is more often another part's piece than the radical.
        for node, _, found, holders in families.components(char, names, decompositions, order_of):
            if not holders and forms.get(node, node) == main:
                strokes = found
                break
    if not strokes or len(strokes) >= count:
        return None, "no source places the radical"
    if want is not None and len(strokes) != want:
        return None, f"the sources place {len(strokes)} strokes for {school} of {want}"
    return strokes, None


def table(characters, school_of, names, data_radicals_of, data_strokes_of, decompositions, order_of, forms):
    """(char -> strokes, char -> why none)."""
    placed, missing = {}, {}
    for char in characters:
        strokes, why = radical_strokes(char, school_of[char], names, data_radicals_of.get(char),
                                       data_strokes_of.get(char, []), decompositions, order_of, forms)
        if strokes is None:
            missing[char] = why
        else:
            placed[char] = strokes
    return placed, missing


def table_lines(characters, placed):
    return [f"{c}\t{' '.join(str(k + 1) for k in placed[c])}\n" for c in characters if c in placed]


def review_page(missing, level_one):
    """docs/radical_strokes.md: the characters without a radical colour."""
    by_reason = {}
    for char, why in missing.items():
        by_reason.setdefault(why.split(" for ")[0] if why.startswith("the sources place") else why,
                             []).append(char)
    lines = ["# 部首着色: characters without a radical colour\n", "\n",
             "Written by `tools/make_character_info.py` (compared by `--check`). The option is not offered\n",
             "for these characters: their radical's strokes cannot be told; they are drawn plain.\n", "\n"]
    for why, chars in sorted(by_reason.items()):
        first = [c for c in chars if c in level_one]
        lines += [f"## {why} ({len(chars)}, {len(first)} of level 1)\n", "\n"]
        lines += ["".join(first[i:i + 50]) + "\n" for i in range(0, len(first), 50)]
        lines += ["\n"]
    return "".join(lines)

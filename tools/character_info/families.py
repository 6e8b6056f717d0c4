"""Stroke names within component families: the same stroke of a component has
the same name in every character, unless the component changes its form there.

Which strokes of a character belong to which component comes from the
decompositions of makemeahanzi (its dictionary.txt, LGPL-3.0-or-later), a check
source: its `matches` index the stroke data's strokes in the data's own order,
mapped here through our reviewed order corrections. Components are followed
down through their own decompositions (热 → 执 → 丸).

The families checked and the form each takes are our own decisions, in
tools/stroke_families.tsv: per component and place, the names of its strokes in
writing order. A member is inconsistent when its component's strokes carry
other names (compared as a multiset, so a component whose strokes the data
interleaves with others in another order still compares); a member whose
component has another number of strokes is another form and is not compared.
"""

import collections
import json
from pathlib import Path

TABLE = Path(__file__).resolve().parent.parent / "stroke_families.tsv"
ARITY = {"⿰": 2, "⿱": 2, "⿲": 3, "⿳": 3, "⿴": 2, "⿵": 2, "⿶": 2, "⿷": 2,
         "⿸": 2, "⿹": 2, "⿺": 2, "⿻": 2}
SIDE_BY_SIDE = "⿰⿲"
STACKED = "⿱⿳"
SURROUNDING = "⿴⿵⿶⿷⿸⿹⿺"
# The places a line of the table may name, the most particular first; before
# all of them come the lines for a component inside others ("in:" and the
# components holding it, 凡 in 同: a reviewed change of form).
PLACES = ("left", "top", "surround", "other", "any")
DEPTH = 5  # components inside components, at most this deep


def read_decompositions(path):
    """character -> (IDS tree, matches): a tree is a character or (operator, children)."""
    result = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            entry = json.loads(line)
            try:
                tree = _parse(entry["decomposition"])
            except (IndexError, KeyError):
                continue
            result[entry["character"]] = (tree, entry["matches"])
    return result


def _parse(ids):
    at = 0

    def node():
        nonlocal at
        char = ids[at]
        at += 1
        if char in ARITY:
            return (char, [node() for _ in range(ARITY[char])])
        return char
    return node()


def components(char, names, decompositions, order_of, depth=0):
    """[(component, place, stroke indices in char's writing order, the
    components holding it, outermost first)] for every
    component of char at any depth. A component is on the left when it or a
    component holding it is the left part of a side-by-side split: 女 in 好,
    土 in 到 (至 on the left) take their left-hand form there. Otherwise it is
    on top (the upper part of a stacked split: 几 in 朵), surrounding (the
    outside of an enclosure: 几 in 凤) or elsewhere."""
    entry = decompositions.get(char)
    if entry is None or char not in names or depth > DEPTH:
        return []
    tree, matches = entry
    count = len(names[char])
    if len(matches) != count:
        return []
    order = order_of.get(char) or list(range(count))
    position = {source: k for k, source in enumerate(order)}
    found = []

    def walk(node, path, place, holders):
        if isinstance(node, tuple):
            operator, children = node
            for i, child in enumerate(children):
                own = "other"
                if operator in SIDE_BY_SIDE and i == 0:
                    own = "left"
                elif operator in STACKED and i < len(children) - 1:
                    own = "top"
                elif operator in SURROUNDING and i == 0:
                    own = "surround"
                walk(child, path + [i], _within(place, own), holders)
            return
        if not path or node == "？":
            return
        strokes = sorted(position[s] for s, m in enumerate(matches)
                         if m is not None and m[:len(path)] == path)
        if not strokes:
            return
        found.append((node, place, strokes, holders))
        if len(strokes) == len(names.get(node, ())):
            for inner, inner_place, inner_strokes, inner_holders in components(
                    node, names, decompositions, order_of, depth + 1):
                found.append((inner, _within(place, inner_place),
                              [strokes[k] for k in inner_strokes], holders + (node,) + inner_holders))

    walk(tree, [], "other", ())
    return found


def _within(outer, inner):
    """The place of a part inside a part: what lies in a left-hand part takes
    the left-hand form too, unless something stands under it there (耳 on top
    of 聂 in 颞 keeps its 横)."""
    return "left" if outer == "left" and inner != "top" else inner


class Family:
    def __init__(self, component, place, names, reason):
        self.component, self.place, self.names, self.reason = component, place, names, reason
        # Further lines of the same component and place: forms it takes there
        # side by side (叕's four 又, three ending in 点 and the last in 捺).
        self.forms = [names]

    def applies(self, char, place, holders):
        """Whether this line gives the form of the component in char at this
        place, inside these components."""
        if self.place.startswith("in:"):
            return any(holder in self.place[3:] for holder in holders + (char,))
        if self.place in ("left", "top", "surround"):
            return place == self.place
        if self.place == "other":
            return place != "left"
        return self.place == "any"


def read_table(path=TABLE):
    """component -> [Family], the "in:" lines first (they take precedence),
    then those by place, the most particular first."""
    table = collections.defaultdict(list)
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if (len(fields) != 4 or not fields[2]
                or not (fields[1] in PLACES or fields[1].startswith("in:"))):
            raise SystemExit(f"{path}:{number}: want component, place ({', '.join(PLACES)} "
                             f"or in: and components), names and reason")
        same = [f for f in table[fields[0]] if f.place == fields[1]]
        if same:
            same[0].forms.append(fields[2].split())
        else:
            table[fields[0]].append(Family(fields[0], fields[1], fields[2].split(), fields[3]))
    for lines in table.values():
        lines.sort(key=lambda family: PLACES.index(family.place) + 1 if family.place in PLACES else 0)
    return table


def members(names, decompositions, order_of, table):
    """[(family line, character, stroke indices)] for every component of the
    table in every character; a component with another stroke count than the
    line's is another form and left out."""
    result = []
    for char in names:
        seen = set()
        alone = [(char, "alone", list(range(len(names[char]))), ())] if char in table else []
        for component, place, strokes, holders in alone + components(char, names, decompositions,
                                                                     order_of):
            if component not in table or (component, tuple(strokes)) in seen:
                continue
            seen.add((component, tuple(strokes)))
            family = next((f for f in table[component] if f.applies(char, place, holders)), None)
            if family is not None and len(strokes) == len(family.names):
                result.append((family, char, strokes))
    return result


def inconsistencies(names, listed):
    """[(family line, character, [(stroke index, its name)])] for the members
    whose component's strokes do not carry the line's names. Where the names
    differ only in order, the member agrees."""
    result = []
    for family, char, strokes in listed:
        have = collections.Counter(names[char][k] for k in strokes)
        if any(have == collections.Counter(form) for form in family.forms):
            continue
        want = collections.Counter(family.names)
        extra = have - want
        # The strokes that differ from the line in writing order, when that
        # accounts for the difference; else the names in excess.
        wrong = [(k, names[char][k]) for k, name in zip(strokes, family.names)
                 if names[char][k] != name]
        if len(wrong) != sum(extra.values()):
            wrong = []
            for k in strokes:
                if extra[names[char][k]] > 0:
                    extra[names[char][k]] -= 1
                    wrong.append((k, names[char][k]))
        result.append((family, char, wrong))
    return result


def table_lines(listed):
    """The rows the test suite checks on the committed names: character, its
    component, the line's place, the stroke numbers (from 1), and the forms
    the line allows (the names of those strokes, " | " between forms)."""
    rows = sorted((char, family.component, family.place, strokes, family.forms)
                  for family, char, strokes in listed)
    return [f"{char}\t{component}\t{place}\t{' '.join(str(k + 1) for k in strokes)}\t"
            f"{' | '.join(' '.join(form) for form in forms)}\n"
            for char, component, place, strokes, forms in rows]


def report(names, listed, found, out=print):
    families = {(f.component, f.place) for f, _, _ in listed}
    strokes = sum(len(s) for _, _, s in listed)
    wrong = sum(len(w) for _, _, w in found)
    out(f"stroke families: {len(families)} lines of {len({f.component for f, _, _ in listed})} "
        f"components, {len(listed)} members, {strokes} strokes; {len(found)} members with "
        f"{wrong} strokes named otherwise")
    by_family = collections.defaultdict(list)
    for family, char, bad in found:
        by_family[(family.component, family.place)].append(
            char + "".join(f" {k + 1}{name}" for k, name in bad))
    for (component, place), cases in sorted(by_family.items(), key=lambda item: -len(item[1])):
        out(f"  {component} {place}: {len(cases)}: {'; '.join(cases[:20])}")

"""The radical (部首) of every character: the one a school dictionary gives,
and the Kangxi dictionary's beside it."""

import unicodedata
from pathlib import Path

SCHOOL_RADICALS = Path(__file__).resolve().parent.parent / "school_radicals.txt"
EXCEPTIONS = Path(__file__).resolve().parent.parent / "school_radical_exceptions.tsv"

# 部首归部 takes the radical from the left of a left-right character, the top
# of a top-bottom one, the outside of an enclosure; failing that, from the
# right, the bottom, the inside.
SIDE_BY_SIDE, STACKED = "⿰⿲", "⿱⿳"
SURROUNDING = "⿴⿵⿶⿷⿸⿹⿺"
DEPTH = 4
# Parts the decompositions write as one piece whose top is a radical: 亼 is
# 人字头 over a 横 (合 会 佥), 入 is written as 人 there (全).
PARTS_WITH_RADICAL = {"亼": "人", "入": "人"}
# A character with no parts to choose from takes the radical of its first
# stroke (独体字取起笔), by the stroke's class.
FIRST_STROKE = {"横": "一", "提": "一", "竖": "丨", "竖钩": "丨", "撇": "丿", "点": "丶", "捺": "丶"}

# Kangxi radicals that Unihan marks as simplified (the number with an
# apostrophe), in their mainland form.
SIMPLIFIED_KANGXI = {
    "120'": "纟", "147'": "见", "149'": "讠", "154'": "贝", "159'": "车", "167'": "钅",
    "168'": "长", "169'": "门", "178'": "韦", "181'": "页", "182'": "风", "183'": "飞",
    "184'": "饣", "187'": "马", "195'": "鱼", "196'": "鸟", "197'": "卤", "199'": "麦",
    "205'": "黾", "210'": "齐", "211'": "齿", "212'": "龙", "213'": "龟",
}


def kangxi_number(rs_unicode):
    """The radical number of a kRSUnicode value ("149'.7" -> "149'")."""
    return rs_unicode.split()[0].split(".")[0]


def kangxi_radical(char, unihan):
    """The Kangxi dictionary's radical of char (Unihan's kRSUnicode), as a
    character: the mainland form where Unihan marks the simplified one."""
    number = kangxi_number(unihan[char]["kRSUnicode"])
    if number in SIMPLIFIED_KANGXI:
        return SIMPLIFIED_KANGXI[number]
    # The Kangxi Radicals block in radical order; NFKC gives the unified ideograph.
    return unicodedata.normalize("NFKC", chr(0x2F00 + int(number.rstrip("'")) - 1))


def shown_form(form, forms):
    """The form a radical is shown in: the forms of the CJK Radicals
    Supplement (⺮ ⺊ ⺈ ⺼) as their main radical, which every font has."""
    return forms[form] if 0x2E80 <= ord(form[0]) <= 0x2EFF else form


def read_school_radicals(path=SCHOOL_RADICALS):
    """Every mainland radical form -> its main radical."""
    forms = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            main, *side = line.split()
            for form in [main, *side]:
                forms[form] = main
    return forms


def read_exceptions(path=EXCEPTIONS):
    """character -> (radical, reason): reviewed radicals the rules get wrong."""
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3:
            raise SystemExit(f"{path}:{number}: want character, radical and reason")
        table[fields[0]] = (fields[1], fields[2])
    return table


def by_position(char, decompositions, forms, depth=0):
    """The radical 部首归部 takes from char's decomposition, or None: of the
    parts, left or top first, then right or bottom, then the middle, the first
    that is a radical itself; failing that, the first found inside them by the
    same rule (an enclosure: its outside first, whole or not). A character
    whose parts overlap (⿻) or that has no decomposition gives None."""
    entry = decompositions.get(char)
    if entry is None or depth > DEPTH:
        return None
    return _in_tree(entry[0], decompositions, forms, depth)


def _in_tree(node, decompositions, forms, depth):
    if isinstance(node, str):
        if node in forms:
            return node
        if node in PARTS_WITH_RADICAL:
            return PARTS_WITH_RADICAL[node]
        return by_position(node, decompositions, forms, depth + 1)
    operator, children = node
    if operator in SURROUNDING:
        outside, inside = children[0], children[-1]
        # The outside first when it is a radical, or split further by the
        # decomposition (尚: ⺌ over 冂 round 口); an outside that is a whole
        # character but no radical gives way to a radical inside (栽 木, 载 车,
        # 匙 匕: 𢦏 and 是 are none).
        if isinstance(outside, str) and outside not in forms and outside not in PARTS_WITH_RADICAL:
            if isinstance(inside, str) and inside in forms:
                return inside
        for part in children:
            found = _in_tree(part, decompositions, forms, depth + 1)
            if found:
                return found
        return None
    if operator not in SIDE_BY_SIDE + STACKED:
        return None  # parts that overlap (⿻) have no place to take from
    parts = _flattened(node)
    parts = [parts[0], parts[-1], *parts[1:-1]]
    # A part that is a radical as a whole wins (想 心, not 相's 木); else the
    # radical found inside the parts in the same order (颖: 匕 over 禾 is none, 页 is).
    for part in parts:
        if isinstance(part, str) and (part in forms or part in PARTS_WITH_RADICAL):
            return part if part in forms else PARTS_WITH_RADICAL[part]
    for part in parts:
        found = _in_tree(part, decompositions, forms, depth + 1)
        if found:
            return found
    return None


def _flattened(node):
    """The parts of a split in one direction, a nested split in the same
    direction opened up: ⿱⿱厶大彡 (参) is 厶 over 大 over 彡."""
    operator, children = node
    direction = SIDE_BY_SIDE if operator in SIDE_BY_SIDE else STACKED
    parts = []
    for child in children:
        if isinstance(child, tuple) and child[0] in direction:
            parts.extend(_flattened(child))
        else:
            parts.append(child)
    return parts


def radicals(characters, cnchar, unihan, decompositions, forms, exceptions, names):
    """character -> (school radical, Kangxi radical).

    The school radical: a reviewed exception; else the character itself when
    it is a radical; else the part 部首归部 takes (by_position); else, for a
    character whose parts cannot be told apart, cnchar-radical's, which follows
    the mainland table; else the Kangxi radical; else that of its first
    stroke. Where cnchar-radical gives the same radical, its form is kept: it
    is the form for the place (氵 where a decomposition writes 水). Every one
    must be a mainland radical form."""
    result, wrong = {}, []
    for char in characters:
        kangxi = kangxi_radical(char, unihan)
        if char in exceptions:
            school = exceptions[char][0]
        elif char in forms:
            school = char
        else:
            school = (by_position(char, decompositions, forms)
                      or next((r for r in (cnchar.get(char), kangxi) if r in forms), None)
                      or FIRST_STROKE.get(names[char][0], "乙"))
        given = cnchar.get(char)
        if school in forms and given in forms and forms[given] == forms[school]:
            school = given  # the same radical in the form cnchar-radical gives for its place (氵 水)
        if school in forms:
            school = shown_form(school, forms)
        else:
            wrong.append(f"{char} {school} (cnchar-radical {cnchar.get(char)}, Kangxi {kangxi})")
        result[char] = (school, kangxi)
    if wrong:
        raise SystemExit("radicals that are none of the mainland radicals: " + "; ".join(wrong))
    return result

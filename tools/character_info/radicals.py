"""The radical (部首) of every character."""


def kangxi_number(rs_unicode):
    """The radical number of a kRSUnicode value ("149'.7" -> "149'")."""
    return rs_unicode.split()[0].split(".")[0]


def unihan_radical(char, unihan, radical_chars):
    """The radical Unihan gives, as the character that stands for it."""
    number = kangxi_number(unihan[char]["kRSUnicode"])
    return radical_chars.get(number)


def radical_characters(unihan):
    """Radical number -> a character that is that radical itself (residual 0):
    the simplified forms (149' 讠) included. The first in code point order wins."""
    table = {}
    for char in sorted(unihan):
        for value in unihan[char].get("kRSUnicode", "").split():
            number, residual = value.split(".")
            if residual == "0":
                table.setdefault(number, char)
    return table


def radicals(characters, cnchar, unihan):
    """character -> radical: cnchar-radical's, which follows the mainland
    radical table; Unihan's (a Kangxi radical) where cnchar-radical lacks the
    character."""
    radical_chars = radical_characters(unihan)
    result = {}
    for char in characters:
        result[char] = cnchar.get(char) or unihan_radical(char, unihan, radical_chars)
        if not result[char]:
            raise SystemExit(f"{char}: no radical in either source")
    return result

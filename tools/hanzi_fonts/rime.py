"""The third source for reviewing the stroke data: Debian's rime-data-stroke.

Its dictionary gives every character's five-class stroke code, h s p n z for
横 (and 提), 竖 (and 竖钩), 撇, 点 (and 捺), 折 (every stroke that turns),
sometimes several codes where the mainland and Taiwan orders differ, or where
a hook is counted either way. Its main table comes from Taiwan's CNS 11643, its
supplement from a mainland forum (LGPL-3). It is read for review only and never
shipped: apt-get install rime-data-stroke.
"""

from pathlib import Path

DICTIONARY = Path("/usr/share/rime-data/stroke.dict.yaml")

# The types of the second source (cnchar-order letters) in the five classes.
FIVE_CLASSES = {"j": "h", "i": "h", "f": "s", "g": "s", "s": "p", "k": "n", "d": "n", "l": "n"}


def five_class_code(letters):
    """The five-class code of a cnchar-order type string."""
    return "".join(FIVE_CLASSES.get(letter, "z") for letter in letters)


def load(path=DICTIONARY):
    """character -> its codes (strings of h s p n z), in the dictionary's order."""
    if not path.exists():
        raise SystemExit(f"{path} is missing: apt-get install rime-data-stroke")
    codes = {}
    in_body = False
    for line in path.read_text(encoding="utf-8").splitlines():
        if line == "...":
            in_body = True
            continue
        if not in_body or not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) >= 2 and len(fields[0]) == 1 and fields[1]:
            codes.setdefault(fields[0], [])
            if fields[1] not in codes[fields[0]]:
                codes[fields[0]].append(fields[1])
    return codes

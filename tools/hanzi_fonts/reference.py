"""The second source for reviewing the stroke data: the npm package cnchar-order.

It gives, per character, the stroke types in writing order as one letter each
(MIT licence). It is used to find questions about the data, never as data of
the fonts.
"""

import json
import re
import tarfile
from pathlib import Path

import npm_tarball

PACKAGE = ("cnchar-order@3.2.6", "cnchar-order-3.2.6.tgz",
           "sha512-xeW1MnQk9GLW9rOvgTtBLl9amyJ0MBKAuXGgbiAwC/n1MRLoxW4ZnjPL+isVsi0rV3QXlbiDQQKAnL6TsJNLhA==")
SCRIPT_MEMBER = "package/cnchar.order.min.js"

# Pieces a stroke of each type is swept in: one per straight part. The letter w
# stands for both 横折折折钩 (乃, five) and 横撇弯钩 (阝, four).
PIECES = {
    "j": {1}, "f": {1}, "s": {1}, "k": {1}, "d": {1}, "i": {1}, "l": {1},
    "c": {2}, "e": {2}, "g": {2}, "h": {2}, "n": {2}, "m": {2}, "t": {2}, "y": {2}, "b": {2},
    "r": {3}, "u": {3}, "v": {3}, "p": {3}, "x": {3},
    "o": {3, 4},  # both ⺄ (风, three) and ㇈ (九 乙, four)
    "a": {4}, "q": {4}, "z": {4}, "w": {4, 5},
}


def fetch_tarball(cache_dir: Path) -> Path:
    return npm_tarball.fetch(PACKAGE, cache_dir)


def load(tarball: Path):
    """(orders, type names): character -> type letters, letter -> 横/竖/... name."""
    with tarfile.open(tarball, "r:gz") as archive:
        script = archive.extractfile(SCRIPT_MEMBER).read().decode("utf-8")
    # The bundle embeds its two tables as JSON.parse('...') literals: the orders
    # first, then the description of every type letter.
    orders, types = (json.loads(blob) for blob in re.findall(r"JSON\.parse\('(.*?)'\)", script))
    return orders, {letter: entry["name"] for letter, entry in types.items()}

"""The npm packages and the Debian files the character information comes from."""

import bz2
import json
import re
import tarfile
from pathlib import Path

# npm packages as npm_tarball.fetch takes them: (spec, tarball name, published sha512 integrity)
RADICALS = ("cnchar-radical@3.2.6", "cnchar-radical-3.2.6.tgz",
            "sha512-c9d9DpYoLe6zlHewrwVgfcBVTeo9LuFT7KBICeIKIxggifBCLoOaYz4jkZuh1dz6j5h9Fz6rOrrA9YnXbUBLDw==")
WORDS = ("pinyin-pro@3.29.5", "pinyin-pro-3.29.5.tgz",
         "sha512-Fk5YoRmtdHqJWqAuzYVG/NzvzeCbaG+ZEwbY6Nbps3QAIrvQQEtcm49frcyCM8i2b5najnzPDtYqrHRYTTiuwQ==")

UNIHAN = Path("/usr/share/unicode")
UNICODE_COPYRIGHT = Path("/usr/share/doc/unicode-data/copyright")


def member(tarball: Path, name: str) -> bytes:
    with tarfile.open(tarball, "r:gz") as archive:
        return archive.extractfile(name).read()


def radicals(tarball: Path):
    """character -> radical, from cnchar-radical's table (radical -> its characters)."""
    script = member(tarball, "package/cnchar.radical.min.js").decode("utf-8")
    table = json.loads(re.findall(r"JSON\.parse\('(.*?)'\)", script)[1])
    result = {}
    for radical, entry in table.items():
        if radical == "*":
            continue
        result.setdefault(radical, radical)  # a radical that is a character is its own
        # "3:呤a古b..." : the radical's stroke count, then characters each
        # followed by a structure letter.
        for char in re.findall(r"(\S)[a-h]", entry.split(":", 1)[1]):
            result.setdefault(char, radical)
    return result


def word_readings(tarball: Path):
    """word -> syllables, from pinyin-pro's word dictionaries (two to five characters)."""
    words = {}
    for n in range(2, 6):
        text = member(tarball, f"package/dist/esm/data/dict{n}.mjs").decode("utf-8")
        text = text.replace("\r\n", "\n")
        for word, reading in re.findall(r"^\s+([^\s:'\"]+): ['\"]([^'\"]+)['\"],$", text, re.M):
            words.setdefault(word, reading.split())
    return words


def single_readings(tarball: Path):
    """character -> readings, customary first, from pinyin-pro's character dictionary."""
    text = member(tarball, "package/dist/esm/data/dict1.mjs").decode("utf-8").replace("\r\n", "\n")
    body = text[text.index("const map = {"):text.index("};")]
    result = {}
    for key, chars in re.findall(r"^\s+'?([^':\n]+)'?: \[([^\]]*)\]", body, re.M):
        for char in re.findall(r"'(.)'", chars):
            result.setdefault(char, key.split())
    return result


def unihan(fields, *files):
    """character -> {field: value} for the Unihan fields asked for."""
    result = {}
    for name in files:
        with bz2.open(UNIHAN / f"Unihan_{name}.txt.bz2", "rt", encoding="utf-8") as lines:
            for line in lines:
                if line.startswith("U+"):
                    code, field, value = line.rstrip("\n").split("\t", 2)
                    if field in fields:
                        result.setdefault(chr(int(code[2:], 16)), {})[field] = value
    return result

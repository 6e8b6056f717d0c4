"""Fetches the hanzi-writer-data package and reads its character files."""

import json
import tarfile
from pathlib import Path

import npm_tarball

PACKAGE = ("hanzi-writer-data@2.0.1", "hanzi-writer-data-2.0.1.tgz",
           "sha512-nbQwM+MaryGoq7pBMIZLCd3lFq03nXuJuwku1+6UbjL58uU+9OULVcMkoNvNuJSoIV7f1bbPRfD4D/LQa5S7qg==")
LICENCE_MEMBER = "package/ARPHICPL.TXT"


def fetch_tarball(cache_dir: Path) -> Path:
    """The cached tarball, packed with npm on first use, checked."""
    return npm_tarball.fetch(PACKAGE, cache_dir)


def verify_integrity(tarball: Path) -> None:
    """Stops unless a tarball given by hand is the published one."""
    npm_tarball.verify(tarball, PACKAGE[2])


class CharacterData:
    """Stroke outlines and centre lines of the characters, plus the licence text."""

    def __init__(self, tarball: Path, characters):
        self.characters = list(characters)
        wanted = {f"package/{char}.json": char for char in characters}
        self.strokes = {}
        self.medians = {}
        self.radical_strokes = {}  # the data's radical, as source stroke indices
        with tarfile.open(tarball, "r:gz") as archive:
            for member in archive.getmembers():
                if member.name == LICENCE_MEMBER:
                    self.licence = archive.extractfile(member).read()
                char = wanted.get(member.name)
                if char is not None:
                    record = json.load(archive.extractfile(member))
                    self.strokes[char] = record["strokes"]
                    self.medians[char] = record["medians"]
                    self.radical_strokes[char] = record.get("radStrokes", [])
        missing = [char for char in characters if char not in self.strokes]
        if missing:
            raise SystemExit(f"package lacks {len(missing)} characters, e.g. {missing[:10]}")

"""Fetches the hanzi-writer-data package and reads its character files."""

import base64
import hashlib
import json
import subprocess
import tarfile
from pathlib import Path

PACKAGE = "hanzi-writer-data@2.0.1"
TARBALL_NAME = "hanzi-writer-data-2.0.1.tgz"
INTEGRITY = (
    "sha512-nbQwM+MaryGoq7pBMIZLCd3lFq03nXuJuwku1+6UbjL58uU+9OULVcMkoNvNuJSoIV7f1bbPRfD4D/LQa5S7qg=="
)
LICENCE_MEMBER = "package/ARPHICPL.TXT"


def fetch_tarball(cache_dir: Path) -> Path:
    """Returns the cached tarball, packing it with npm on first use."""
    cache_dir.mkdir(parents=True, exist_ok=True)
    tarball = cache_dir / TARBALL_NAME
    if not tarball.exists():
        subprocess.run(
            ["npm", "pack", PACKAGE, "--pack-destination", str(cache_dir), "--loglevel=error"],
            check=True,
            stdout=subprocess.DEVNULL,
        )
    return tarball


def verify_integrity(tarball: Path) -> None:
    digest = hashlib.sha512(tarball.read_bytes()).digest()
    actual = "sha512-" + base64.b64encode(digest).decode("ascii")
    if actual != INTEGRITY:
        raise SystemExit(
            f"{tarball}: integrity {actual} does not match {INTEGRITY}; refusing to continue"
        )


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

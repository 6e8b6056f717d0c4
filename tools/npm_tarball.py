"""The npm packages the generators read, each packed by npm into a cache
folder on first use and checked against its published sha512 integrity."""

import base64
import hashlib
import subprocess
from pathlib import Path


def fetch(package, cache_dir: Path) -> Path:
    """The tarball of package, a (spec, tarball name, integrity) triple such as
    ("cnchar-order@3.2.6", "cnchar-order-3.2.6.tgz", "sha512-..."), checked."""
    spec, name, integrity = package
    cache_dir.mkdir(parents=True, exist_ok=True)
    tarball = cache_dir / name
    if not tarball.exists():
        subprocess.run(["npm", "pack", spec, "--pack-destination", str(cache_dir), "--loglevel=error"],
                       check=True, stdout=subprocess.DEVNULL)
    verify(tarball, integrity)
    return tarball


def verify(tarball: Path, integrity: str) -> None:
    """Stops the generator unless the tarball is the one published."""
    actual = "sha512-" + base64.b64encode(hashlib.sha512(tarball.read_bytes()).digest()).decode("ascii")
    if actual != integrity:
        raise SystemExit(f"{tarball}: integrity {actual} does not match {integrity}; refusing to continue")

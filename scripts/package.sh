#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package
# build/qinghe_VERSION_ARCH.deb (install it with: apt install ./build/qinghe_*.deb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && cpack -G DEB > cpack.log) || { cat build/cpack.log; exit 1; }
ls build/qinghe_*.deb

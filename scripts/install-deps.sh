#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test.
# Skips everything already present; uses sudo when not run as root.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev libqt6svg6-dev
    qt6-translations-l10n   # Qt's own dialogs and buttons in Chinese
    libgif-dev
    fonts-noto-cjk          # Chinese interface font: no box shows as a blank square
    time                    # peak memory in bench/export_bench.sh
    python3-fonttools       # tools/make_hanzi_fonts.py and tools/compare_stroke_data.py
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

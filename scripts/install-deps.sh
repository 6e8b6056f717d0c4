#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test.
# Skips everything already present; uses sudo when not run as root.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev libqt6svg6-dev
    qt6-translations-l10n   # Qt's own dialogs and buttons in Chinese
    libqt6sql6-sqlite       # the learning record (Qt SQL's SQLite driver; its headers come with qt6-base-dev)
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools  # lupdate and lrelease: the window's translations
    libgif-dev
    libdeflate-dev
    libjpeg-dev             # the jpg pictures (libjpeg-turbo)
    libfontconfig-dev       # which installed fonts write Simplified Chinese
    fonts-noto-cjk          # Chinese interface font: no box shows as a blank square
    time                    # peak memory in bench/export_bench.sh
    python3-fonttools       # tools/make_hanzi_fonts.py and tools/compare_stroke_data.py
    # The Debian package (scripts/package.sh) and its checks (tests/package_checks.sh)
    dpkg-dev file desktop-file-utils appstream lintian man-db
)

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"

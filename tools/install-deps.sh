#!/usr/bin/env bash
# Installs the Debian packages that the generators in tools/ need. The program
# itself does not: its build uses only what scripts/install-deps.sh installs.
# Skips everything already present; uses sudo when not run as root.
set -euo pipefail

packages=(
    python3-fonttools python3-booleanoperations fonts-sil-andika   # Latin fonts
    espeak-ng sox                                                 # pinyin sounds
    ffmpeg python3-numpy          # the recorded voice: mp3 decoding, the pitch check
    unicode-data                  # 通用规范汉字表 (Unihan kTGH) for make_hanzi_fonts.py
    rime-data-stroke              # the third order source of compare_stroke_data.py
    rime-data-luna-pinyin         # word frequencies that rank the words (make_character_info.py)
)

exec "$(dirname "$0")/../scripts/install-packages.sh" "${packages[@]}"

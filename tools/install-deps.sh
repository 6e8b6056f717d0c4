#!/usr/bin/env bash
# Installs the Debian packages that the generators in tools/ need. The program
# itself does not: its build uses only what scripts/install-deps.sh installs.
# Skips everything already present; uses sudo when not run as root.
set -euo pipefail

packages=(
    python3-fonttools python3-booleanoperations fonts-sil-andika   # Latin fonts
    espeak-ng sox                                                 # pinyin sounds
)

exec "$(dirname "$0")/../scripts/install-packages.sh" "${packages[@]}"

#!/usr/bin/env bash
# Installs the Debian packages that the generators in tools/ need. The program
# itself does not: its build uses only what scripts/install-deps.sh installs.
# Skips everything already present; uses sudo when not run as root.
set -euo pipefail

packages=(
    python3-fonttools python3-booleanoperations fonts-sil-andika   # Latin fonts
    espeak-ng sox                                                 # pinyin sounds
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

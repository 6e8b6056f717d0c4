#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh made: the metadata files
# validate, the package holds what a desktop user expects, its command-line
# program runs from the unpacked files, its manual pages render and lintian
# reports no error. Usage: tests/package_checks.sh build/qinghe_VERSION_ARCH.deb
set -euo pipefail
deb=$(realpath "$1")
cd "$(dirname "$0")/.."
failures=0
check() { if "$@"; then echo "ok: $*"; else echo "FAILED: $*"; failures=$((failures + 1)); fi; }

check desktop-file-validate packaging/org.qinghe.Qinghe.desktop
check appstreamcli validate --no-net packaging/org.qinghe.Qinghe.metainfo.xml

contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
expected=(
    /usr/bin/qinghe /usr/bin/qinghe-cli
    /usr/share/applications/org.qinghe.Qinghe.desktop
    /usr/share/metainfo/org.qinghe.Qinghe.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/org.qinghe.Qinghe.svg
    /usr/share/man/man1/qinghe.1.gz /usr/share/man/man1/qinghe-cli.1.gz
    /usr/share/bash-completion/completions/qinghe-cli
    /usr/share/doc/qinghe/copyright /usr/share/doc/qinghe/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/org.qinghe.Qinghe.png")
done
for file in "${expected[@]}"; do
    check grep -qx "$file" <<<"$contents"
done
check bash -c "dpkg-deb -f '$deb' Depends | grep -q fonts-noto-cjk"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
cli="$unpacked/usr/bin/qinghe-cli"
# The programs find their libraries where the system keeps them, nowhere else.
for program in qinghe qinghe-cli; do
    check bash -c "! readelf -d '$unpacked/usr/bin/$program' | grep -qE 'RUNPATH|RPATH'"
done
check bash -c "'$cli' --version | grep -qx 'qinghe-cli [0-9.]*'"
check bash -c "'$cli' info 中 | grep -q '^中	U+4E2D	4	'"
check bash -c "cd '$unpacked' && '$cli' chart 中 -o chart.png >/dev/null && file chart.png | grep -q 'PNG image'"
check bash -c "'$unpacked/usr/bin/qinghe' --version | grep -qx 'qinghe [0-9.]*'"
for page in qinghe qinghe-cli; do
    check bash -c "MANWIDTH=80 man -l '$unpacked/usr/share/man/man1/$page.1.gz' 2>&1 >/dev/null | (! grep .)"
done
# Every option a verb's help lists is in the manual page.
for verb in $("$cli" --help | sed -n '/^Verbs:/,/^$/s/^  \([a-z]\+\) .*/\1/p'); do
    for option in $("$cli" "$verb" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
        case $option in --help|--help-all) continue ;; esac
        escaped=${option//-/\\-}   # the page writes every hyphen as \-
        check bash -c "zcat '$unpacked/usr/share/man/man1/qinghe-cli.1.gz' | grep -qF -- '$escaped'"
    done
done
# Completion offers the verbs.
check bash -c "PATH='$unpacked/usr/bin':\$PATH; source packaging/qinghe-cli.bash-completion; COMP_WORDS=(qinghe-cli co); COMP_CWORD=1; _qinghe_cli; [[ \" \${COMPREPLY[*]} \" == *' copybook '* ]]"

lintian_report=$(lintian --tag-display-limit 0 "$deb" 2>&1 || true)
echo "$lintian_report"
check bash -c "! grep -q '^E:' <<<\"\$0\"" "$lintian_report"

echo "package checks: $failures failed"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Builds the Debian package k3-suite from a clean copy of this tree and checks it:
#   scripts/package.sh              build; the .deb lands in build-package/
#   scripts/package.sh --check      build, then check as below
#   scripts/package.sh --check-only lintian, install it with apt, start the installed
#                                   games headless, remove it (the .deb built before)
# Needs the packages of scripts/deps.sh (debhelper, lintian among them) and, for
# --check, root (or sudo). The copy is built in a folder of its own, so build/ and
# the portable suite are left alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
check=0
build=1
case "${1:-}" in
    --check) check=1 ;;
    --check-only) check=1 build=0 ;;
    "") ;;
    *) echo "usage: scripts/package.sh [--check | --check-only]" >&2; exit 2 ;;
esac
jobs="${K3_JOBS:-$(nproc)}"
version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
work="${K3_PACKAGE_WORK:-${TMPDIR:-/tmp}/k3-package}"
out="$root/build-package"

deb="k3-suite_${version}_$(dpkg --print-architecture).deb"
if [ $build -eq 1 ]; then
    rm -rf "$work/k3-suite-$version"
    mkdir -p "$work/k3-suite-$version" "$out"
    # The tracked files as they stand in the worktree (uncommitted edits included).
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        tar --null -T - -cf -) | tar -xf - -C "$work/k3-suite-$version"
    (cd "$work/k3-suite-$version" &&
        DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -b -us -uc)
    cp "$work/$deb" "$work"/k3-suite_"$version"_*.buildinfo "$work"/k3-suite_"$version"_*.changes "$out/"
fi
echo "package: $out/$deb"
[ $check -eq 1 ] || exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "== lintian"
lintian --info --display-info "$out/$deb" | tee "$out/lintian.txt" || true
if grep -q '^E:' "$out/lintian.txt"; then
    echo "lintian reports errors" >&2
    exit 1
fi
echo "== install"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "$out/$deb"
dpkg -L k3-suite > "$out/files.txt"
for program in k3 rozov k3e bonusgame k3sim k3records rozov-headless bonusgame-headless k3pack; do
    command -v "$program" > /dev/null || { echo "$program is not on PATH" >&2; exit 1; }
done
echo "== smoke run of the installed game"
smoke="$(mktemp -d)"
XDG_DATA_HOME="$smoke/data" K3_REGISTRY="$smoke/registry" rozov-headless --ticks 120 \
    --dump 119:"$smoke/menu.png" > "$smoke/run.txt"
test -s "$smoke/menu.png"
XDG_DATA_HOME="$smoke/data" bonusgame-headless --dir /usr/bin --ticks 30 --state "$smoke/bonus.json"
test -s "$smoke/bonus.json"
ls "$smoke/data/k3"
rm -rf "$smoke"
echo "== remove"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y k3-suite
left=""
while read -r path; do
    [ -e "$path" ] && [ ! -d "$path" ] && left+="$path"$'\n'
done < "$out/files.txt"
if [ -n "$left" ]; then
    echo "files left after removal:" >&2
    echo "$left" >&2
    exit 1
fi
echo "package ok: built, lintian without errors, installed, started, removed"

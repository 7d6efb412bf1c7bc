#!/usr/bin/env bash
# Builds the Debian packages of the suite from a clean copy of this tree and checks them:
#   scripts/package.sh              build; the .deb files land in build-package/
#   scripts/package.sh --check      build, then check as below
#   scripts/package.sh --check-only check the .deb files built before:
#       lintian --pedantic (no error and no warning may remain; the info tags are listed),
#       install them with apt, run the installed-package test of debian/tests/ (the game
#       and the shooter played headless, closed, their record files checked in the
#       user's XDG folder), autopkgtest on the same test when it is installed, then
#       remove and purge the packages and check that nothing is left.
#
# Environment:
#   K3_JOBS=N            parallel build jobs (default: the number of processors)
#   K3_PACKAGE_WORK=DIR  the parent of the temporary build folder (default: $TMPDIR or
#                        /tmp). Each run builds in a new folder of its own below it and
#                        removes it afterwards, so two checkouts can build at once.
#   K3_KEEP_WORK=1       keep the temporary folder (its path is printed)
#
# Needs the packages of scripts/deps.sh (debhelper, lintian among them) and, for --check,
# root (or sudo). build/ and the portable suite are left alone.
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
arch="$(dpkg --print-architecture)"
out="$root/build-package"
packages=(k3-suite k3-suite-data k3-suite-tools k3-central)
debs=("$out/k3-suite_${version}_$arch.deb" "$out/k3-suite-data_${version}_all.deb"
      "$out/k3-suite-tools_${version}_$arch.deb" "$out/k3-central_${version}_$arch.deb")

parent="${K3_PACKAGE_WORK:-${TMPDIR:-/tmp}}"
mkdir -p "$parent"
work="$(mktemp -d "$parent/k3-package.XXXXXX")"
cleanup() {
    if [ -n "${K3_KEEP_WORK:-}" ]; then
        echo "kept: $work"
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

if [ $build -eq 1 ]; then
    tree="$work/k3-suite-$version"
    mkdir -p "$tree" "$out"
    # The tracked files as they stand in the worktree (uncommitted edits included).
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        tar --null -T - -cf -) | tar -xf - -C "$tree"
    (cd "$tree" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage -b -us -uc)
    rm -f "$out"/*.deb "$out"/*.buildinfo "$out"/*.changes
    cp "$work"/*_"$version"_*.deb "$work"/k3-suite_"$version"_*.buildinfo \
        "$work"/k3-suite_"$version"_*.changes "$out/"
fi
for deb in "${debs[@]}"; do
    [ -f "$deb" ] || { echo "missing: $deb (build first)" >&2; exit 1; }
    echo "package: $deb"
done
[ $check -eq 1 ] || exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "== lintian --pedantic"
lintian --pedantic --info --display-info "${debs[@]}" | tee "$out/lintian.txt" || true
if grep -q '^[EW]:' "$out/lintian.txt"; then
    echo "lintian reports errors or warnings" >&2
    exit 1
fi
echo "== install"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 \
    install -y "${debs[@]}"
: > "$out/files.txt"
for package in "${packages[@]}"; do dpkg -L "$package" >> "$out/files.txt"; done
for program in k3 rozov k3e bonusgame; do
    [ -x "/usr/games/$program" ] || { echo "/usr/games/$program is missing" >&2; exit 1; }
done
for program in k3sim k3records rozov-headless bonusgame-headless k3pack k3exchange k3central; do
    [ -x "/usr/bin/$program" ] || { echo "/usr/bin/$program is missing" >&2; exit 1; }
done
echo "== the installed games, played headless and closed"
smoke="$(mktemp -d "$work/smoke.XXXXXX")"
AUTOPKGTEST_TMP="$smoke" sh "$root/debian/tests/installed-game"
if command -v autopkgtest > /dev/null; then
    echo "== autopkgtest (null runner)"
    # debian/tests/ against the packages built here (-B: nothing is built), from a tree
    # that holds only debian/, so that autopkgtest does not copy build/ along.
    mkdir -p "$work/tests-tree"
    cp -r "$root/debian" "$work/tests-tree/"
    autopkgtest -B --output-dir "$work/autopkgtest" "${debs[@]}" "$work/tests-tree/" -- null
else
    echo "== autopkgtest is not installed: skipped"
fi
echo "== remove"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 \
    remove --purge -y "${packages[@]}"
left=""
while read -r path; do
    [ -e "$path" ] && [ ! -d "$path" ] && left+="$path"$'\n'
done < "$out/files.txt"
if [ -n "$left" ]; then
    echo "files left after removal:" >&2
    echo "$left" >&2
    exit 1
fi
echo "packages ok: built, lintian clean, installed, played, removed"

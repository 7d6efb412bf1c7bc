#!/usr/bin/env bash
# Regenerates the screenshots named by the AppStream data from the headless programs of
# a build: docs/screenshots/make.sh [build/dist]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dist="$(cd "${1:-$here/../../build/dist}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export K3_REGISTRY="$work/registry" XDG_DATA_HOME="$work/data"
cp -r "$dist/DATA" "$work/" && rm -rf "$work/DATA/SAVE"

# The main menu, and a game after a few stones around the starting joker.
"$dist/tools/rozov-headless" --program-dir "$work" --ticks 140 --dump 139:"$here/menu.png" > /dev/null
{
    printf '30 move 200 150\n31 down left\n33 up left\n110 move 480 520\n111 down left\n113 up left\n'
    t=240
    for field in "4 2" "6 2" "5 3" "4 3" "6 3" "3 2" "7 2" "5 4" "4 2" "6 2" "3 2" "7 2" "2 2" "8 2"; do
        set -- $field
        printf '%d move %d %d\n%d down left\n%d up left\n' "$t" $((72 + 55 * $1 + 26)) \
            $((127 + 55 * $2 + 26)) $((t + 1)) $((t + 3))
        t=$((t + 70))
    done
} > "$work/game.script"
"$dist/tools/rozov-headless" --program-dir "$work" --ticks 1300 --seed 3 --script "$work/game.script" \
    --dump 1299:"$here/game.png" > /dev/null

# The shooter during play.
cp -r "$dist/bonusgame" "$work/bonus" && rm -f "$work/bonus/high.dat" "$work/bonus/log.txt"
printf '2 key SPACE\n4 key A\n5 key N\n6 key N\n9 key RETURN\n10 move 300 100\n12 down left\n13 up left\n60 move 320 220\n' > "$work/bonus.script"
"$dist/tools/bonusgame-headless" --dir "$work/bonus" --ticks 200 --seed 11 --script "$work/bonus.script" \
    --dump 199:"$here/bonusgame.png"

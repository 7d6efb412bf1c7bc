#!/usr/bin/env bash
# Installs the built suite into a temporary DESTDIR and checks the installed layout, then
# runs the installed headless game and shooter from a read-only share folder with a
# temporary $XDG_DATA_HOME: a finished game's result, a game put aside by the boss key
# and the shooter's highscore must land in $XDG_DATA_HOME/k3/ (nothing in the share
# folder) and be there again at the next start.
set -euo pipefail
build="$1"
src="$2"
work="$(mktemp -d)"
cleanup() {
    chmod -R u+w "$work" 2> /dev/null || true
    rm -rf "$work"
}
[ -n "${K3_KEEP_WORK:-}" ] || trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

DESTDIR="$work/root" cmake --install "$build" --prefix /usr > "$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install"; }
usr="$work/root/usr"
share="$usr/share/k3"

# --- The installed layout ------------------------------------------------------------
for program in k3 rozov k3e bonusgame k3sim k3records rozov-headless bonusgame-headless k3pack k3replay \
    k3exchange k3central; do
    [ -x "$usr/bin/$program" ] || fail "bin/$program is not installed"
    [ -f "$usr/share/man/man6/$program.6" ] || [ -f "$usr/share/man/man1/$program.1" ] ||
        fail "no manual page for $program"
done
for file in DATA/K3TOOL.NL DATA/INTRO.DAT DATA/Menu.dat DATA/SOUND/sound01.wav \
    DATA/en/Menu.dat DATA/en/Option.dat DATA/en/BOARD/B1.DAT \
    bonusgame/font.des bonusgame/data/menu.bmp bonusgame/data/en/logo.bmp; do
    [ -f "$share/$file" ] || fail "share/k3/$file is not installed"
done
[ ! -e "$share/DATA/SAVE" ] || fail "the records of a portable run were installed"
for name in example.davlo.korvane3 example.davlo.korvane3.bonusgame; do
    for size in 16 32 48 64 128 256; do
        icon="$usr/share/icons/hicolor/${size}x${size}/apps/$name.png"
        [ -f "$icon" ] || fail "icon $name at $size px is missing"
        [ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
            fail "$icon is not $size x $size"
    done
    [ -f "$usr/share/icons/hicolor/scalable/apps/$name.svg" ] || fail "scalable icon $name"
done
for entry in example.davlo.korvane3 example.davlo.korvane3.game example.davlo.korvane3.bonusgame; do
    [ -f "$usr/share/applications/$entry.desktop" ] || fail "menu entry $entry"
done
[ -f "$usr/share/metainfo/example.davlo.korvane3.metainfo.xml" ] || fail "AppStream data"

# --- The installed programs with a read-only share folder ------------------------------
chmod -R a-w "$share"
listing() { (cd "$share" && find . -printf '%p %s %T@\n' | sort); }
before="$(listing)"
export XDG_DATA_HOME="$work/xdg" HOME="$work/home" K3_REGISTRY="$work/registry"
records="$XDG_DATA_HOME/k3"

game() {  # game NAME TICKS SCRIPT-TEXT: a run of the installed headless game
    local name="$1" ticks="$2"
    printf '%s\n' "$3" > "$work/$name.script"
    "$usr/bin/rozov-headless" --ticks "$ticks" --seed 7 --script "$work/$name.script" \
        --state "$work/$name.json" > "$work/$name.out" 2>&1 ||
        { cat "$work/$name.out"; fail "the game run $name"; }
}
json() {  # json FILE EXPRESSION: a value of the state file
    python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(eval(sys.argv[2]))' "$1" "$2"
}

# 1. New game from the main menu on MOEILIJK (20 credits), wrong clicks into an empty
#    corner until the credits are gone, a name for the highscore entry, then the window
#    is closed.
script="30 move 200 150
31 down left
33 up left
100 move 289 453
101 down left
103 up left
130 move 480 520
131 down left
133 up left"
for i in $(seq 0 21); do
    t=$((250 + 45 * i))
    script+=$'\n'"$t move 95 530"$'\n'"$((t + 1)) down left"$'\n'"$((t + 3)) up left"
done
script+=$'\n'"1600 char Z"$'\n'"1602 char Y"$'\n'"1604 char X"$'\n'"1606 key RETURN"$'\n'"1700 quit"
game result 1750 "$script"
[ "$(json "$work/result.json" 'd["Ending"]')" = closed ] || { cat "$work/result.out"; fail "run 1 did not close"; }
[ -f "$records/K3.hsc" ] && [ -f "$records/K3.sav" ] && [ -f "$records/K3.cfg" ] ||
    fail "the record files are not in \$XDG_DATA_HOME/k3: $(ls "$records" 2>&1)"
"$usr/bin/k3records" show "$records/K3.hsc" > "$work/hsc1.json"
grep -q '"ZYX' "$work/hsc1.json" || fail "the result is not in K3.hsc: $(head -c 600 "$work/hsc1.json")"

# 2. A new game with one laid stone, put aside by the boss key.
game aside 400 "30 move 200 150
31 down left
33 up left
110 move 480 520
111 down left
113 up left
250 move 427 367
251 down left
253 up left
340 key F2"
[ "$(json "$work/aside.json" 'd["Ending"]')" = bosskey ] || { cat "$work/aside.out"; fail "run 2 ended otherwise"; }
aside="$(json "$work/aside.json" '[d["GameState"][k] for k in ("Score", "Credits", "StonesOnBoard", "Difficulty")]')"
[ "$(json "$work/aside.json" 'd["GameState"]["StonesOnBoard"]')" -ge 1 ] || fail "run 2 had no game"

# 3. The next start resumes the game put aside, and the result is still there.
game resumed 60 ""
[ "$(json "$work/resumed.json" 'd["ScreenState"]')" = 2 ] || fail "the game put aside was not resumed"
resumed="$(json "$work/resumed.json" '[d["GameState"][k] for k in ("Score", "Credits", "StonesOnBoard", "Difficulty")]')"
[ "$resumed" = "$aside" ] || fail "the resumed game $resumed differs from the one put aside $aside"
"$usr/bin/k3records" show "$records/K3.hsc" > "$work/hsc3.json"
grep -q '"ZYX' "$work/hsc3.json" || fail "the result did not survive"

# 4. The shooter: a name, a game that sweeps the screen with shots (reloading with the
#    right button), Escape; then a second start that reads the table back.
{
    printf '2 key SPACE\n4 key Z\n5 key Y\n6 key X\n9 key RETURN\n10 move 300 100\n12 down left\n13 up left\n'
    for i in $(seq 0 459); do
        t=$((20 + 3 * i))
        printf '%d move %d %d\n%d down left\n%d up left\n%d down right\n%d up right\n' "$t" \
            $((20 + (i * 40) % 600)) $((30 + (i * 40 / 600 * 40) % 380)) "$t" $((t + 1)) $((t + 1)) $((t + 2))
    done
    printf '1400 key ESCAPE\n'
} > "$work/bonus.script"
bonus() {  # bonus NAME TICKS [SCRIPT]
    "$usr/bin/bonusgame-headless" --dir "$usr/bin" --ticks "$2" --seed 11 --state "$work/$1.json" \
        ${3:+--script "$3"} > "$work/$1.out" 2>&1 || { cat "$work/$1.out"; fail "the shooter run $1"; }
}
bonus shooter 1405 "$work/bonus.script"
[ -f "$records/high.dat" ] || fail "high.dat is not in \$XDG_DATA_HOME/k3"
[ -f "$records/log.txt" ] || fail "log.txt is not in \$XDG_DATA_HOME/k3"
bonus again 5
python3 - "$work/shooter.json" "$work/again.json" << 'PY' || fail "the shooter's result did not survive"
import json, sys
first, again = (json.load(open(p)) for p in sys.argv[1:3])
mine = [e for e in again["table"] if e["name"] == "ZYX"]
assert mine and mine[0]["score"] > 0, (first.get("score"), again["table"])
PY

# --- Nothing was written below the share folder -----------------------------------------
[ "$before" = "$(listing)" ] || fail "the share folder changed"
echo "installed suite ok: records in \$XDG_DATA_HOME/k3: $(ls "$records" | tr '\n' ' ')"

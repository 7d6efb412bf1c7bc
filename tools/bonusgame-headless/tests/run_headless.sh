#!/usr/bin/env bash
# Runs bonusgame-headless on copies of the generated program folder: a name typed
# with a correction, a game that scrolls, shoots and ends by Escape, then the
# highscore screen. Checks the state files, the table and the frame dumps.
set -euo pipefail
tool="$1"
program_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/script.txt" <<'SCRIPT'
# logo -> name entry; "HEM", backspace, "N" -> "HEN"
2 key SPACE
4 key H
5 key E
6 key M
7 key BACKSPACE
8 key N
9 key RETURN
# the new-game button (its hot spot is the pointer plus 25, 25)
10 move 300 100
12 down left
13 up left
# scroll: two arrow taps, then four frames at the right screen edge
20 key RIGHT
21 key RIGHT
26 move 639 100
30 move 300 200
# two shots, then Escape ends the game
31 down left
32 up left
33 down left
34 up left
40 key ESCAPE
# the highscore button
50 move 300 370
52 down left
53 up left
SCRIPT

run() {  # run NAME TICKS [extra options...]
    local name="$1" ticks="$2"
    shift 2
    rm -rf "$work/$name"
    cp -r "$program_dir" "$work/$name"
    rm -f "$work/$name/high.dat" "$work/$name/log.txt"
    "$tool" --dir "$work/$name" --ticks "$ticks" --script "$work/script.txt" --seed 11 \
        --state "$work/$name.json" "$@"
}

# Before Escape, just after it, and on the highscore screen.
run playing 36
run ended 42
run table 60 --dump 1:"$work/logo.png" --dump 9:"$work/name.png" --dump 11:"$work/menu.png" \
    --dump 35:"$work/play.png" --dump 59:"$work/high.png"

/usr/bin/python3 - "$work" <<'PY'
import json, struct, sys, os
work = sys.argv[1]
playing, ended, table = (json.load(open(os.path.join(work, n + ".json")))
                         for n in ("playing", "ended", "table"))
def check(cond, what):
    if not cond:
        print("FAILED:", what, json.dumps([playing, ended, table]))
        sys.exit(1)
check(playing["state"] == "PLAYING", "the game runs before Escape")
check(playing["name"] == "HEN", "the name typed with a correction")
check(playing["scroll"] == 24, "two arrow taps and four frames at the edge scroll 24")
check(playing["ammo"] == 6, "two shots fired")
check(playing["secondsLeft"] == 120, "no second has passed since the game started")
check(ended["state"] == "MENU", "Escape returns to the menu in the next frame")
score = ended["score"]
check(score == playing["score"], "the score stays after the game")
names = [e["name"] for e in table["table"]]
if score > 0:
    check(table["table"][0] == {"name": "HEN", "score": score}, "the result leads the table")
else:
    check("HEN" not in names, "a result of 0 or less is not kept")
check(table["state"] == "HIGHSCORES", "the highscore button leads to the table")
check(table["ammo"] == 8 and table["scroll"] == 0 and table["score"] == 0, "play values reset")
for name in ["logo", "name", "menu", "play", "high"]:
    data = open(os.path.join(work, name + ".png"), "rb").read()
    check(data[:8] == b"\x89PNG\r\n\x1a\n", name + " is a PNG")
    check(struct.unpack(">II", data[16:24]) == (640, 480), name + " is 640 x 480")
check(os.path.exists(os.path.join(work, "table", "high.dat")), "high.dat written")
PY

# A bad command line is refused with a message and status 2.
set +e
"$tool" --dir "$work/table" --ticks nope 2> "$work/err.txt"
bad=$?
set -e
if [ "$bad" -ne 2 ] || ! grep -q -- "--ticks" "$work/err.txt"; then
    echo "bad command line: status $bad"; cat "$work/err.txt"; exit 1
fi
# --help prints the usage with the script syntax on standard output, status 0.
"$tool" --help > "$work/help.txt"
if ! grep -q "usage: bonusgame-headless" "$work/help.txt" || ! grep -q "move X Y" "$work/help.txt"; then
    echo "--help gave no usage"; cat "$work/help.txt"; exit 1
fi
echo "headless runs ok"

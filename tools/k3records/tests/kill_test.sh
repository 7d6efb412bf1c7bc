#!/usr/bin/env bash
# Record files survive a kill at any moment: `k3records cycle` and the game's close
# (rozov-headless leaving through the menu) are killed with SIGKILL at random moments.
# After every kill each record file is a complete file that passes its checks (the old
# or the new one); after the next undisturbed write no temporary file is left.
#   kill_test.sh K3RECORDS ROZOV_HEADLESS DIST_DIR
set -uo pipefail
k3records="$1"
headless="$2"
dist="$(cd "$3" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Every record file present in $1 loads with status 0 and has its full size.
check_records() {
  local dir="$1" name size
  for name in K3.hsc:24972 K3.sav:33772 K3.cfg:92; do
    size="${name#*:}"
    name="${name%%:*}"
    [ -e "$dir/$name" ] || continue
    [ "$(stat -c %s "$dir/$name")" = "$size" ] || fail "$name has $(stat -c %s "$dir/$name") bytes after a kill"
    "$k3records" show "$dir/$name" >"$work/show.json" && grep -q '^  "status": 0,$' "$work/show.json" \
      || fail "$name does not pass its checks after a kill"
  done
}
no_temporaries() {
  local left
  left="$(find "$@" -name '.*.tmp-*' 2>/dev/null)"
  [ -z "$left" ] || fail "temporary files left: $left"
}
random_ms() { echo "$(( RANDOM % $1 ))"; }

# --- k3records cycle ---
records="$work/records"
mkdir -p "$records"
"$k3records" cycle "$records" >/dev/null || fail "first cycle"
for round in $(seq 1 25); do
  "$k3records" cycle "$records" >/dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%03d' "$(random_ms 12)")"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  check_records "$records"
done
runs() { "$k3records" show "$records/K3.sav" | sed -n 's/^  "program_runs": \([0-9]*\),$/\1/p'; }
runs_before="$(runs)"
"$k3records" cycle "$records" >/dev/null || fail "cycle after the kills"
runs_after="$(runs)"
[ -n "$runs_before" ] && [ "$runs_after" = "$((runs_before + 1))" ] || fail "program runs $runs_before -> $runs_after"
no_temporaries "$records"
echo "k3records cycle: 25 kills, records complete, no temporary file"

# --- the game's close ---
if [ ! -x "$headless" ] || [ ! -d "$dist/DATA" ]; then
  echo "rozov-headless or the data is missing: game close not tried"
  exit 0
fi
game="$work/game"
mkdir -p "$game/DATA/SAVE"
for entry in "$dist"/DATA/*; do
  [ "$(basename "$entry")" = SAVE ] && continue
  ln -s "$entry" "$game/DATA/$(basename "$entry")"
done
export K3_REGISTRY="$work/registry/store"
printf '30 key ESCAPE\n' >"$work/leave.txt"
close_game() { "$headless" --program-dir "$game" --script "$work/leave.txt" --ticks 400 >/dev/null 2>&1; }
# The program itself runs in the background (not a shell around it), so the kill hits it.
close_game || fail "undisturbed close"
for f in K3.cfg K3.sav K3.hsc; do [ -f "$game/DATA/SAVE/$f" ] || fail "close wrote no $f"; done
for round in $(seq 1 6); do
  "$headless" --program-dir "$game" --script "$work/leave.txt" --ticks 400 >/dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%03d' "$(random_ms 900)")"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  check_records "$game/DATA/SAVE"
done
close_game || fail "close after the kills"
check_records "$game/DATA/SAVE"
no_temporaries "$game/DATA/SAVE" "$work/registry"
echo "game close: 6 kills, records complete, no temporary file"

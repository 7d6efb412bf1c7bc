#!/usr/bin/env bash
# The programs as desktop processes, run for real (SDL's dummy drivers, Qt's offscreen
# platform):
#  - SIGTERM, SIGINT and SIGHUP close each program as its normal close does and it ends
#    with the status 128 + the signal's number: the game stores its record files with the
#    running game put aside (the next start resumes it), the shooter keeps its table, the
#    launcher writes its configuration; also the game resting in its main menu, whose
#    loop then sleeps without a time limit (under Xvfb too, where SDL waits on the X
#    connection, when Xvfb is installed);
#  - without a display (DISPLAY unset, no Wayland) each program says so on standard error
#    (the game also in k3.log) and ends with a status that is not 0, instead of running
#    on without a window.
# Usage: desktop_process_test.sh DIST   (DIST = the built dist folder)
set -u
dist=$(cd "${1:?dist folder}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/home/data"
export XDG_CONFIG_HOME="$work/home/config" K3_REGISTRY="$work/registry"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY K3_LANGUAGE

# A portable folder of its own: the programs copied (their folder is where they live),
# the read-only data linked, an empty DATA/SAVE.
suite_copy() {
  local dir=$1
  mkdir -p "$dir/DATA/SAVE"
  cp "$dist/rozov" "$dist/k3" "$dir/"
  for entry in "$dist"/DATA/*; do
    [ "$(basename "$entry")" = SAVE ] || ln -s "$entry" "$dir/DATA/"
  done
}

running() { [ -d "/proc/$1" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }

# A program is ready for the test's signal once it catches SIGTERM (bit 15 of the
# caught-signals mask): from then on a signal is handled whatever the program is doing.
catches_sigterm() {
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null)
  [ -n "$mask" ] && (( 0x$mask & 0x4000 ))
}

# Waits (at most 20 s) until the process catches SIGTERM, then a moment for its start-up;
# false when the process ended meanwhile.
wait_started() {
  local pid=$1 until=$((SECONDS + 20))
  while [ $SECONDS -lt $until ]; do
    running "$pid" || return 1
    catches_sigterm "$pid" && break
    sleep 0.1
  done
  sleep "${settle:-1}"
  running "$pid"
}

# Runs a program in the background through a small runner that tells an exit from a
# death by a signal (a shell reports both as 128 + N): the runner writes the program's
# pid into $work/pid and, when it ends, "exit N" or "signal N" into $work/status.
runner='import os, subprocess, sys
child = subprocess.Popen(sys.argv[3:])
open(sys.argv[1], "w").write(str(child.pid))
code = child.wait()
open(sys.argv[2], "w").write(("signal %d" % -code) if code < 0 else ("exit %d" % code))'
start_program() {
  rm -f "$work/pid" "$work/status"
  /usr/bin/python3 -c "$runner" "$work/pid" "$work/status" "$@" > "$work/out.txt" 2>&1 &
  runner_pid=$!
  local until=$((SECONDS + 20))
  while [ ! -s "$work/pid" ] && [ $SECONDS -lt $until ]; do sleep 0.05; done
  program_pid=$(cat "$work/pid" 2>/dev/null)
}

# Sends $1 to the program started last and sets `status` to how it ended ("hung" when it
# did not end within 20 s, "ended early: ..." when it ended before the signal).
signal_and_wait() {
  local signal=$1
  if [ -z "$program_pid" ] || ! wait_started "$program_pid"; then
    wait "$runner_pid"
    status="ended early: $(cat "$work/status" 2>/dev/null)"
    return
  fi
  kill "-$signal" "$program_pid"
  local until=$((SECONDS + 20))
  while [ $SECONDS -lt $until ] && running "$program_pid"; do sleep 0.1; done
  if running "$program_pid"; then
    kill -KILL "$program_pid"
    wait "$runner_pid"
    status=hung
    return
  fi
  wait "$runner_pid"
  status=$(cat "$work/status" 2>/dev/null)
}

boss_slot_count() {
  "$dist/tools/k3records" show "$1" 2>/dev/null |
    /usr/bin/python3 -c 'import json,sys; print(json.load(sys.stdin)["slots"][10]["SaveCount"])' 2>/dev/null
}

declare -A number=([TERM]=15 [INT]=2 [HUP]=1)

# --- the game: a game put aside by the boss key is resumed, then the signal comes ---
game="$work/game"
suite_copy "$game"
printf '60 key DOWN\n70 key RETURN\n150 key RETURN\n260 key F2\n' > "$work/start-game.txt"
for signal in TERM INT HUP; do
  rm -f "$game"/DATA/SAVE/*
  "$dist/tools/rozov-headless" --program-dir "$game" --script "$work/start-game.txt" \
    --ticks 400 -- DAVLO "$game/" "" quit > "$work/headless.txt" 2>&1
  if [ "$(boss_slot_count "$game/DATA/SAVE/K3.sav")" -le 98 ] 2>/dev/null; then
    fail "game $signal: the headless run did not put a game aside"; continue
  fi
  rm -f "$game/DATA/SAVE/K3.cfg" "$game/DATA/SAVE/K3.hsc"
  SDL_VIDEODRIVER=dummy start_program "$game/rozov" DAVLO "$game/" window quit
  signal_and_wait "$signal"
  expected="exit $((128 + ${number[$signal]}))"
  [ "$status" = "$expected" ] || fail "game $signal: status $status, expected $expected ($(cat "$work/out.txt"))"
  for file in K3.cfg K3.hsc K3.sav; do
    [ -f "$game/DATA/SAVE/$file" ] || fail "game $signal: $file was not written"
  done
  count=$(boss_slot_count "$game/DATA/SAVE/K3.sav")
  [ "${count:-0}" -gt 98 ] 2>/dev/null || fail "game $signal: the running game was not put aside (save count ${count:-none})"
done

# --- the game resting still in its main menu: the signal ends its sleep ---
menu_rest() {  # menu_rest LABEL SIGNAL [ENV...]: the game settles in its menu, then the signal
  local label=$1 signal=$2; shift 2
  rm -f "$game"/DATA/SAVE/*
  settle=3 start_program env "$@" "$game/rozov" DAVLO "$game/" window quit
  settle=3 signal_and_wait "$signal"
  expected="exit $((128 + ${number[$signal]}))"
  [ "$status" = "$expected" ] || fail "game in its menu ($label) $signal: status $status, expected $expected ($(cat "$work/out.txt"))"
  [ -f "$game/DATA/SAVE/K3.cfg" ] || fail "game in its menu ($label) $signal: K3.cfg was not written"
}
for signal in TERM INT HUP; do
  menu_rest "dummy video" "$signal" SDL_VIDEODRIVER=dummy
done
if command -v Xvfb > /dev/null; then
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  if [ -s "$work/display" ]; then
    for signal in TERM INT HUP; do
      menu_rest "X11" "$signal" DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11
    done
  else
    fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  fi
  kill "$xvfb_pid" 2> /dev/null
  wait "$xvfb_pid" 2> /dev/null
fi

# --- the shooter: its table stays as it was ---
shooter="$work/shooter"
mkdir -p "$shooter"
cp "$dist/bonusgame/bonusgame" "$shooter/"
for entry in "$dist"/bonusgame/*; do
  case "$(basename "$entry")" in bonusgame|high.dat|log.txt) ;; *) ln -s "$entry" "$shooter/" ;; esac
done
for signal in TERM INT HUP; do
  printf 'a table the player won\n' > "$shooter/high.dat"
  cp "$shooter/high.dat" "$work/high.before"
  SDL_VIDEODRIVER=dummy start_program "$shooter/bonusgame"
  signal_and_wait "$signal"
  expected="exit $((128 + ${number[$signal]}))"
  [ "$status" = "$expected" ] || fail "shooter $signal: status $status, expected $expected ($(cat "$work/out.txt"))"
  cmp -s "$shooter/high.dat" "$work/high.before" || fail "shooter $signal: high.dat changed"
  ls "$shooter" | grep -q '^high\.dat\..' && fail "shooter $signal: a temporary table was left"
done

# --- the launcher: its configuration is written as at its close ---
launcher="$work/launcher"
suite_copy "$launcher"
for signal in TERM INT HUP; do
  rm -f "$launcher"/DATA/SAVE/*
  start_program "$launcher/k3"
  signal_and_wait "$signal"
  expected="exit $((128 + ${number[$signal]}))"
  [ "$status" = "$expected" ] || fail "launcher $signal: status $status, expected $expected ($(cat "$work/out.txt"))"
  [ -f "$launcher/DATA/SAVE/K3Tool.cfg" ] || fail "launcher $signal: K3Tool.cfg was not written"
done

# --- no display: told, and a status that is not 0 ---
no_display() {
  local name=$1; shift
  env -u DISPLAY -u WAYLAND_DISPLAY timeout -s KILL 30 "$@" > "$work/out.txt" 2>&1
  local status=$?
  if [ "$status" = 0 ] || [ "$status" = 137 ] || [ "$status" -ge 128 ]; then
    fail "$name without a display: status $status ($(head -c 300 "$work/out.txt"))"
  elif ! grep -qi 'window' "$work/out.txt"; then
    fail "$name without a display: nothing said about the window ($(head -c 300 "$work/out.txt"))"
  fi
}
for driver in x11 default; do
  rm -f "$game/k3.log" "$game"/DATA/SAVE/*
  if [ "$driver" = default ]; then
    no_display "game ($driver driver)" env -u SDL_VIDEODRIVER "$game/rozov" DAVLO "$game/" window quit
    no_display "shooter ($driver driver)" env -u SDL_VIDEODRIVER "$shooter/bonusgame"
  else
    no_display "game ($driver driver)" env SDL_VIDEODRIVER=$driver "$game/rozov" DAVLO "$game/" window quit
    no_display "shooter ($driver driver)" env SDL_VIDEODRIVER=$driver "$shooter/bonusgame"
  fi
  grep -qi 'window' "$game/k3.log" 2>/dev/null || fail "game ($driver driver): no k3.log entry about the window"
done
no_display "launcher (xcb)" env QT_QPA_PLATFORM=xcb "$launcher/k3"
no_display "launcher (default platform)" env -u QT_QPA_PLATFORM "$launcher/k3"

[ "$failures" = 0 ] && echo "desktop processes ok"
exit $((failures > 0))

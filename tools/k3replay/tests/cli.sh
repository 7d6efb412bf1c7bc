#!/usr/bin/env bash
# k3replay on the replay a whole game through the real program leaves beside its records:
# it agrees (status 0, JSON on one line); an edited claim disagrees (1); a bad command
# line is a usage error (2); damaged and foreign files are refused with a message (3);
# a replay of other rules is refused by the runner (4).
#   cli.sh ROZOV_HEADLESS K3REPLAY PROGRAM_DIR WHOLE_GAME_SCRIPT
set -u
headless="$1"; tool="$2"; program_dir="$3"; script="$4"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

mkdir -p "$work/program"
cp -r "$program_dir/DATA" "$work/program/DATA"
rm -rf "$work/program/DATA/SAVE"; mkdir -p "$work/program/DATA/SAVE"
K3_REGISTRY="$work/registry" SDL_AUDIODRIVER=dummy "$headless" --program-dir "$work/program" \
  --seed 11 --ticks 5900 --script "$script" -- DAVLO "$work/program" quit > /dev/null
replays=("$work"/program/DATA/SAVE/replays/*.k3r)
[ "${#replays[@]}" -eq 1 ] && [ -f "${replays[0]}" ] || { echo "FAIL: no kept replay"; exit 1; }
replay="${replays[0]}"

# Writes a copy of the replay with bytes changed at offsets, the check value made good
# again unless "raw" is given: patch OUT RAW|SEAL OFFSET:HEXBYTES...
patch() {
  python3 - "$replay" "$@" << 'PY'
import sys, zlib
src, out, mode, *changes = sys.argv[1:]
b = bytearray(open(src, "rb").read())
for change in changes:
    at, hexbytes = change.split(":")
    data = bytes.fromhex(hexbytes)
    b[int(at):int(at) + len(data)] = data
if mode == "SEAL":
    b[12:16] = (zlib.crc32(bytes(b[16:])) & 0xFFFFFFFF).to_bytes(4, "little")
open(out, "wb").write(b)
PY
}

expect() {  # expect STATUS STDOUT_PATTERN STDERR_PATTERN -- ARGS...
  local want="$1" out_pattern="$2" err_pattern="$3"; shift 4
  local out err rc
  out=$("$tool" "$@" 2> "$work/err"); rc=$?; err=$(cat "$work/err")
  [ "$rc" -eq "$want" ] || fail "k3replay $* gave status $rc (wanted $want): $out $err"
  [ -z "$out_pattern" ] || grep -qE "$out_pattern" <<< "$out" || fail "k3replay $*: stdout $out"
  [ -z "$err_pattern" ] || grep -qE "$err_pattern" <<< "$err" || fail "k3replay $*: stderr $err"
}

score=$(python3 -c 'import sys,struct; print(struct.unpack_from("<i", open(sys.argv[1],"rb").read(), 36)[0])' "$replay")
expect 0 "\"agrees\":true.*\"score\":$score" "" -- "$replay"
[ "$("$tool" "$replay" | wc -l)" -eq 1 ] || fail "more than one line of JSON"

patch "$work/edited.k3r" SEAL 36:ffff0000
expect 1 '"agrees":false' "" -- "$work/edited.k3r"
expect 2 "" "usage: k3replay" --
expect 2 "" "usage: k3replay" -- "$replay" "$replay"
expect 2 "" "unknown option" -- --frobnicate
expect 0 "usage: k3replay" "" -- --help
patch "$work/damaged.k3r" RAW 60:ff
expect 3 "^$" "damaged.k3r: refused: damaged replay" -- "$work/damaged.k3r"
patch "$work/foreign.k3r" SEAL 1:4b334830
expect 3 "^$" "refused: not a replay" -- "$work/foreign.k3r"
expect 3 "^$" "refused: cannot be read" -- "$work/missing.k3r"
patch "$work/rules.k3r" SEAL 28:63000000
expect 4 '"refusal":"recorded by rules version 99' "" -- "$work/rules.k3r"
[ $status -eq 0 ] && echo "k3replay checks ok"
exit $status

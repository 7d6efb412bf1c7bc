#!/usr/bin/env bash
# A packed program runs with its words unchanged, knows its real folder and keeps its
# exit code; a damaged packed file says so instead of running anything; the shipped k3e
# is packed and runs.
set -u
pack=$1 stub=$2 probe=$3 shipped=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/a b"
"$pack" "$stub" "$probe" "$work/a b/packed" >/dev/null || fail "packing failed"
out=$("$work/a b/packed" "two words" '|' '$HOME')
code=$?
[ $code -eq 7 ] || fail "exit code $code, expected 7"
expected=$(printf 'word two words\nword |\nword $HOME\ndir %s' "$work/a b")
[ "$out" = "$expected" ] || fail "unexpected output: $out"

# Cut the end of the file: the trailer is gone.
cp "$work/a b/packed" "$work/cut" && truncate -s -10 "$work/cut"
msg=$("$work/cut" 2>&1); code=$?
[ $code -eq 1 ] || fail "a cut file gave exit code $code"
case "$msg" in *damaged*) ;; *) fail "a cut file gave: $msg" ;; esac

# Flip bytes inside the packed image: the check of the compressed stream catches it.
cp "$work/a b/packed" "$work/flipped"
size=$(stat -c %s "$work/flipped")
printf '\xff\xff\xff\xff' | dd of="$work/flipped" bs=1 seek=$((size - 200)) conv=notrunc status=none
msg=$("$work/flipped" 2>&1); code=$?
[ $code -eq 1 ] || fail "a damaged image gave exit code $code"
case "$msg" in *damaged*) ;; *) fail "a damaged image gave: $msg" ;; esac

# The shipped k3e is packed (smaller than the image) and starts: without the launcher's
# marker word it refuses and ends.
[ -x "$shipped" ] || fail "no packed k3e at $shipped"
tail -c 24 "$shipped" | head -c 8 | grep -q K3PACK01 || fail "k3e is not packed"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s KILL 20 "$shipped" >/dev/null 2>&1
code=$?
[ $code -ne 137 ] || fail "k3e without its marker word did not end"
echo "packed programs ok"

#!/usr/bin/env bash
# Records the scripted whole game: a frame every STEP ticks as PNG, the output log (cues,
# message boxes, the end) and the final state, into OUT_DIR.
#   record.sh ROZOV_HEADLESS PROGRAM_DIR OUT_DIR [STEP]
# The registry store lives inside OUT_DIR, so a run touches nothing outside it. The
# program folder's DATA/SAVE is copied first, so every run starts from the same files.
set -euo pipefail
tool="$1"; program_dir="$2"; out="$3"; step="${4:-8}"
here="$(cd "$(dirname "$0")" && pwd)"
ticks=5900
rm -rf "$out"; mkdir -p "$out/frames" "$out/program"
# A private copy of the program folder: the game writes its records on close.
cp -r "$program_dir/DATA" "$out/program/DATA"
rm -rf "$out/program/DATA/SAVE"; mkdir -p "$out/program/DATA/SAVE"
dumps=()
for ((t = step; t <= ticks; t += step)); do
  dumps+=(--dump "$t:$out/frames/$(printf '%05d' "$t").png")
done
K3_REGISTRY="$out/registry" SDL_AUDIODRIVER=dummy "$tool" --program-dir "$out/program" \
  --seed 11 --ticks "$ticks" --script "$here/whole_game.script" --state "$out/state.json" \
  "${dumps[@]}" -- DAVLO "$out/program" quit > "$out/log.txt"

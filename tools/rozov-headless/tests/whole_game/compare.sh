#!/usr/bin/env bash
# Compares two recordings of record.sh byte for byte: every frame, the output log and the
# final state. Prints the number of frames compared and each file that differs; exit 1
# when anything differs or a side lacks a file.
#   compare.sh BEFORE_DIR AFTER_DIR
set -uo pipefail
a="$1"; b="$2"; frames=0; differ=0
for f in "$a"/frames/*.png; do
  n="$(basename "$f")"; frames=$((frames + 1))
  if ! cmp -s "$f" "$b/frames/$n"; then echo "differs: frames/$n"; differ=$((differ + 1)); fi
done
extra="$(comm -13 <(ls "$a/frames") <(ls "$b/frames") | wc -l)"
[ "$extra" -eq 0 ] || { echo "only after: $extra frames"; differ=$((differ + extra)); }
for n in log.txt state.json; do
  cmp -s "$a/$n" "$b/$n" || { echo "differs: $n"; differ=$((differ + 1)); }
done
echo "frames compared: $frames; logs compared: $(grep -c . "$a/log.txt") lines; differing files: $differ"
[ "$differ" -eq 0 ]

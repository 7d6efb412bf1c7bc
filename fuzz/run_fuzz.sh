#!/usr/bin/env bash
# Configures the fuzz targets with clang into BUILD_DIR, builds them and runs each for
# SECONDS on its corpus. Every target must have a seed corpus in fuzz/corpus/<name>
# (kept in the repository); a target without one fails.
#   fuzz/run_fuzz.sh BUILD_DIR SECONDS [TARGET...]
# Environment:
#   K3_FUZZ_CORPUS=DIR   keep each target's working corpus in DIR/<name> across runs, so
#                        that the corpus grows from run to run (seeded from fuzz/corpus);
#                        without it a fresh copy of the seeds is used and dropped.
#   K3_FUZZ_MERGE=1      after each run, add to fuzz/corpus/<name> the inputs of the
#                        working corpus that reach code the seeds do not (libFuzzer's
#                        -merge=1), ready to be committed.
#   K3_JOBS=N            build jobs (default 2).
# Exit status: 0 all ran clean, 1 a target found something, has no seeds or did not
# build, 77 clang is not installed (the caller skips).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?build folder}"
seconds="${2:?seconds per target}"
shift 2
if ! command -v clang++ >/dev/null 2>&1 || ! command -v clang >/dev/null 2>&1; then
  echo "clang is not installed: fuzz targets skipped"
  exit 77
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build.configure.log" 2>&1 || {
  cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j "${K3_JOBS:-2}" || exit 1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$build"/fuzz_*; do
    [ -x "$t" ] && [ -f "$t" ] && targets+=("$(basename "$t" | sed 's/^fuzz_//')")
  done
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for name in "${targets[@]}"; do
  seeds="$here/corpus/$name"
  if [ ! -d "$seeds" ] || [ -z "$(ls -A "$seeds")" ]; then
    echo "fuzz $name: FAILED: no seed corpus in fuzz/corpus/$name"
    status=1
    continue
  fi
  if [ -n "${K3_FUZZ_CORPUS:-}" ]; then
    corpus="$K3_FUZZ_CORPUS/$name"
  else
    corpus="$work/$name"
  fi
  mkdir -p "$corpus"
  cp -rn "$seeds/." "$corpus/"
  before="$(find "$corpus" -type f | wc -l)"
  # Inputs are bounded (64 KiB: the largest record is 33,772 bytes), memory too.
  if "$build/fuzz_$name" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1536 \
       -timeout=10 -print_final_stats=0 -artifact_prefix="$work/$name-" "$corpus" \
       >"$work/$name.log" 2>&1; then
    after="$(find "$corpus" -type f | wc -l)"
    echo "fuzz $name: ok (corpus $before -> $after inputs)"
  else
    echo "fuzz $name: FAILED"
    tail -n 40 "$work/$name.log"
    for a in "$work/$name"-*; do [ -f "$a" ] && echo "input: $(od -An -tx1 "$a" | head -5)"; done
    status=1
    continue
  fi
  if [ "${K3_FUZZ_MERGE:-0}" = 1 ]; then
    seeds_before="$(ls -A "$seeds" | wc -l)"
    "$build/fuzz_$name" -merge=1 -max_len=65536 -rss_limit_mb=1536 -timeout=10 \
      "$seeds" "$corpus" >"$work/$name.merge.log" 2>&1 || {
      echo "fuzz $name: merge into fuzz/corpus/$name FAILED"; tail -n 20 "$work/$name.merge.log"; status=1; }
    echo "fuzz $name: seeds $seeds_before -> $(ls -A "$seeds" | wc -l) in fuzz/corpus/$name"
  fi
done
exit $status

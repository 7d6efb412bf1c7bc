#!/usr/bin/env bash
# Configures the fuzz targets with clang into BUILD_DIR, builds them and runs each for
# SECONDS on a copy of its corpus (fuzz/corpus/<name>, kept in the repository).
# Exit status: 0 all ran clean, 1 a target found something or did not build,
# 77 clang is not installed (the caller skips).
#   fuzz/run_fuzz.sh BUILD_DIR SECONDS [TARGET...]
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
  corpus="$work/$name"
  mkdir -p "$corpus"
  [ -d "$here/corpus/$name" ] && cp -r "$here/corpus/$name/." "$corpus/"
  # Inputs are bounded (64 KiB: the largest record is 33,772 bytes), memory too.
  if "$build/fuzz_$name" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1536 \
       -timeout=10 -print_final_stats=0 -artifact_prefix="$work/$name-" "$corpus" \
       >"$work/$name.log" 2>&1; then
    echo "fuzz $name: ok ($(grep -c . "$work/$name.log") log lines)"
  else
    echo "fuzz $name: FAILED"
    tail -n 40 "$work/$name.log"
    for a in "$work/$name"-*; do [ -f "$a" ] && echo "input: $(od -An -tx1 "$a" | head -5)"; done
    status=1
  fi
done
exit $status

#!/usr/bin/env bash
# Runs every fuzz target (or the named ones) for SECONDS each, longer than the test
# suite does, on a corpus that grows from run to run:
#   scripts/fuzz.sh [--merge] [SECONDS per target, default 300] [TARGET...]
#   scripts/fuzz.sh 3600          # an hour per target, one command
# The working corpora live in build/fuzz-corpus/<target> (seeded from fuzz/corpus/);
# each run goes on from what the runs before found. With --merge the inputs that reach
# new code are added to the seed corpus in fuzz/corpus/ for committing. Targets are
# built with clang into build/fuzz-clang; findings are printed with the input that
# caused them. See fuzz/CMakeLists.txt for adding a target.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" = "--merge" ]; then
  export K3_FUZZ_MERGE=1
  shift
fi
seconds="${1:-300}"
shift || true
export K3_FUZZ_CORPUS="${K3_FUZZ_CORPUS:-$root/build/fuzz-corpus}"
mkdir -p "$K3_FUZZ_CORPUS"
exec "$root/fuzz/run_fuzz.sh" "$root/build/fuzz-clang" "$seconds" "$@"

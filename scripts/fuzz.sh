#!/usr/bin/env bash
# Runs every fuzz target (or the named ones) longer than the test suite does:
#   scripts/fuzz.sh [SECONDS per target, default 300] [TARGET...]
# Targets are built with clang into build/fuzz-clang; findings are printed with the
# input that caused them. See fuzz/CMakeLists.txt for adding a target.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
shift || true
exec "$root/fuzz/run_fuzz.sh" "$root/build/fuzz-clang" "$seconds" "$@"

#!/usr/bin/env bash
# Configures and builds the whole suite into build/ (the portable folder is build/dist/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${K3_JOBS:-$(nproc)}"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j "$jobs"

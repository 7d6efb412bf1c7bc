#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/scripts/deps.sh"
k3_install_missing_packages
"$root/scripts/build.sh"
jobs="${K3_JOBS:-$(nproc)}"
# No display and no sound card are needed: tests use the null back end, the dummy
# SDL drivers, Qt's offscreen platform or an Xvfb they start themselves.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs" --timeout 900

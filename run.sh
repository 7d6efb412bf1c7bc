#!/usr/bin/env bash
# Builds everything, generates the data and starts the launcher.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/scripts/deps.sh"
k3_install_missing_packages
"$root/scripts/build.sh"
dist="$root/build/dist"
if [ -x "$dist/k3" ]; then
  exec "$dist/k3" "$@"
elif [ -x "$dist/rozov" ]; then
  exec "$dist/rozov" DAVLO "$dist" "$@"
else
  echo "Built into $dist; no program to start yet." >&2
fi

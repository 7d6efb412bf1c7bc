#!/usr/bin/env bash
# Desktop benchmark of rozov, k3e and bonusgame against a peer desktop game.
#
#   bench/desktop.sh DIST [LABEL=DIST2 ...]      (ROUNDS=3 by default)
#
# ONLY=TEXT runs only the scenarios whose name contains TEXT (the peers always run);
# SETTLE and WINDOW (seconds, 5 and 20 by default) shorten a quick comparison.
#
# Starts its own Xvfb (1920 x 1080, 24 bits), copies each DIST (a build/dist folder)
# aside so the games write nothing into it, and for rozov (main menu, then a game
# waiting for a click, and that game full screen), k3e (menu and game), the bonus
# game's menu, gnome-tetravex as the reference and sgt-puzzles' untangle as a
# second peer reports: exec-to-final-map time and number of maps, exec to the first
# picture and to the still first screen (sampled rows of the window), CPU of one core
# and wake-ups per second (context switches of every thread) over 20 s after a 5 s
# settle, and resident memory 10 s after exec. Rounds alternate all programs; medians and ratios to the
# reference are printed. Sound goes to SDL's dummy driver (no sound card needed).
#
# What only the benchmark needs is installed here, not by the project's deps.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -ge 1 ] || { echo "usage: $0 DIST [LABEL=DIST ...]" >&2; exit 2; }

need=()
for pkg in xvfb python3-xlib gnome-tetravex sgt-puzzles xfonts-base; do
    dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "${need[@]}"
fi

scratch="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# A free display number.
num=91
while [ -e "/tmp/.X11-unix/X$num" ] || [ -e "/tmp/.X$num-lock" ]; do num=$((num + 1)); done
Xvfb ":$num" -screen 0 1920x1080x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$num" ] && break; sleep 0.05; done

args=()
i=0
for item in "$@"; do
    label="${item%%=*}"; path="${item#*=}"
    if [ "$label" = "$item" ]; then label="$(basename "$(cd "$path" && pwd)")"; [ $i -gt 0 ] && label="$label$i"; fi
    [ -x "$path/rozov" ] || { echo "$path: no rozov program (a build/dist folder is expected)" >&2; exit 2; }
    mkdir -p "$scratch/$i"
    cp -r "$path/." "$scratch/$i/"
    args+=("$label=$scratch/$i")
    i=$((i + 1))
done

export DISPLAY=":$num" SDL_AUDIODRIVER=dummy GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
/usr/bin/python3 "$here/desktop_bench.py" --display ":$num" --rounds "${ROUNDS:-3}" \
    --settle "${SETTLE:-5}" --window "${WINDOW:-20}" \
    --peer /usr/games/sgt-untangle ${ONLY:+--only "$ONLY"} "${args[@]}"

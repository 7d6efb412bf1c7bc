#!/usr/bin/env bash
# Under Xvfb, each real program's window carries the class its menu entry names
# (WM_CLASS = StartupWMClass = the entry's id), a title that is the entry's name (or the
# suite's name the entry's name begins with), and the entry's icon as _NET_WM_ICON, with
# the pixels of the generated 64 x 64 icon: the launcher k3, the game rozov in a window,
# the packed game k3e and the shooter. Each runs in a hard-linked copy of the portable
# folder (so nothing lands in build/dist) and is killed once its window is checked.
#   window_identity.sh DIST-FOLDER SOURCE-ROOT
set -euo pipefail
dist="$1"
src="$2"
for tool in Xvfb xprop xwininfo convert python3; do
    command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
# Beside the portable folder, so that it can be hard-linked.
work="$(mktemp -d -p "$(dirname "$dist")" window-test.XXXXXX)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2> /dev/null || true; done
    wait 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_VIDEO_X11_WMCLASS SDL_VIDEO_WAYLAND_WMCLASS
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy HOME="$work/home" K3_REGISTRY="$work/registry"
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

cp -al "$dist" "$work/dist"
rm -rf "$work/dist/DATA/SAVE"/* "$work/dist/bonusgame/high.dat" "$work/dist/bonusgame/log.txt"

# The generated icons as straight RGBA bytes.
icons="$(dirname "$dist")/icons/hicolor/64x64/apps"

# window_of CLASS: the id of a mapped top-level window whose WM_CLASS class is CLASS.
window_of() {
    local id
    for id in $(xwininfo -root -children 2> /dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        xprop -id "$id" WM_CLASS 2> /dev/null | grep -q "= \".*\", \"$1\"$" || continue
        xwininfo -id "$id" 2> /dev/null | grep -q 'Map State: IsViewable' || continue
        echo "$id"
        return 0
    done
    return 1
}

check() {  # check WHAT CLASS ICON-NAME TITLE PROGRAM WORD...
    local what="$1" class="$2" icon="$3" title="$4"
    shift 4
    "$@" > "$work/$what.out" 2>&1 &
    local pid=$!
    pids+=("$pid")
    local id=""
    for _ in $(seq 300); do
        id="$(window_of "$class")" && break
        kill -0 "$pid" 2> /dev/null || fail "$what ended before its window showed: $(cat "$work/$what.out")"
        sleep 0.1
    done
    [ -n "$id" ] || fail "$what: no window of class $class: $(xwininfo -root -children)"
    # WM_CLASS: the instance and the class; the class is what StartupWMClass names.
    local wm_class
    wm_class="$(xprop -id "$id" WM_CLASS)"
    grep -q "^StartupWMClass=$class\$" "$src/packaging/$class.desktop" ||
        fail "$what: the menu entry $class.desktop does not name the class"
    # The title bar and task bar: the name the menu shows.
    local name
    name="$(sed -n 's/^Name=//p' "$src/packaging/$class.desktop")"
    case "$name" in "$title"*) ;; *) fail "$what: the title '$title' does not begin the entry's name '$name'" ;; esac
    local shown
    shown="$(xprop -id "$id" _NET_WM_NAME WM_NAME)"
    grep -qxF "_NET_WM_NAME(UTF8_STRING) = \"$title\"" <<< "$shown" ||
        grep -qxF "WM_NAME(STRING) = \"$title\"" <<< "$shown" ||
        fail "$what: the window is not titled '$title': $shown"
    # The icon: 64 x 64 ARGB words equal to the generated PNG.
    xprop -id "$id" -notype 32c _NET_WM_ICON > "$work/$what.icon"
    grep -q "_NET_WM_ICON = 64, 64," "$work/$what.icon" ||
        fail "$what: no 64 x 64 window icon: $(head -c 200 "$work/$what.icon")"
    convert "$icons/$icon.png" -depth 8 rgba:"$work/$what.rgba"
    python3 - "$work/$what.icon" "$work/$what.rgba" << 'PY' || fail "$what: the window icon is not $icon"
import sys
words = [int(w) for w in open(sys.argv[1]).read().split("=", 1)[1].replace(",", " ").split()]
size = words[0] * words[1]
argb = words[2:2 + size]
rgba = open(sys.argv[2], "rb").read()
assert len(argb) == size == len(rgba) // 4, (len(argb), size, len(rgba))
for i, word in enumerate(argb):
    a, r, g, b = word >> 24 & 255, word >> 16 & 255, word >> 8 & 255, word & 255
    R, G, B, A = rgba[4 * i:4 * i + 4]
    assert abs(a - A) <= 1, (i, a, A)
    if A > 0:
        assert max(abs(r - R), abs(g - G), abs(b - B)) <= 1, (i, (r, g, b), (R, G, B))
PY
    echo "$what: window $id $wm_class, title '$title', icon $icon"
    kill -KILL "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    # Gone before the next program shows its window of the same class.
    for _ in $(seq 50); do window_of "$class" > /dev/null || return 0; sleep 0.1; done
    fail "$what: the window stayed after the program ended"
}

check launcher example.davlo.korvane3 example.davlo.korvane3 "Korvane 3" "$work/dist/k3"
check game example.davlo.korvane3.game example.davlo.korvane3 "Korvane 3" \
    "$work/dist/rozov" DAVLO "$work/dist/" window quit
check packed-game example.davlo.korvane3.game example.davlo.korvane3 "Korvane 3" \
    "$work/dist/k3e" DAVLO "$work/dist/" window quit
check shooter example.davlo.korvane3.bonusgame example.davlo.korvane3.bonusgame \
    "Korvane 3 Bonus Game" "$work/dist/bonusgame/bonusgame"
echo "window classes, titles and icons ok"

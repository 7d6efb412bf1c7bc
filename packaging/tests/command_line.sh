#!/usr/bin/env bash
# The real programs on odd command lines, without any display: --help and --version
# print to standard output and end with status 0 before any window could open (no
# display is reachable, so an attempt to open one would fail the run); the game started
# without the launcher's marker word says on standard error how it is started and shows
# its refusal in the player's language; the shooter refuses words it does not read.
#   command_line.sh DIST-FOLDER VERSION
set -euo pipefail
dist="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
# No display of any kind, and the real video drivers asked for.
run() {  # run PROGRAM WORD...: status, standard output and error into $work
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_DATA_HOME="$work/data" \
        XDG_CONFIG_HOME="$work/config" K3_REGISTRY="$work/registry" \
        timeout -s KILL 60 "$@" > "$work/out" 2> "$work/err" || status=$?
    echo "$status" > "$work/status"
}
expect() {  # expect WHAT STATUS: the last run ended with STATUS
    [ "$(cat "$work/status")" = "$2" ] ||
        fail "$1: status $(cat "$work/status"), not $2; stderr: $(head -c 400 "$work/err")"
}

programs=("$dist/rozov" "$dist/k3e" "$dist/bonusgame/bonusgame" "$dist/k3")
for program in "${programs[@]}"; do
    name="$(basename "$program")"
    [ -x "$program" ] || fail "$program is not built"
    for help in --help -h; do
        run "$program" "$help"
        expect "$name $help" 0
        grep -q "^Usage: $name" "$work/out" || fail "$name $help: no usage on stdout"
        grep -q "man $name" "$work/out" || fail "$name $help does not name its manual page"
        [ ! -s "$work/err" ] || fail "$name $help wrote to stderr: $(cat "$work/err")"
    done
    run "$program" --version
    expect "$name --version" 0
    [ "$(cat "$work/out")" = "$name (K3 suite) $version" ] ||
        fail "$name --version: $(cat "$work/out")"
    [ ! -s "$work/err" ] || fail "$name --version wrote to stderr: $(cat "$work/err")"
done

# The game without the launcher's marker word, in each language: the hint on stderr, then
# the refusal box (with no display it falls back to stderr as well), and no game.
while IFS='|' read -r language box; do
    for game in rozov k3e; do
        for words in "" "play" "davlo /opt/k3"; do
            # shellcheck disable=SC2086
            K3_LANGUAGE="$language" run "$dist/$game" $words
            expect "$game '$words' ($language)" 1
            grep -q "^$game: this is the game; start it with the launcher k3" "$work/err" ||
                fail "$game '$words': no start hint on stderr: $(cat "$work/err")"
            grep -qF "$box" "$work/err" || fail "$game '$words' ($language): no box '$box'"
            [ ! -s "$work/out" ] || fail "$game '$words' wrote to stdout"
        done
    done
done << 'CASES'
nl|Korvane 3: Gebruik 'k3' om het spel te starten.
en|Korvane 3: Use 'k3' to start the game.
CASES

run "$dist/bonusgame/bonusgame" --fullscreen
expect "bonusgame --fullscreen" 2
grep -q "bonusgame: reads no arguments, not '--fullscreen'" "$work/err" ||
    fail "bonusgame --fullscreen: $(cat "$work/err")"
echo "command lines ok"

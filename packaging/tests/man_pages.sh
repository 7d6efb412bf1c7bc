#!/usr/bin/env bash
# Every manual page renders without warnings and has the sections a reader looks for:
# the games' pages OPTIONS, KEYS, ENVIRONMENT, FILES and BUGS, the tools' pages BUGS.
# rozov(6) names every environment variable the programs read and every key of the
# README's key table with the README's wording for F7.
#   man_pages.sh SOURCE-ROOT
set -euo pipefail
src="$1"
command -v man > /dev/null || { echo "skipped: man is not installed"; exit 77; }
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
render() {  # the page as a reader sees it, in plain text
    MANWIDTH=200 LC_ALL=C.UTF-8 man --warnings -l "$1" 2> "$work/warnings" | col -b
}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

pages=("$src"/man/*.[16])
for page in "${pages[@]}"; do
    name="$(basename "$page")"
    text="$(render "$page")"
    [ ! -s "$work/warnings" ] || fail "$name: $(cat "$work/warnings")"
    sections=(NAME SYNOPSIS DESCRIPTION BUGS "SEE ALSO")
    case "$name" in
        *.6) sections+=(OPTIONS KEYS ENVIRONMENT FILES) ;;
    esac
    for section in "${sections[@]}"; do
        grep -q "^$section\$" <<< "$text" || fail "$name has no $section section"
    done
    grep -q "https://www.davlo.example/" <<< "$text" || fail "$name: BUGS names no address"
done
# Every installed program has its page.
for program in k3 rozov k3e bonusgame k3sim k3records rozov-headless bonusgame-headless k3pack \
    k3exchange k3central; do
    ls "$src/man/$program".[16] > /dev/null 2>&1 || fail "no manual page for $program"
done

# rozov(6): the environment and the keys.
rozov="$(render "$src/man/rozov.6")"
section() {  # section TEXT NAME: the lines of one section
    awk -v name="$2" '/^[A-Z][A-Z ]*$/ { inside = ($0 == name); next } inside' <<< "$1"
}
environment="$(section "$rozov" ENVIRONMENT)"
for variable in K3_LANGUAGE K3_SCALING K3_RENDERER K3_REGISTRY XDG_DATA_HOME XDG_CONFIG_HOME; do
    grep -q "^ *$variable\$" <<< "$environment" || fail "rozov(6) ENVIRONMENT lacks $variable"
done
grep -q "K3_EXCHANGE_SERVER" <<< "$(section "$(render "$src/man/k3.6")" ENVIRONMENT)" ||
    fail "k3(6) ENVIRONMENT lacks K3_EXCHANGE_SERVER"
keys="$(section "$rozov" KEYS | tr -s ' ')"
# The README's key table: | key | what it does |
table="$(sed -n '/^| Key | What it does |$/,/^$/p' "$src/README.md" | tail -n +3)"
[ -n "$table" ] || fail "the README has no key table"
while IFS='|' read -r _ key what _; do
    key="$(echo "$key" | sed 's/^ *//; s/ *$//')"
    what="$(echo "$what" | sed 's/^ *//; s/ *$//')"
    [ -n "$key" ] || continue
    # Each key of the row ("Tab, Shift+Tab, arrow keys", "F7 / F8") is on the page.
    for one in $(echo "$key" | sed 's/ or /,/g; s| / |,|g; s/, */,/g' | tr ' ' '_' | tr ',' ' '); do
        one="${one//_/ }"
        grep -qiF "$one" <<< "$keys" || fail "rozov(6) KEYS lacks '$one' (README: $key)"
    done
    case "$key" in
        "F7 / F8") grep -qF "$(echo "$what" | sed 's/^music: //')" <<< "$keys" ||
            fail "rozov(6) words F7 otherwise than the README: $what" ;;
    esac
done <<< "$table"
echo "manual pages ok: ${#pages[@]} pages"

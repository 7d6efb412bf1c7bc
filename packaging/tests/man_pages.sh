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
    render "$page" > "$work/$name.txt"
    [ ! -s "$work/warnings" ] || fail "$name: $(cat "$work/warnings")"
done
# Every installed program has its page.
for program in k3 rozov k3e bonusgame k3sim k3records rozov-headless bonusgame-headless k3pack k3replay \
    k3exchange k3central; do
    ls "$src/man/$program".[16] > /dev/null 2>&1 || fail "no manual page for $program"
done

# One reading of all rendered pages: the sections; rozov(6) with the environment and every
# key of the README's key table (F7 in the README's words); k3(6) with the server.
python3 - "$work" "$src/README.md" << 'PY' || fail "see above"
import glob, os, re, sys
work, readme = sys.argv[1], sys.argv[2]

def sections(text):
    found, name = {}, None
    for line in text.splitlines():
        if re.fullmatch(r"[A-Z][A-Z ]*", line):
            name = line
            found[name] = []
        elif name:
            found[name].append(line)
    return {k: "\n".join(v) for k, v in found.items()}

faults = []
pages = {}
for path in sorted(glob.glob(os.path.join(work, "*.[16].txt"))):
    name = os.path.basename(path)[:-4]
    pages[name] = sections(open(path, encoding="utf-8").read())
    wanted = ["NAME", "SYNOPSIS", "DESCRIPTION", "BUGS", "SEE ALSO"]
    if name.endswith(".6"):
        wanted += ["OPTIONS", "KEYS", "ENVIRONMENT", "FILES"]
    faults += [f"{name} has no {s} section" for s in wanted if s not in pages[name]]
    if "https://www.davlo.example/" not in pages[name].get("BUGS", ""):
        faults.append(f"{name}: BUGS names no address")

rozov = pages["rozov.6"]
for variable in ["K3_LANGUAGE", "K3_SCALING", "K3_RENDERER", "K3_REGISTRY", "XDG_DATA_HOME",
                 "XDG_CONFIG_HOME"]:
    if not re.search(rf"^ *{variable}$", rozov.get("ENVIRONMENT", ""), re.M):
        faults.append(f"rozov(6) ENVIRONMENT lacks {variable}")
if "K3_EXCHANGE_SERVER" not in pages["k3.6"].get("ENVIRONMENT", ""):
    faults.append("k3(6) ENVIRONMENT lacks K3_EXCHANGE_SERVER")

keys = re.sub(r"\s+", " ", rozov.get("KEYS", "")).lower()
lines = open(readme, encoding="utf-8").read().split("| Key | What it does |", 1)
rows = [] if len(lines) < 2 else [l for l in lines[1].split("\n\n", 1)[0].splitlines()[2:]]
if not rows:
    faults.append("the README has no key table")
for row in rows:
    cells = [c.strip() for c in row.strip("|").split("|")]
    key, what = cells[0], cells[1]
    # Each key of the row ("Tab, Shift+Tab, arrow keys", "F7 / F8") is on the page.
    for one in re.split(r", | or | / ", key):
        if one.lower() not in keys:
            faults.append(f"rozov(6) KEYS lacks '{one}' (README: {key})")
    if key == "F7 / F8" and what.removeprefix("music: ").lower() not in keys:
        faults.append(f"rozov(6) words F7 otherwise than the README: {what}")
for fault in faults:
    print("FAILED:", fault, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
echo "manual pages ok: ${#pages[@]} pages"

#!/usr/bin/env bash
# The menu entries pass desktop-file-validate, the AppStream data passes
# appstreamcli validate, and every screenshot it names is shipped in docs/screenshots/.
set -euo pipefail
src="$1"
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
for entry in "$src"/packaging/*.desktop; do
    out="$(desktop-file-validate "$entry" 2>&1)" || { echo "$out"; exit 1; }
    [ -z "$out" ] || { echo "$entry: $out"; exit 1; }
done
metainfo="$src/packaging/example.davlo.korvane3.metainfo.xml"
appstreamcli validate --no-net "$metainfo"
shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|</image>||; s|.*/||')
[ -n "$shots" ] || { echo "no screenshots named"; exit 1; }
for shot in $shots; do
    file="$src/docs/screenshots/$shot"
    [ -f "$file" ] || { echo "screenshot $shot is not in docs/screenshots/"; exit 1; }
    head -c 8 "$file" | cmp -s - <(printf '\x89PNG\r\n\x1a\n') || { echo "$shot is no PNG"; exit 1; }
done
# Every launchable names a shipped menu entry.
for id in $(grep -o '<launchable type="desktop-id">[^<]*' "$metainfo" | sed 's|.*>||'); do
    [ -f "$src/packaging/$id" ] || { echo "launchable $id is not in packaging/"; exit 1; }
done
echo "validators ok"

#!/usr/bin/env bash
# The menu entries pass desktop-file-validate, the AppStream data passes
# appstreamcli validate --pedantic, and every screenshot it names is shipped in
# docs/screenshots/. Each menu entry speaks Dutch and names its window class, and the
# suite's version agrees wherever it is written.
#   validate.sh SOURCE-ROOT PROJECT-VERSION
set -euo pipefail
src="$1"
version="$2"
for tool in desktop-file-validate appstreamcli dpkg-parsechangelog; do
    command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
key() {  # key FILE NAME: the value of NAME= in a desktop entry
    sed -n "s/^$2=//p" "$1"
}

# --- Menu entries ---------------------------------------------------------------------
for entry in "$src"/packaging/*.desktop; do
    out="$(desktop-file-validate "$entry" 2>&1)" || fail "$out"
    [ -z "$out" ] || fail "$entry: $out"
    id="$(basename "$entry" .desktop)"
    # The window class is the entry's id: docks match a window to its entry by it.
    [ "$(key "$entry" StartupWMClass)" = "$id" ] || fail "$id: StartupWMClass is not $id"
    for name in 'Name\[nl\]' 'GenericName\[nl\]' 'Comment\[nl\]' 'Keywords\[nl\]'; do
        [ -n "$(key "$entry" "$name")" ] || fail "$id has no ${name//\\/}"
    done
    [ "$(key "$entry" 'Comment\[nl\]')" != "$(key "$entry" Comment)" ] ||
        fail "$id: the Dutch comment is the English one"
done
# The classes the programs set on their windows are those of the entries.
for id in $(sed -n 's/^inline constexpr char k[A-Za-z]*Id\[\] = "\(.*\)";/\1/p' \
    "$src/shared/app_identity.h"); do
    [ -f "$src/packaging/$id.desktop" ] || fail "window class $id has no menu entry"
done
grep -q '^Name=Sidescroller$' "$src"/packaging/*.desktop && fail "the shooter's entry is still Sidescroller"

# --- AppStream data -------------------------------------------------------------------
metainfo="$src/packaging/example.davlo.korvane3.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "no project licence"
grep -q '<url type="bugtracker">' "$metainfo" || fail "no bug tracker address"
for element in name summary p li caption; do
    grep -q "<$element xml:lang=\"nl\">" "$metainfo" || fail "no Dutch <$element>"
done
shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|</image>||; s|.*/||')
[ -n "$shots" ] || fail "no screenshots named"
for shot in $shots; do
    file="$src/docs/screenshots/$shot"
    [ -f "$file" ] || fail "screenshot $shot is not in docs/screenshots/"
    head -c 8 "$file" | cmp -s - <(printf '\x89PNG\r\n\x1a\n') || fail "$shot is no PNG"
done
# Every launchable names a shipped menu entry.
for id in $(grep -o '<launchable type="desktop-id">[^<]*' "$metainfo" | sed 's|.*>||'); do
    [ -f "$src/packaging/$id" ] || fail "launchable $id is not in packaging/"
done

# --- One version everywhere -----------------------------------------------------------
changelog="$src/debian/changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
    fail "debian/changelog is at $(dpkg-parsechangelog -l "$changelog" -S Version), the project at $version"
newest="$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | sed 's/.*="//; s/"//')"
[ "$newest" = "$version" ] || fail "the newest AppStream release is $newest, the project $version"
for page in "$src"/man/*.[16]; do
    grep -q "^\.TH .* \"K3 suite $version\"" "$page" || fail "$(basename "$page") is not at $version"
done
# A new changelog entry has a date of its own, later than the one before.
dates="$(dpkg-parsechangelog -l "$changelog" --format rfc822 --count 2 | sed -n 's/^Timestamp: //p')"
if [ "$(echo "$dates" | wc -l)" -eq 2 ]; then
    [ "$(echo "$dates" | head -1)" -gt "$(echo "$dates" | tail -1)" ] ||
        fail "the newest debian/changelog entry is not dated after the one before"
fi
echo "validators ok"

#!/usr/bin/env bash
# Regenerates docs/screenshots/launcher-en-*.png, the launcher's windows in English as
# the window text test opens them on the shipped data:
#   launcher/tests/make_screenshots.sh [build folder]
# The test saves every window in both languages; the English ones are kept, except the
# yes/no form of the message dialog, which the launcher never shows with a real text.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen K3_SCREENSHOT_DIR="$work" \
    "$build/launcher/tests/window_texts_test" > "$work/log.txt" 2>&1 || {
    cat "$work/log.txt"
    exit 1
}
rm -f "$root"/docs/screenshots/launcher-en-*.png "$work/launcher-en-message-question.png"
cp "$work"/launcher-en-*.png "$root/docs/screenshots/"
ls "$root"/docs/screenshots/launcher-en-*.png

#!/usr/bin/env bash
# Keeps the layers apart: SDL headers only in platform/ (and the shooter's own
# platform glue in bonusgame/), Qt headers only in launcher/, and the rules, the
# records, the data location and the exchange library free of both (the exchange also
# of launcher/); the shared bottom library standard C++ that includes only itself, and
# the data generator nothing of the programs (only shared/ and its own folders).
set -u
root="${1:-.}"
cd "$root" || exit 2
status=0
sources() { git ls-files -- '*.h' '*.hpp' '*.cpp' '*.cc' 2>/dev/null || find . -name '*.[ch]*' ; }

sdl=$(sources | grep -v -E '^(platform|bonusgame)/' | xargs -r grep -l -E '#\s*include\s*[<"]SDL' 2>/dev/null)
if [ -n "$sdl" ]; then
  echo "SDL included outside platform/:"; echo "$sdl"; status=1
fi
qt=$(sources | grep -v -E '^launcher/' | xargs -r grep -l -E '#\s*include\s*<Q[A-Za-z]+' 2>/dev/null)
if [ -n "$qt" ]; then
  echo "Qt included outside launcher/:"; echo "$qt"; status=1
fi
pure=$(sources | grep -E '^(game/rules|records|location)/' | xargs -r grep -l -E '#\s*include\s*[<"](platform/|game/shell/|SDL|Q[A-Z])' 2>/dev/null)
if [ -n "$pure" ]; then
  echo "rules or records depend on presentation or platform:"; echo "$pure"; status=1
fi
exchange=$(sources | grep -E '^(exchange|tools/k3exchange)/' | xargs -r grep -l -E '#\s*include\s*[<"](launcher/|platform/|game/|SDL|Q[A-Za-z]+)' 2>/dev/null)
if [ -n "$exchange" ]; then
  echo "the exchange library or k3exchange depends on Qt, SDL, the launcher or the game:"; echo "$exchange"; status=1
fi
shared=$(sources | grep -E '^shared/' | xargs -r grep -n -E '#\s*include\s*[<"]' 2>/dev/null |
  grep -v -E '#\s*include\s*("shared/|<gtest/)' | grep -E '#\s*include\s*("|<(SDL|Q[A-Za-z]+))')
if [ -n "$shared" ]; then
  echo "the shared library includes something outside itself, SDL or Qt:"; echo "$shared"; status=1
fi
generator=$(sources | grep -E '^assets/' | xargs -r grep -n -E '#\s*include\s*"' 2>/dev/null |
  grep -v -E '#\s*include\s*"(shared|assets)/')
if [ -n "$generator" ]; then
  echo "the data generator includes something other than shared/ and assets/:"; echo "$generator"; status=1
fi
# Inside game/: which folder may include which (besides itself, shared/, records/ and
# platform/ where the checks above allow). The rules know no other game folder but the
# sound cues they name, the sound none; the replay plays the rules; the shell draws for
# the screens; main wires all.
game_edges=(
  "game/rules:game/sound"
  "game/sound:"
  "game/layout:"
  "game/replay:game/rules"
  "game/shell:game/layout game/rules game/sound"
  "game/screens:game/layout game/replay game/rules game/shell game/sound"
  "game/main:game/layout game/replay game/rules game/screens game/shell game/sound"
)
for edge in "${game_edges[@]}"; do
  folder="${edge%%:*}"; allowed=" ${edge#*:} "
  while IFS=: read -r file _ included; do
    [ -n "$file" ] || continue
    target=$(printf '%s' "$included" | sed -E 's/.*#\s*include\s*"(game\/[a-z_]+)\/.*/\1/')
    [ "$target" = "$folder" ] && continue
    case "$allowed" in *" $target "*) continue ;; esac
    echo "$file includes $target, which $folder may not use"; status=1
  done < <(sources | grep -E "^$folder/" | grep -v -E '/(tests|bench)/' |
           xargs -r grep -n -E '#\s*include\s*"game/' 2>/dev/null)
done
[ $status -eq 0 ] && echo "layering ok"
exit $status

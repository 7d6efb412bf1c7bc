#!/usr/bin/env bash
# Plays every variant x difficulty x play mode to its end and checks the summary: the
# game must end (never by the move cap, never stuck), LIMIT games end by the time or
# the credits, CLASSIC games by the used-up stock or the credits, the others by the
# credits; the score is never negative and the credits end below zero exactly when
# the credits ended the game. Normal games lose credits by wrong clicks, or in
# MOEILIJK by a player too slow for the stone time; LIMIT games are played cleanly
# so that the clock ends them.
set -u
sim="$1"
status=0
n=0
for mode in NORMAL LIMIT; do
  for variant in CONSTRUCT CONTINUE CLEAR CLASSIC; do
    for difficulty in EENVOUDIG MIDDEL MOEILIJK; do
      n=$((n + 1))
      seed=$((n * 37 + 11))  # fixed, so that a failure can be replayed
      if [ "$mode" = LIMIT ]; then
        style=(--think 62)  # about one move a second
      elif [ "$difficulty" = MOEILIJK ]; then
        style=(--think 420)
      else
        style=(--blunder 10)
      fi
      args=(--seed "$seed" --variant "$variant" --difficulty "$difficulty" --mode "$mode"
            --moves 400000 "${style[@]}" --quiet)
      out=$("$sim" "${args[@]}")
      rc=$?
      line=$(printf '%s\n' "$out" | grep '^summary ' | tail -n 1)
      ended=$(sed -n 's/.* ended \([a-z]*\)$/\1/p' <<<"$line")
      credits=$(sed -n 's/.* credits \(-\{0,1\}[0-9]*\) .*/\1/p' <<<"$line")
      score=$(sed -n 's/.* score \(-\{0,1\}[0-9]*\) .*/\1/p' <<<"$line")
      case "$mode/$variant" in
        LIMIT/CLASSIC) allowed="stock" ;;
        LIMIT/*) allowed="time" ;;
        */CLASSIC) allowed="stock credits" ;;
        *) allowed="credits" ;;
      esac
      problem=""
      [ "$rc" -eq 0 ] || problem="exit code $rc"
      [[ " $allowed " == *" $ended "* ]] || problem="$problem; ended '$ended', expected one of: $allowed"
      [ -n "$score" ] && [ "$score" -ge 0 ] || problem="$problem; bad score '$score'"
      if [ "$ended" = credits ] && ! [ "${credits:-0}" -lt 0 ]; then
        problem="$problem; ended by credits with $credits credits"
      fi
      if [ "$ended" != credits ] && [ -n "$credits" ] && [ "$credits" -lt 0 ]; then
        problem="$problem; negative credits at a $ended end"
      fi
      if [ -n "$problem" ]; then
        echo "FAIL ${args[*]}: $problem"; echo "  $line"; status=1
      else
        echo "ok   $line"
      fi
    done
  done
done
exit $status

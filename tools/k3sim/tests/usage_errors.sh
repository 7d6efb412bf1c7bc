#!/usr/bin/env bash
# Odd command lines give a usage message on stderr and exit code 2; good ones run.
set -u
sim="$1"
status=0
expect_usage() {
  local err rc
  err=$("$sim" "$@" 2>&1 >/dev/null); rc=$?
  if [ "$rc" -ne 2 ] || ! grep -q '^usage: k3sim' <<<"$err"; then
    echo "FAIL: k3sim $* gave exit code $rc and: $err"; status=1
  fi
}
expect_usage --variant 5
expect_usage --variant construct
expect_usage --difficulty 0
expect_usage --mode 3
expect_usage --moves 0
expect_usage --moves 12x
expect_usage --seed -1
expect_usage --seed
expect_usage --blunder 101
expect_usage --frobnicate
expect_usage extra
out=$("$sim" --seed 3 --variant CLASSIC --difficulty 3 --mode 2 --moves 5); rc=$?
if [ "$rc" -ne 0 ] || [ "$(grep -c '^move ' <<<"$out")" -ne 5 ] ||
   ! grep -q '^summary variant CLASSIC difficulty MOEILIJK mode LIMIT seed 3 .* ended moves$' <<<"$out"; then
  echo "FAIL: a good command line gave exit code $rc and:"; echo "$out"; status=1
fi
[ $status -eq 0 ] && echo "usage checks ok"
exit $status

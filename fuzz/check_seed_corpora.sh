#!/usr/bin/env bash
# Every fuzz target (targets/fuzz_<name>.cpp) has a seed corpus: a non-empty folder
# corpus/<name>/ in the repository. Names the targets without one; exit 1 then.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
status=0
count=0
for source in "$here"/targets/fuzz_*.cpp; do
  name="$(basename "$source" .cpp)"
  name="${name#fuzz_}"
  count=$((count + 1))
  if [ ! -d "$here/corpus/$name" ] || [ -z "$(ls -A "$here/corpus/$name")" ]; then
    echo "fuzz target $name has no seed corpus in fuzz/corpus/$name"
    status=1
  fi
done
[ "$count" -gt 0 ] || { echo "no fuzz targets found"; exit 1; }
[ $status -eq 0 ] && echo "$count fuzz targets, each with seeds"
exit $status

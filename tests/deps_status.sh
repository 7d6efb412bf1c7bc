#!/usr/bin/env bash
# scripts/deps.sh asks apt only for the packages that are not installed: a package whose
# triggers are still pending is installed, one that is unpacked, half-configured, removed
# with its configuration left or unknown to dpkg is missing. A stand-in dpkg-query on
# PATH answers with the status of each case.
set -euo pipefail
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat > "$work/dpkg-query" << 'SH'
#!/usr/bin/env bash
# dpkg-query -W -f='${Status}' NAME: the status the case table gives NAME.
name="${!#}"
status="$(sed -n "s/^$name=//p" "$K3_TEST_STATUS")"
[ -n "$status" ] || { echo "dpkg-query: no packages found matching $name" >&2; exit 1; }
printf '%s' "$status"
SH
chmod +x "$work/dpkg-query"
# name=status  expected
cases="
installed=install ok installed|present
pending=install ok triggers-pending|present
awaited=install ok triggers-awaited|present
held=hold ok installed|present
unpacked=install ok unpacked|missing
halfconf=install ok half-configured|missing
halfinst=install reinstreq half-installed|missing
removed=deinstall ok config-files|missing
purged=unknown ok not-installed|missing
unknown=|missing
"
: > "$work/status"
names=()
expected_missing=()
while IFS='|' read -r entry expect; do
    [ -n "$entry" ] || continue
    name="${entry%%=*}"
    status="${entry#*=}"
    [ -z "$status" ] || echo "$name=$status" >> "$work/status"
    names+=("$name")
    [ "$expect" = missing ] && expected_missing+=("$name")
done <<< "$cases"
actual="$(PATH="$work:$PATH" K3_TEST_STATUS="$work/status" bash -c '
    source "$1/scripts/deps.sh"
    K3_PACKAGES=("${@:2}")
    k3_missing_packages' _ "$root" "${names[@]}")"
expected="$(printf '%s\n' "${expected_missing[@]}")"
if [ "$actual" != "$expected" ]; then
    echo "missing packages: expected"; echo "$expected"; echo "got"; echo "$actual"
    exit 1
fi
echo "deps status ok"

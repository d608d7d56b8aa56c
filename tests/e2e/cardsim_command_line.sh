#!/usr/bin/env bash
# The simulator's command line: bad options say what is wrong and exit 2 (lab_guard.sh shows
# that it refuses to run in a namespace with a default route). Every run is in a namespace made
# here, though none of these runs gets as far as a socket.
set -euo pipefail
[[ $(id -u) -eq 0 ]] || exit 77
: "${CARDSIM:?}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

isolated() {
    unshare --net -- "$@"
}

status=0
isolated "$CARDSIM" --help >"$work/help" || status=$?
((status == 0)) || fail "--help returned $status"
grep -q -- "--password-file FILE" "$work/help" || fail "--help does not list the options"

printf 'open;sesame\n' >"$work/password"
while IFS='|' read -r option value message; do
    status=0
    isolated "$CARDSIM" "$option" "$value" >"$work/out" 2>"$work/err" || status=$?
    ((status == 2)) || fail "$option $value returned $status"
    grep -qF -- "norvane-cardsim: $message" "$work/err" || fail "$option $value said: $(cat "$work/err")"
    [[ ! -s $work/out ]] || fail "$option $value wrote to standard output"
    ! grep -q sesame "$work/err" || fail "the password was shown"
done <<EOF_CASES
--dhcp|maybe|--dhcp takes on or off, not 'maybe'
--mac|02-00-00-00-00|--mac takes six hexadecimal bytes
--count|many|--count takes a whole number from 1 to 4096, not 'many'
--colour|red|unknown option '--colour'
--password-file|$work/password|the password in
EOF_CASES

echo "cardsim command line: ok"

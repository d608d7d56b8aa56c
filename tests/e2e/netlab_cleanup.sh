#!/usr/bin/env bash
# scripts/netlab removes everything it made, however its command ends, and says what is wrong
# with bad options. Runs outside any lab: it builds its own.
# shellcheck disable=SC2016 # the lab commands are expanded by their own shells
set -euo pipefail
[[ $(id -u) -eq 0 ]] || exit 77
: "${NETLAB:?}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# gone PID: the process has ended (a zombie not yet reaped counts as ended).
gone() {
    local tries state
    for ((tries = 0; tries < 40; tries++)); do
        state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null || echo X)
        [[ $state == X || $state == Z ]] && return 0
        sleep 0.05
    done
    return 1
}

# What the command leaves running in the lab is ended, its status comes back, the files go.
status=0
"$NETLAB" --card 1 -- bash -c '
    ip netns exec "$NETLAB_CARD1" sleep 300 &
    echo "$! $NETLAB_TMP" >"$1/left"
    exit 7' _ "$work" || status=$?
((status == 7)) || fail "netlab returned $status, not the command's 7"
read -r pid tmp <"$work/left"
gone "$pid" || fail "a process left in the lab outlived it"
[[ ! -e $tmp ]] || fail "the lab's directory $tmp is still there"

# A netlab stopped by SIGTERM removes its lab too.
"$NETLAB" --card 1 -- bash -c '
    ip netns exec "$NETLAB_CARD1" sleep 300 &
    echo "$! $NETLAB_TMP" >"$1/left.partial" && mv "$1/left.partial" "$1/stopped"
    sleep 300' _ "$work" &
lab=$!
for ((tries = 0; tries < 200; tries++)); do
    [[ -e $work/stopped ]] && break
    sleep 0.05
done
[[ -e $work/stopped ]] || fail "the lab did not come up within 10 s"
kill -TERM "$lab"
status=0
wait "$lab" || status=$?
((status == 143)) || fail "netlab stopped by SIGTERM returned $status"
read -r pid tmp <"$work/stopped"
gone "$pid" || fail "a process left in a stopped lab outlived it"
[[ ! -e $tmp ]] || fail "the stopped lab's directory $tmp is still there"

# The lab has no default route and leaves the caller's namespace as it was.
links_before=$(ip -o link | wc -l)
"$NETLAB" --segments 3 --card 1,2,3 -- bash -c '
    for namespace in "$NETLAB_PC" "$NETLAB_CARD1"; do
        [[ -z $(ip -n "$namespace" route show default) ]] || exit 10
    done
    [[ $(ip -n "$NETLAB_CARD1" -4 -o address show | wc -l) -eq 4 ]] || exit 11' ||
    fail "lab check exited $?"
(($(ip -o link | wc -l) == links_before)) || fail "the caller's interfaces changed"

# Segments past the third are in the benchmarking network, each a subnet of its own.
"$NETLAB" --segments 5 --card 5 -- bash -c '
    [[ $NETLAB_PC_ADDR4 == 198.18.4.1 && $NETLAB_PC_ADDR5 == 198.18.5.1 ]] || exit 10
    [[ $NETLAB_CARD1_IP == 198.18.5.11 ]] || exit 11
    [[ $(ip -4 -o address show dev eth5) == *" 198.18.5.1/24 "* ]] || exit 12
    [[ $(ip -n "$NETLAB_CARD1" -4 -o address show dev eth1) == *" 198.18.5.11/24 "* ]] ||
        exit 13' || fail "five-segment lab check exited $?"

# Bad options: status 2 and a message.
for bad in "--segments 65 -- true" "--segments 0 -- true" "--card 2 -- true" \
    "--card 1,1 -- true" "--bogus -- true" "--card 1"; do
    status=0
    # shellcheck disable=SC2086 # one option per word
    message=$("$NETLAB" $bad 2>&1) || status=$?
    ((status == 2)) || fail "netlab $bad returned $status"
    [[ $message == netlab:* ]] || fail "netlab $bad said: $message"
done
echo "netlab cleanup: ok"

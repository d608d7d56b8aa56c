#!/usr/bin/env bash
# Every program that sends refuses to start in a namespace with a default route, as the
# machine's own has, and says why. Each run is in a namespace made here, with a default route
# that leads nowhere.
set -euo pipefail
[[ $(id -u) -eq 0 ]] || exit 77
: "${CARDSIM:?}" "${SCAN_PROBE:?}" "${FLOOD_SENDER:?}" "${SCAN_BENCH:?}" "${SCREENSHOTS:?}"
: "${STRESS_TESTS:?}" "${PLANT_SCAN_BENCH:?}" "${EVENT_GAP_BENCH:?}" "${COMMISSION_TESTS:?}"
: "${COMMISSION_WINDOW_BENCH:?}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# with_default_route PROGRAM ARG...: runs it in a new namespace that has a default route;
# its status, standard output in $work/out and standard error in $work/err.
with_default_route() {
    local status=0
    # shellcheck disable=SC2016 # expanded by the inner shell
    unshare --net -- bash -c '
        ip link add v0 type veth peer name v1 &&
        ip address add 198.51.100.2/24 dev v0 && ip link set v0 up && ip link set v1 up &&
        ip route add default via 198.51.100.1 &&
        exec "$@"' _ "$@" >"$work/out" 2>"$work/err" || status=$?
    return "$status"
}

# refuses NAME PROGRAM ARG...: the program exits 1 and says that NAME refuses.
refuses() {
    local name=$1 status=0
    shift
    with_default_route "$@" || status=$?
    ((status == 1)) || fail "$name returned $status with a default route: $(cat "$work/err")"
    grep -qF "$name: refusing to run in the machine's own network namespace" "$work/err" ||
        fail "$name said: $(cat "$work/err")"
}

refuses norvane-cardsim "$CARDSIM" --lifetime-ms 100
refuses scan_probe "$SCAN_PROBE" scan
refuses flood_sender "$FLOOD_SENDER" 10 100 1 100 "$work/flood.ready"
NETLAB_PC=set refuses scan_bench "$SCAN_BENCH" 1 1 0
NETLAB_PC=set refuses event_gap_bench "$EVENT_GAP_BENCH" 1
NETLAB_PC=set NETLAB_SEGMENTS=1 NETLAB_CARDS=1 refuses plant_scan_bench "$PLANT_SCAN_BENCH" 1 1 1
QT_QPA_PLATFORM=offscreen refuses norvane_screenshots "$SCREENSHOTS" "$work"
QT_QPA_PLATFORM=offscreen refuses commission_window_bench "$COMMISSION_WINDOW_BENCH" "$work/plan" 1
[[ ! -e $work/flood.ready && ! -e $work/main-window.png ]] || fail "a program went on after refusing"

# The lab's test programs skip, each test saying why, even where the lab's variables are set.
for tests in "$STRESS_TESTS" "$COMMISSION_TESTS"; do
    name=$(basename "$tests")
    NETLAB_PC=set QT_QPA_PLATFORM=offscreen with_default_route "$tests" ||
        fail "$name failed with a default route: $(cat "$work/out")"
    grep -qF "$name: refusing to run in the machine's own network namespace" "$work/out" ||
        fail "$name said: $(cat "$work/out")"
    ! grep -q "^\[       OK \]" "$work/out" || fail "a test of $name ran: $(cat "$work/out")"
done
echo "lab guard: ok"

#!/usr/bin/env bash
# 254 cards answer in one burst to a scan run as an ordinary user, who cannot force a receive
# buffer and gets at most net.core.rmem_max: the window's scan cycle and norvane-cli scan both
# list every card.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${NORVANE_CLI:?}"

# as_nobody COMMAND...: runs COMMAND without privileges or capabilities.
as_nobody() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all --bounding-set=-all \
        -- "$@"
}
as_nobody true || fail "cannot run as nobody"

rmem_max=$(cat /proc/sys/net/core/rmem_max)
echo "net.core.rmem_max: $rmem_max bytes"
start_card burst "$NETLAB_CARD1" --mac 02-00-00-01-00-00 --count 254

# listed FILE: how many different MACs of the burst FILE shows.
listed() {
    grep -Eo '02-00-00-01-0[0-9A-F]-[0-9A-F]{2}' "$1" | sort -u | wc -l
}

as_nobody "$SCAN_PROBE" scan >"$WORK/probe.out" 2>"$WORK/probe.err" ||
    fail "scan_probe as nobody exited $?: $(cat "$WORK/probe.err")"
expect_line "$WORK/probe.out" "scan: cards=254"

as_nobody "$NORVANE_CLI" scan --json >"$WORK/cli.out" 2>"$WORK/cli.err" ||
    fail "norvane-cli as nobody exited $?: $(cat "$WORK/cli.err")"
(($(listed "$WORK/cli.out") == 254)) || fail "norvane-cli listed $(listed "$WORK/cli.out") cards"
expect_contains "$WORK/cli.err" "254 cards"

# With the window's first repaint holding the scan for 500 ms, the burst waits in the socket's
# buffer: 254 replies need about 1 MiB there, which the endpoint asks for within rmem_max.
if ((rmem_max >= 1024 * 1024)); then
    as_nobody "$SCAN_PROBE" scan --first-events-stall-ms 500 >"$WORK/stall.out" 2>&1 ||
        fail "scan_probe as nobody exited $?: $(cat "$WORK/stall.out")"
    expect_line "$WORK/stall.out" "scan: cards=254"
else
    echo "rmem_max holds less than a stalled burst needs: the stalled scan is not checked"
fi

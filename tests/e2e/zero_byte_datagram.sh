#!/usr/bin/env bash
# A datagram of 0 bytes ends the collection of its address at once: a card that answers after it,
# well within the 1000 ms wait, is not listed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: >"$WORK/empty"
start_card empty "$NETLAB_CARD1" --raw "$WORK/empty"
start_card late "$NETLAB_CARD2" --mac 02-00-00-00-00-31 --ip "$NETLAB_CARD2_IP"
hold_card late

probe_then_release late "$WORK/empty.log" "^send to=192\.0\.2\.1:[0-9]+ len=0 " scan

expect_count "$WORK/empty.log" "^send to=192\.0\.2\.1:[0-9]+ len=0 " 1
# The late reply was sent, into an endpoint that was already closed.
wait_for_line "$WORK/late.log" "^send to=192\.0\.2\.1:[0-9]+ len=[0-9]+ from=02-00-00-00-00-31$"
expect_line "$WORK/probe.out" "scan: cards=0"
expect_line "$WORK/probe.out" "row 1: ||||||"
expect_line "$WORK/probe.out" "window: idle selected=none edit=hidden view=hidden"

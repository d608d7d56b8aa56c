#!/usr/bin/env bash
# A modal window (help) opened at the scan's first event point stays open for 15 s, past the
# silence and the collection's limit. The card that answers 2 s after the request, while it is
# open, is listed when it closes, after the card that answered at once.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_card prompt "$NETLAB_CARD1" --mac 02-00-00-00-00-01 --ip "$NETLAB_CARD1_IP"
start_card late "$NETLAB_CARD2" --mac 02-00-00-00-00-02 --ip "$NETLAB_CARD2_IP" --delay-ms 2000

probe scan --first-events-stall-ms 15000

expect_count "$WORK/late.log" "^send to=" 1
expect_line "$WORK/probe.out" "scan: cards=2"
expect_line "$WORK/probe.out" "$(default_row 1 192.0.2.11 02-00-00-00-00-01)"
expect_line "$WORK/probe.out" "$(default_row 2 192.0.2.12 02-00-00-00-00-02)"

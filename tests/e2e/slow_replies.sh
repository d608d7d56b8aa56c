#!/usr/bin/env bash
# Replies 700 ms apart keep the collection open: the third comes 1400 ms after the request.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_card three "$NETLAB_CARD1" --count 3 --interval-ms 700 --ip "$NETLAB_CARD1_IP"

probe scan

expect_count "$WORK/three.log" "^send to=192\.0\.2\.1:" 3
expect_line "$WORK/probe.out" "scan: cards=3"
expect_line "$WORK/probe.out" "$(default_row 1 192.0.2.11 02-00-00-00-00-01)"
expect_line "$WORK/probe.out" "$(default_row 2 192.0.2.12 02-00-00-00-00-02)"
expect_line "$WORK/probe.out" "$(default_row 3 192.0.2.13 02-00-00-00-00-03)"

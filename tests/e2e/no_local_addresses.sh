#!/usr/bin/env bash
# A pc without any address sends nothing: the scan and the configure cycle end idle.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_card card "$NETLAB_CARD1" --mac 02-00-00-00-00-71 --ip "$NETLAB_CARD1_IP"

probe scan
expect_line "$WORK/probe.out" "addresses:"
expect_line "$WORK/probe.out" "scan: cards=0"
expect_line "$WORK/probe.out" "row 1: ||||||"
expect_line "$WORK/probe.out" "window: idle selected=none edit=hidden view=hidden"

probe configure --mac 02-00-00-00-00-71 --ip 192.0.2.99 --dhcp OFF
# One empty list for the sends, one for the scan after the pause.
expect_count "$WORK/probe.out" "^addresses:$" 2
expect_line "$WORK/probe.out" "pause: 1000"
expect_line "$WORK/probe.out" "scan: cards=0"
expect_line "$WORK/probe.out" "window: idle selected=none edit=hidden view=hidden"

stop_cards
expect_count "$WORK/card.log" "^recv " 0

#!/usr/bin/env bash
# Two pc addresses on two segments: one 12-byte request per address, from that address, to
# 255.255.255.255:3250; the cards of both segments are listed in the order they answered.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

REQUEST='to=255\.255\.255\.255:3250 len=12 data="Module Scan\."$'

start_card first "$NETLAB_CARD1" --mac 02-00-00-00-00-11 --ip "$NETLAB_CARD1_IP"
start_card second "$NETLAB_CARD2" --mac 02-00-00-00-00-12 --ip "$NETLAB_CARD2_IP" \
    --reply broadcast
# The pc hears its own broadcasts: a listener there sees every request the scan sends.
start_card pc "$NETLAB_PC" --listen-only

probe scan

expect_line "$WORK/probe.out" "addresses: 192.0.2.1 198.51.100.1"
expect_line "$WORK/probe.out" "scan: cards=2"
expect_line "$WORK/probe.out" "$(default_row 1 192.0.2.11 02-00-00-00-00-11)"
expect_line "$WORK/probe.out" "$(default_row 2 198.51.100.12 02-00-00-00-00-12)"

expect_count "$WORK/pc.log" "^recv " 2
expect_count "$WORK/pc.log" "^recv from=192\.0\.2\.1:[0-9]+ $REQUEST" 1
expect_count "$WORK/pc.log" "^recv from=198\.51\.100\.1:[0-9]+ $REQUEST" 1
expect_count "$WORK/first.log" "^recv " 1
expect_count "$WORK/first.log" "^recv from=192\.0\.2\.1:[0-9]+ $REQUEST" 1
expect_count "$WORK/second.log" "^recv " 1
expect_count "$WORK/second.log" "^recv from=198\.51\.100\.1:[0-9]+ $REQUEST" 1

#!/usr/bin/env bash
# A card that answers by unicast and one that answers by broadcast are both listed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_card unicast "$NETLAB_CARD1" --mac 02-00-00-00-00-01 --ip "$NETLAB_CARD1_IP" \
    --reply unicast
start_card broadcast "$NETLAB_CARD2" --mac 02-00-00-00-00-02 --ip "$NETLAB_CARD2_IP" \
    --reply broadcast

probe scan

expect_line "$WORK/probe.out" "scan: cards=2"
# The two replies race, so either may be the first row.
expect_rows_in_any_order "$WORK/probe.out" "$(default_row 1 192.0.2.11 02-00-00-00-00-01)" \
    "$(default_row 2 192.0.2.12 02-00-00-00-00-02)"
expect_line "$WORK/probe.out" "window: idle selected=0,1 edit=shown view=shown"
expect_count "$WORK/unicast.log" "^send to=192\.0\.2\.1:[0-9]+ len=[0-9]+ from=02-00-00-00-00-01$" 1
expect_count "$WORK/broadcast.log" \
    "^send to=255\.255\.255\.255:[0-9]+ len=[0-9]+ from=02-00-00-00-00-02$" 1

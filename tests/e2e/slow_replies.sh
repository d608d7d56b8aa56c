#!/usr/bin/env bash
# Replies that keep coming keep the collection open past 1000 ms after the request: fifteen
# replies 100 ms apart, the last sent 1400 ms after the request arrived. A loaded machine only
# sends them later; the collection ends early only if one gap grows past 1000 ms.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

cards=15
start_card many "$NETLAB_CARD1" --count "$cards" --interval-ms 100 --ip "$NETLAB_CARD1_IP"

probe scan

expect_count "$WORK/many.log" "^send to=192\.0\.2\.1:" "$cards"
expect_line "$WORK/probe.out" "scan: cards=$cards"
for ((row = 1; row <= cards; row++)); do
    expect_line "$WORK/probe.out" \
        "$(default_row "$row" "192.0.2.$((10 + row))" "$(printf '02-00-00-00-00-%02X' "$row")")"
done

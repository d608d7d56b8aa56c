#!/usr/bin/env bash
# One card heard from two pc addresses is one entry that holds its first reply and the address
# that reply came to.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

reply() { # IP HOSTNAME
    printf 'Protocol version = 1.0;FB type = Simulated;Module version = 1.00;MAC = 02-00-00-00-00-21;IP = %s;SN = 255.255.255.0;GW = 0.0.0.0;DHCP = OFF;PSWD = OFF;HN = %s;DNS1 = 0.0.0.0;DNS2 = 0.0.0.0' "$1" "$2"
}
reply 192.0.2.11 first >"$WORK/first.reply"
reply 198.51.100.11 second >"$WORK/second.reply"
start_card card "$NETLAB_CARD1" --raw "$WORK/first.reply" --raw "$WORK/second.reply"

probe scan

expect_count "$WORK/card.log" "^recv from=192\.0\.2\.1:" 1
expect_count "$WORK/card.log" "^recv from=198\.51\.100\.1:" 1
expect_count "$WORK/card.log" "^send to=(192\.0\.2|198\.51\.100)\.1:[0-9]+ len=" 2
expect_line "$WORK/probe.out" "scan: cards=1"
expect_line "$WORK/probe.out" "$(default_row 1 192.0.2.11 02-00-00-00-00-21)"
expect_count "$WORK/probe.out" "^entry 0: .* hn=first " 1
expect_line "$WORK/probe.out" "heard_on 0: 192.0.2.1"

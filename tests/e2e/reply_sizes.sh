#!/usr/bin/env bash
# A reply of 8192 bytes is decoded whole; a datagram of 8193 bytes is dropped and the scan goes
# on to the reply that follows it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# A well-formed reply of exactly SIZE bytes whose host name fills it and ends in Z.
sized_reply() { # SIZE MAC
    local head="Protocol version = 1.0;MAC = $2;HN = "
    local fill=$(($1 - ${#head} - 1))
    printf '%s%s%s' "$head" "$(head -c "$fill" /dev/zero | tr '\0' h)" Z
}

sized_reply 8192 02-00-00-00-00-41 >"$WORK/8192"
sized_reply 8193 02-00-00-00-00-42 >"$WORK/8193"
(($(stat -c %s "$WORK/8192") == 8192 && $(stat -c %s "$WORK/8193") == 8193)) ||
    fail "test replies of the wrong size"

start_card whole "$NETLAB_CARD1" --raw "$WORK/8192"
probe scan
stop_cards
expect_line "$WORK/probe.out" "scan: cards=1"
expect_count "$WORK/probe.out" "^entry 0: reply_length=8192 .* mac=02-00-00-00-00-41 " 1
whole=$(<"$WORK/8192")
expect_contains "$WORK/probe.out" " hn=${whole#*HN = } "

start_card oversized "$NETLAB_CARD1" --raw "$WORK/8193"
start_card after "$NETLAB_CARD2" --mac 02-00-00-00-00-43 --ip "$NETLAB_CARD2_IP"
hold_card after
probe_then_release after "$WORK/oversized.log" "^send to=192\.0\.2\.1:[0-9]+ len=8193 " scan
expect_count "$WORK/oversized.log" "^send to=192\.0\.2\.1:[0-9]+ len=8193 " 1
expect_line "$WORK/probe.out" "scan: cards=1"
expect_line "$WORK/probe.out" "$(default_row 1 192.0.2.12 02-00-00-00-00-43)"

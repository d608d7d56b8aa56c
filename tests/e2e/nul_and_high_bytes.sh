#!/usr/bin/env bash
# NUL and bytes above 0x7F arrive as the wire encoding says: one character per byte, U+FFFD for
# a high byte in the raw reply and "?" in a value; a NUL hides the ";" after it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

printf 'FB type = Bus\351;MAC = 02-00-00-00-00-51;Protocol version = 1\0;HN = a\0b;c' \
    >"$WORK/odd.reply"
start_card odd "$NETLAB_CARD1" --raw "$WORK/odd.reply"

probe scan

expect_line "$WORK/probe.out" "scan: cards=1"
expect_line "$WORK/probe.out" "row 1: N/A|N/A|N/A|N/A|N/A|Bus?|02-00-00-00-00-51"
expect_count "$WORK/probe.out" \
    '^entry 0: reply_length=71 .* fb_type=Bus\? .* hn=N/A .* protocol_version=1\\x00;HN\\x20=\\x20a\\x00b;c$' 1
expect_line "$WORK/probe.out" \
    'reply 0: FB\x20type\x20=\x20Bus\ufffd;MAC\x20=\x2002-00-00-00-00-51;Protocol\x20version\x20=\x201\x00;HN\x20=\x20a\x00b;c'

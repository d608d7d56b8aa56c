#!/usr/bin/env bash
# A datagram that is not a card's reply: scan counts it, --verbose shows its source and first
# bytes, and decode shows where the reader stopped; a card's text reaches the terminal escaped.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${NORVANE_CLI:?}"

printf 'Protocol version = 1.0;MAC = 02-00-00-00-00-31; IP = 192.0.2.12' >"$WORK/odd.bin"
start_card good "$NETLAB_CARD1" --mac 02-00-00-00-00-21 --ip "$NETLAB_CARD1_IP"
start_card odd "$NETLAB_CARD2" --raw "$WORK/odd.bin"

"$NORVANE_CLI" scan --json >"$WORK/quiet.out" 2>"$WORK/quiet.err" || fail "scan failed"
expect_contains "$WORK/quiet.err" "2 datagrams, 1 card, 0 duplicates, 1 rejected (--verbose shows them)"
expect_absent "$WORK/quiet.err" "192.0.2.12:3250"
expect_count "$WORK/quiet.out" '"mac": "02-00-00-00-00-21"' 1

"$NORVANE_CLI" scan --verbose >"$WORK/verbose.out" 2>"$WORK/verbose.err" || fail "scan failed"
expect_line "$WORK/verbose.err" "rejected (not a card's reply) from 192.0.2.12:3250 on 192.0.2.1, 63 bytes: 50 72 6f 74 6f 63 6f 6c 20 76 65 72 73 69 6f 6e 20 3d 20 31 2e 30 3b 4d ...  |Protocol version = 1.0;M|"

"$NORVANE_CLI" decode "$WORK/odd.bin" >"$WORK/decode.out" || fail "decode failed"
python3 - "$WORK/decode.out" <<'PY' || fail "decode: $(cat "$WORK/decode.out")"
import json, sys
result = json.load(open(sys.argv[1]))
assert result["accepted"] is False
assert result["fields"]["mac"] == "02-00-00-00-00-31" and result["fields"]["ip"] == "N/A"
PY
"$NORVANE_CLI" decode <"$WORK/odd.bin" | cmp - "$WORK/decode.out" || fail "decode from stdin differs"

# A reply whose values hold a terminal's controls: every message shows them escaped, and no
# byte below 0x20 but the line end, nor DEL, reaches standard output or error.
printf 'Protocol version = 1.0;MAC = 02-00\x1b[2J\x1b[31mEVIL;IP = 10.9.9.9;SN = 255.255.255.0;HN = a\rb\x07\x7f' >"$WORK/hostile.bin"
start_card hostile "$NETLAB_CARD3" --raw "$WORK/hostile.bin"
"$NORVANE_CLI" scan >"$WORK/hostile.out" 2>"$WORK/hostile.err" || fail "scan failed"
status=0
"$NORVANE_CLI" configure 02-00-00-00-00-99 --ip 192.0.2.50 >>"$WORK/hostile.out" 2>>"$WORK/hostile.err" || status=$?
((status == 2)) || fail "configure of an unknown MAC exited $status"
for stream in out err; do
    controls=$(LC_ALL=C tr -d '\n -~' <"$WORK/hostile.$stream" | wc -c)
    ((controls == 0)) || fail "$controls control bytes on standard $stream: $(cat -v "$WORK/hostile.$stream")"
done
expect_contains "$WORK/hostile.err" 'card 02-00\x1b[2J\x1b[31mEVIL has IP 10.9.9.9, outside the subnet of 192.0.2.1/255.255.255.0'
expect_contains "$WORK/hostile.err" 'cards found: '
expect_contains "$WORK/hostile.out" 'a\x0db\x07\x7f'

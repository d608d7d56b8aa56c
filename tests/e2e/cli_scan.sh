#!/usr/bin/env bash
# norvane-cli scan from four pc addresses at once, with cards on each: every card is listed once,
# in JSON, CSV and the table alike, with the address it was heard on and whether its IP lies in
# that address's subnet; the four collections run together, not one after another.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${NORVANE_CLI:?}"

# A fourth pc address, on segment 1 beside the first.
ip address add 192.0.2.2/24 dev "$NETLAB_PC_IF1"
ADDRESSES=(--address 192.0.2.1 --address 192.0.2.2 --address 198.51.100.1 --address 203.0.113.1)

start_card one "$NETLAB_CARD1" --mac 02-00-00-00-01-01 --ip "$NETLAB_CARD1_IP" --count 3
start_card two "$NETLAB_CARD2" --mac 02-00-00-00-02-01 --ip "$NETLAB_CARD2_IP" --count 2 \
    --reply broadcast
# Its settings put it outside the segment's 203.0.113.0/24.
start_card three "$NETLAB_CARD3" --mac 02-00-00-00-03-01 --ip 10.99.0.5 --mask 255.255.255.0

# cli NAME ARG...: runs norvane-cli, its output in $WORK/NAME.out and .err; fails unless it
# exits 0.
cli() {
    local name=$1
    shift
    "$NORVANE_CLI" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" ||
        fail "norvane-cli $* exited $?: $(cat "$WORK/$name.out" "$WORK/$name.err")"
}

started=$(date +%s%N)
cli json scan "${ADDRESSES[@]}" --json
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
echo "scan of 4 addresses: $elapsed_ms ms"
# One after another, four collections would each wait their own 1000 ms of silence.
((elapsed_ms < 4000)) || fail "the scan of 4 addresses took $elapsed_ms ms: not at once"
expect_contains "$WORK/json.err" "Scanned 4 addresses"
expect_contains "$WORK/json.err" ": 9 datagrams, 6 cards, 3 duplicates, 0 rejected"
expect_contains "$WORK/json.err" "card 02-00-00-00-03-01 has IP 10.99.0.5, outside the subnet of 203.0.113.1/255.255.255.0"

cli csv scan "${ADDRESSES[@]}" --csv
cli table scan "${ADDRESSES[@]}"

python3 - "$WORK/json.out" "$WORK/csv.out" <<'PY' || fail "JSON or CSV incomplete"
import csv, json, sys

cards = json.load(open(sys.argv[1]))
rows = list(csv.DictReader(open(sys.argv[2], newline="")))
keys = ["ip", "sn", "gw", "dhcp", "module_version", "fb_type", "mac", "hn", "pswd", "dns1",
        "dns2", "protocol_version", "local_address", "in_subnet", "conflict", "source_address",
        "source_port"]
heard_on = {"01": {"192.0.2.1", "192.0.2.2"}, "02": {"198.51.100.1"}, "03": {"203.0.113.1"}}
expected = {"02-00-00-00-01-01", "02-00-00-00-01-02", "02-00-00-00-01-03",
            "02-00-00-00-02-01", "02-00-00-00-02-02", "02-00-00-00-03-01"}
assert isinstance(cards, list) and len(cards) == 6, cards
assert {c["mac"] for c in cards} == expected, cards
for card in cards:
    assert list(card) == keys, list(card)
    assert card["local_address"] in heard_on[card["mac"][12:14]], card
    assert card["in_subnet"] is (card["mac"] != "02-00-00-00-03-01"), card
    assert card["pswd"] == "OFF" and card["fb_type"] == "Simulated", card
    assert card["source_port"] == 3250, card
    assert card["conflict"] is False, card
assert {c["mac"]: c["ip"] for c in cards}["02-00-00-00-01-03"] == "192.0.2.13"
assert rows and list(rows[0]) == keys, rows
by_mac = {r["mac"]: r for r in rows}
assert set(by_mac) == expected and len(rows) == 6, rows
for card in cards:
    row = by_mac[card["mac"]]
    for key in keys:
        value = card[key]
        text = {True: "true", False: "false"}.get(value, str(value))
        if key != "local_address":  # either address of segment 1 may hear a card first
            assert row[key] == text, (key, row, card)
PY

expect_count "$WORK/table.out" '.' 7
expect_count "$WORK/table.out" '^IP +MASK +GATEWAY +DHCP +VERSION +TYPE +MAC +HOST NAME +PASSWORD +HEARD ON +SAME SUBNET +CONFLICT$' 1
expect_count "$WORK/table.out" '^10\.99\.0\.5 .* 02-00-00-00-03-01 .* 203\.0\.113\.1 +NO +no$' 1
expect_count "$WORK/table.out" ' yes +no$' 5

# Each card heard the request of each pc address on its segments, once per scan.
REQUEST='to=255\.255\.255\.255:3250 len=12 data="Module Scan\."$'
expect_count "$WORK/one.log" "^recv from=192\.0\.2\.1:[0-9]+ $REQUEST" 3
expect_count "$WORK/one.log" "^recv from=192\.0\.2\.2:[0-9]+ $REQUEST" 3
expect_count "$WORK/two.log" "^recv from=198\.51\.100\.1:[0-9]+ $REQUEST" 3
expect_count "$WORK/three.log" "^recv " 3

started=$(date +%s%N)
cli single scan --address 192.0.2.1 --json
echo "scan of 1 address: $((($(date +%s%N) - started) / 1000000)) ms"
expect_count "$WORK/single.out" '"mac": ' 3
expect_absent "$WORK/single.out" '198.51.100'

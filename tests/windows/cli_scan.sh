#!/usr/bin/env bash
# norvane-cli.exe scans two segments, one card answering by unicast and one by broadcast: both are
# listed with the address they were heard on, as the Linux build lists them; a datagram too long
# to read is counted, not fatal; decode reads raw bytes from standard input.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ONE=02-00-00-00-01-01
TWO=02-00-00-00-02-01
start_card one "$NETLAB_CARD1" --mac "$ONE" --ip "$NETLAB_CARD1_IP"
start_card two "$NETLAB_CARD2" --mac "$TWO" --ip "$NETLAB_CARD2_IP" --reply broadcast

for build in windows linux; do
    started=$(date +%s%N)
    run "$build" json 0 scan --json
    echo "$build scan: $((($(date +%s%N) - started) / 1000000)) ms, $(cat "$WORK/$build.json.err")"
    run "$build" csv 0 scan --csv
done
expect_contains "$WORK/windows.json.err" "Scanned 2 addresses"
expect_contains "$WORK/windows.json.err" ": 2 datagrams, 2 cards, 0 duplicates, 0 rejected"
python3 - "$WORK" "$ONE" "$TWO" <<'PY' || fail "the scans differ or miss a card"
import csv, json, sys

work, one, two = sys.argv[1:]
def cards(build):
    listed = json.load(open(f"{work}/{build}.json.out", newline=""))
    return sorted(listed, key=lambda card: card["mac"])
def rows(build):
    return sorted(csv.DictReader(open(f"{work}/{build}.csv.out", newline="")),
                  key=lambda row: row["mac"])
windows = cards("windows")
assert [(c["mac"], c["local_address"], c["in_subnet"]) for c in windows] == [
    (one, "192.0.2.1", True), (two, "198.51.100.1", True)], windows
assert windows == cards("linux"), (windows, cards("linux"))
assert rows("windows") == rows("linux"), (rows("windows"), rows("linux"))
PY
# The order of the lines is the order of arrival, which is the network's.
for build in windows linux; do
    run "$build" table 0 scan
    sort "$WORK/$build.table.out" >"$WORK/$build.sorted.out"
    sed -E 's/ in [0-9.]+ s:/ in * s:/' "$WORK/$build.table.err" >"$WORK/$build.sorted.err"
done
same_output sorted
for card in one two; do
    expect_count "$WORK/$card.log" 'data="Module Scan\."$' 6
done
stop_cards

# A datagram longer than 8192 bytes, then a card's reply: Windows reports the first with an error
# of its own where Linux reports its length; both builds count it and go on.
head -c 8193 /dev/zero | tr '\0' x >"$WORK/8193"
start_card oversized "$NETLAB_CARD1" --raw "$WORK/8193"
start_card after "$NETLAB_CARD2" --mac "$TWO" --ip "$NETLAB_CARD2_IP" --delay-ms 300
for build in windows linux; do
    run "$build" oversized 0 scan --address 192.0.2.1 --address 198.51.100.1 --json --verbose
done
expect_contains "$WORK/windows.oversized.err" ": 2 datagrams, 1 card, 0 duplicates, 1 rejected"
expect_contains "$WORK/windows.oversized.err" "rejected (longer than 8192 bytes) from 192.0.2.11:3250 on 192.0.2.1"
same_output oversized

# Bytes that text mode would change: CR LF, a lone CR and Ctrl+Z.
printf 'Protocol version = 1.0;MAC = 02-00-00-00-00-31;HN = a\r\nb\rc\x1ad;IP = 1.2.3.4' \
    >"$WORK/raw.in"
for build in windows linux; do
    run "$build" raw 0 decode
done
same_output raw
expect_contains "$WORK/windows.raw.out" '"hn": "a\r\nb\rc\u001ad"'

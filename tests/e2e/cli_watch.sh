#!/usr/bin/env bash
# norvane-cli watch --assign with simulated cards: three cards powered on one at a time take
# 192.0.2.100 line-01, .101 line-02, .102 line-03 in that order and are all applied; the pc's link to the second
# segment set down and up is reported as the address leaving and returning, and its card gone
# and back; that card stopped is gone after two rounds and back when restarted; every JSON line
# parses and carries the documented keys; SIGINT ends the watch with status 0, a summary and a
# whole record, and a dry run of apply finds every card of the record unchanged.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${NORVANE_CLI:?}"

FACTORY=192.0.2.200
STEADY_MAC=02-00-00-00-09-01
start_card steady "$NETLAB_CARD4" --mac "$STEADY_MAC" --ip 198.51.100.50

"$NORVANE_CLI" watch --json --assign --range 192.0.2.100 --hostname 'line-{n:02}' \
    --only-ip "$FACTORY" --record "$WORK/record.csv" --interval-ms 200 --gone-after 2 \
    --timeout-ms 300 >"$WORK/watch.out" 2>"$WORK/watch.err" &
WATCH=$!
wait_for_line "$WORK/watch.out" "\"event\": \"appeared\".*\"mac\": \"$STEADY_MAC\".*\"initial\": true"

# event KIND MAC: the regex of the JSON line of that event for that card.
event() { echo "\"event\": \"$1\", \"time\": \"[^\"]+\", \"mac\": \"$2\""; }

# Powered on one at a time: each is applied before the next comes.
for i in 1 2 3; do
    namespace=NETLAB_CARD$i
    start_card "card$i" "${!namespace}" --mac "02-00-00-00-00-0$i" --ip "$FACTORY" \
        --restart-ms 500
    wait_for_line "$WORK/watch.out" "$(event checked "02-00-00-00-00-0$i").*\"result\": \"applied\""
done
for i in 1 2 3; do
    expect_count "$WORK/watch.out" \
        "$(event assigned "02-00-00-00-00-0$i").*\"ip\": \"192.0.2.10$((i - 1))\".*\"hostname\": \"line-0$i\".*\"order_uncertain\": false" 1
    expect_count "$WORK/card$i.log" "^configure mac=02-00-00-00-00-0$i outcome=applied$" 1
done

# The link to the second segment goes down and comes back.
ip link set "$NETLAB_PC_IF2" down
wait_for_line "$WORK/watch.out" "\"event\": \"address-left\", \"time\": \"[^\"]+\", \"local_address\": \"$NETLAB_PC_ADDR2\""
wait_for_line "$WORK/watch.out" "$(event gone "$STEADY_MAC")"
ip link set "$NETLAB_PC_IF2" up
wait_for_line "$WORK/watch.out" "\"event\": \"address-returned\", \"time\": \"[^\"]+\", \"local_address\": \"$NETLAB_PC_ADDR2\""
wait_for_line "$WORK/watch.out" "$(event back "$STEADY_MAC")"

# The card stops, and starts again.
kill -TERM "${CARD_PIDS[steady]}"
wait "${CARD_PIDS[steady]}" || true
rm -f "$WORK/steady.ready"
# count_reaches REGEX N: waits, up to 5 s, until N lines of the watch's output match REGEX.
count_reaches() { wait_for_count "$WORK/watch.out" "$1" "$2" 5; }
count_reaches "$(event gone "$STEADY_MAC")" 2
start_card steady "$NETLAB_CARD4" --mac "$STEADY_MAC" --ip 198.51.100.50
count_reaches "$(event back "$STEADY_MAC")" 2

kill -INT "$WATCH"
status=0
wait "$WATCH" || status=$?
((status == 0)) || fail "watch exited $status after SIGINT: $(cat "$WORK/watch.err")"
expect_contains "$WORK/watch.err" "Watched "
expect_contains "$WORK/watch.err" "3 assigned, 3 applied"

python3 - "$WORK/watch.out" <<'PY'
import json, sys
common = {"event", "time", "local_address"}
card = common | {"mac", "card"}
keys = {
    "appeared": card | {"initial"},
    "gone": card,
    "changed": card | {"changes"},
    "back": card | {"changes"},
    "address-left": common,
    "address-returned": common,
    "assigned": common | {"mac", "plan", "old_ip", "order_uncertain", "result", "skipped",
                          "differences", "reason"},
    "checked": common | {"mac", "plan", "old_ip", "order_uncertain", "result", "skipped",
                         "differences", "reason"},
    "refused": common | {"mac", "reason"},
}
seen = set()
for number, line in enumerate(open(sys.argv[1]), 1):
    event = json.loads(line)
    kind = event["event"]
    seen.add(kind)
    if set(event) != keys[kind]:
        sys.exit(f"line {number}: {kind} has keys {sorted(event)}, not {sorted(keys[kind])}")
missing = {"appeared", "gone", "changed", "back", "address-left", "address-returned",
           "assigned", "checked"} - seen
if missing:
    sys.exit(f"no event of kinds {sorted(missing)}")
PY

expect_count "$WORK/record.csv" "^mac,ip,mask,gateway,dhcp,hostname,dns1,dns2,old_ip,result,order_uncertain,time$" 1
for i in 1 2 3; do
    expect_count "$WORK/record.csv" \
        "^02-00-00-00-00-0$i,192.0.2.10$((i - 1)),,,off,line-0$i,,,$FACTORY,applied,no,[0-9T:.-]+Z$" 1
done
expect_count "$WORK/record.csv" "." 4

"$NORVANE_CLI" apply --dry-run "$WORK/record.csv" >"$WORK/dry.out" 2>"$WORK/dry.err" ||
    fail "apply --dry-run of the record exited $?: $(cat "$WORK/dry.err")"
expect_count "$WORK/dry.out" "^02-00-00-00-00-0[123]  unchanged$" 3

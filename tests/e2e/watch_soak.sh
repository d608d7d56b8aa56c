#!/usr/bin/env bash
# norvane-cli watch --assign through faults, with a stranger flooding the pc with random
# datagrams after every scan request all along: three cards powered on one at a time, then 254
# cards at once on the same segment, each handed its row once and applied; the three then
# restart three times each (gone, then back with their new settings); the adapter of the second
# segment is removed from the pc and added back (its address leaves and returns, its card is gone
# and back). Every card's events come exactly once where they should, no card gets a command
# twice (the simulators' logs), nothing is refused, the watch runs on to SIGINT and exits 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${NORVANE_CLI:?}" "${FLOOD_SENDER:?}"
CARD_LIFETIME_MS=170000

FLAPS=3
MANY=254
FACTORY=192.0.2.200
ADAPTER_MAC=02-00-00-00-09-01
HOLDER=soak-unplugged
flap_mac() { echo "02-00-00-00-00-0$1"; }
# The Nth card handed out gets 10.30.0.N and soak-NNN; the three first are the flapping ones.
flap_ip() { echo "10.30.0.$1"; }

FLOOD=
ip netns add "$HOLDER"
trap 'stop_cards; [[ -z $FLOOD ]] || kill "$FLOOD" 2>/dev/null || true; ip netns delete "$HOLDER" 2>/dev/null || true' EXIT

start_card adapter "$NETLAB_CARD6" --mac "$ADAPTER_MAC" --ip 198.51.100.50

# The stranger answers each request it reads with 2,000 random datagrams of up to 9,000 bytes,
# 100 every 10 ms, then waits for the next.
# shellcheck disable=SC2016 # expanded by the stranger's own shell
ip netns exec "$NETLAB_CARD2" bash -c \
    'for ((seed = 1; ; seed++)); do "$0" 2000 9000 "$seed" 170000 "$1" 2>>"$2" || exit; done' \
    "$FLOOD_SENDER" "$WORK/flood.ready" "$WORK/flood.err" &
FLOOD=$!
for ((tries = 0; tries < 200; tries++)); do
    [[ -e $WORK/flood.ready ]] && break
    sleep 0.05
done
[[ -e $WORK/flood.ready ]] || fail "the stranger did not start: $(cat "$WORK/flood.err")"

"$NORVANE_CLI" watch --json --assign --range 10.30.0.1 --mask 255.255.0.0 \
    --hostname 'soak-{n:03}' --interval-ms 200 --gone-after 3 --timeout-ms 300 --verbose \
    >"$WORK/watch.out" 2>"$WORK/watch.err" &
WATCH=$!

# event KIND MAC: the regex of the JSON line of that event for that card.
event() { echo "\"event\": \"$1\", \"time\": \"[^\"]+\", \"mac\": \"$2\""; }
# reaches REGEX N SECONDS: waits until N lines of the watch's output match REGEX.
reaches() {
    wait_for_count "$WORK/watch.out" "$1" "$2" "$3"
    kill -0 "$WATCH" 2>/dev/null || fail "the watch ended: $(cat "$WORK/watch.err")"
}
stop_card() {
    kill -TERM "${CARD_PIDS[$1]}"
    wait "${CARD_PIDS[$1]}" || true
    unset "CARD_PIDS[$1]"
}

reaches "$(event appeared "$ADAPTER_MAC").*\"initial\": true" 1 10

for k in 1 2 3; do
    namespace=NETLAB_CARD$((k + 2))
    start_card "flap$k-0" "${!namespace}" --mac "$(flap_mac "$k")" --ip "$FACTORY" \
        --restart-ms 400
    reaches "$(event checked "$(flap_mac "$k")").*\"result\": \"applied\"" 1 15
done

start_card many "$NETLAB_CARD1" --mac 02-00-00-00-10-01 --ip 10.20.0.1 --count "$MANY" \
    --restart-ms 400
reaches '"event": "checked", .*"result": "applied"' $((3 + MANY)) 40

# Each flap: all three stop, each is gone, all three start again with the settings they were
# given (as a card keeps them over a restart), each is back.
for ((flap = 1; flap <= FLAPS; flap++)); do
    for k in 1 2 3; do stop_card "flap$k-$((flap - 1))"; done
    for k in 1 2 3; do reaches "$(event gone "$(flap_mac "$k")")" "$flap" 20; done
    for k in 1 2 3; do
        namespace=NETLAB_CARD$((k + 2))
        start_card "flap$k-$flap" "${!namespace}" --mac "$(flap_mac "$k")" --ip "$(flap_ip "$k")" \
            --mask 255.255.0.0 --hostname "soak-00$k" --restart-ms 400
    done
    for k in 1 2 3; do reaches "$(event back "$(flap_mac "$k")")" "$flap" 20; done
done

# The second segment's adapter is taken out of the pc, as a USB adapter unplugged, and back.
ip link set "$NETLAB_PC_IF2" netns "$HOLDER"
reaches "\"event\": \"address-left\", \"time\": \"[^\"]+\", \"local_address\": \"$NETLAB_PC_ADDR2\"" 1 10
reaches "$(event gone "$ADAPTER_MAC")" 1 20
ip -n "$HOLDER" link set "$NETLAB_PC_IF2" netns "$NETLAB_PC"
ip address add "$NETLAB_PC_ADDR2/24" dev "$NETLAB_PC_IF2"
ip link set "$NETLAB_PC_IF2" up
reaches "\"event\": \"address-returned\", \"time\": \"[^\"]+\", \"local_address\": \"$NETLAB_PC_ADDR2\"" 1 10
reaches "$(event back "$ADAPTER_MAC")" 1 20

kill "$FLOOD"
wait "$FLOOD" 2>/dev/null || true
kill -INT "$WATCH"
status=0
wait "$WATCH" || status=$?
((status == 0)) || fail "watch exited $status after SIGINT: $(cat "$WORK/watch.err")"
expect_contains "$WORK/watch.err" "$((3 + MANY)) assigned, $((3 + MANY)) applied, 0 awaited, 0 failed"
floods=$(grep -c '^flood_sender: sent 2000 ' "$WORK/flood.err" || true)
((floods >= 10)) || fail "the stranger flooded only $floods rounds: $(cat "$WORK/flood.err")"
# --verbose names every datagram the watch turned away: the flood reached it.
rejected=$(grep -c "^rejected (.*) from $NETLAB_CARD2_IP:3250 " "$WORK/watch.err" || true)
((rejected >= 10000)) || fail "the watch turned away only $rejected of the stranger's datagrams"
echo "the stranger flooded $floods times; the watch turned away $rejected of its datagrams"

cat "$WORK"/flap*.log "$WORK/many.log" "$WORK/adapter.log" >"$WORK/cards.log"
python3 - "$WORK/watch.out" "$WORK/cards.log" "$MANY" "$FLAPS" "$ADAPTER_MAC" "$NETLAB_PC_ADDR2" <<'PY'
import collections, json, re, sys

watch, cards_log, many, flaps, adapter, address2 = sys.argv[1:]
many, flaps = int(many), int(flaps)
flapping = [f"02-00-00-00-00-0{k}" for k in (1, 2, 3)]
new = flapping + [f"02-00-00-00-10-{i:02X}" for i in range(1, many + 1)]
problems = []

events = [json.loads(line) for line in open(watch)]
tally = collections.Counter((e["event"], e.get("mac"), e.get("initial")) for e in events)
def count(kind, mac, initial=None):
    return tally[(kind, mac, initial)]
def expect(what, found, wanted):
    if found != wanted:
        problems.append(f"{what}: {found}, not {wanted}")

for mac in new:
    expect(f"{mac} appeared", count("appeared", mac, False), 1)
    expect(f"{mac} assigned", count("assigned", mac), 1)
    expect(f"{mac} checked", count("checked", mac), 1)
    expect(f"{mac} changed", count("changed", mac), 1)
    wanted = flaps if mac in flapping else 0
    expect(f"{mac} gone", count("gone", mac), wanted)
    expect(f"{mac} back", count("back", mac), wanted)
expect("adapter card appeared", count("appeared", adapter, True), 1)
expect("adapter card gone", count("gone", adapter), 1)
expect("adapter card back", count("back", adapter), 1)
kinds = collections.Counter(e["event"] for e in events)
expect("appeared in all", kinds["appeared"], len(new) + 1)
expect("gone in all", kinds["gone"], 3 * flaps + 1)
expect("refused", kinds["refused"], 0)
moved = [(e["event"], e["local_address"]) for e in events if e["event"].startswith("address-")]
expect("address events", moved, [("address-left", address2), ("address-returned", address2)])

handed = [e for e in events if e["event"] == "assigned"]
expect("results of assigned lines", {e["result"] for e in handed}, {None})
expect("order of the first three", [e["mac"] for e in handed[:3]], flapping)
expect("host names", sorted(e["plan"]["hostname"] for e in handed),
       [f"soak-{n:03}" for n in range(1, len(new) + 1)])
expect("distinct addresses", len({e["plan"]["ip"] for e in handed}), len(new))
expect("results", collections.Counter(e["result"] for e in events if e["event"] == "checked"),
       {"applied": len(new)})
for e in events:
    if e["event"] == "back" and e["mac"] in flapping and e["changes"]:
        problems.append(f"{e['mac']} came back changed: {e['changes']}")

# Every command a card took or turned away, over all its processes' lives.
commands = collections.Counter()
for line in open(cards_log):
    found = re.match(r"configure mac=(\S+) outcome=(\S+)$", line.strip())
    if found and found.group(2) != "not-addressed":
        commands[(found.group(1), found.group(2))] += 1
for mac in new:
    expect(f"commands applied by {mac}", commands.pop((mac, "applied"), 0), 1)
expect("other commands", dict(commands), {})

if problems:
    sys.exit("\n".join(problems[:40]) + (f"\n... {len(problems)} in all" if len(problems) > 40 else ""))
print(f"{len(events)} events, {len(new)} cards applied once each, {3 * flaps + 1} gone and back")
PY

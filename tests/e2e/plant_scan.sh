#!/usr/bin/env bash
# A plant seen through a VLAN trunk: sixteen segments, each with 254 cards answering in one
# burst. norvane-cli scan lists every one of the 4,064 cards in every scan, once, with the pc
# address of its own segment.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${NORVANE_CLI:?}"
SCANS=3
CARDS=254

for ((k = 1; k <= NETLAB_SEGMENTS; k++)); do
    namespace=NETLAB_CARD$k
    address=NETLAB_PC_ADDR$k
    # Card K is on segment K; its MACs carry K in their fifth byte, its IPs fill the subnet.
    start_card "plant$k" "${!namespace}" --mac "$(printf '02-00-00-00-%02X-01' "$k")" \
        --ip "${!address%.*}.1" --count "$CARDS"
done

expected=$((NETLAB_SEGMENTS * CARDS))
for ((scan = 1; scan <= SCANS; scan++)); do
    "$NORVANE_CLI" scan --json >"$WORK/scan.json" 2>"$WORK/scan.err" ||
        fail "scan $scan exited $?: $(cat "$WORK/scan.err")"
    expect_contains "$WORK/scan.err" "Scanned $NETLAB_SEGMENTS addresses"
    expect_contains "$WORK/scan.err" \
        ": $expected datagrams, $expected cards, 0 duplicates, 0 rejected"
    python3 - "$WORK/scan.json" "$NETLAB_SEGMENTS" "$CARDS" <<'PY' || fail "scan $scan: cards missing"
import json, os, sys

cards = json.load(open(sys.argv[1]))
segments, per_segment = int(sys.argv[2]), int(sys.argv[3])
expected = {f"02-00-00-00-{k:02X}-{i:02X}" for k in range(1, segments + 1)
            for i in range(1, per_segment + 1)}
macs = [card["mac"] for card in cards]
assert len(macs) == len(set(macs)), "a card listed twice"
missing = expected - set(macs)
assert not missing, f"{len(missing)} cards missing, e.g. {sorted(missing)[:5]}"
assert set(macs) == expected, f"unexpected cards: {sorted(set(macs) - expected)[:5]}"
for card in cards:
    k = int(card["mac"][12:14], 16)
    assert card["local_address"] == os.environ[f"NETLAB_PC_ADDR{k}"], card
    assert card["in_subnet"] is True, card
PY
    echo "scan $scan: all $expected cards listed"
done

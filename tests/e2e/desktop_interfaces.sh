#!/usr/bin/env bash
# A desktop's interfaces: loopback, a segment with a card, a VPN tunnel with carrier and a cable
# that is unplugged. The window's scan cycle and norvane-cli scan each send exactly one request,
# from the segment's address; nothing goes into the tunnel, and the card is listed. Loopback is
# still there for --address to name, and is scanned once nothing else is left. The addresses that
# are not scanned are still this computer's: plan and apply keep cards off them.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${NORVANE_CLI:?}" "${NETLAB_TUN_LOG:?run me with --tunnel}" "${NETLAB_UNPLUGGED_ADDR:?}"

REQUEST='to=255\.255\.255\.255:3250 len=12 data="Module Scan\."$'

start_card card "$NETLAB_CARD1" --mac 02-00-00-00-00-91 --ip "$NETLAB_CARD1_IP"
# The pc hears its own broadcasts, loopback's included: a listener there sees every request.
start_card pc "$NETLAB_PC" --listen-only

probe scan
expect_line "$WORK/probe.out" "addresses: $NETLAB_PC_ADDR1"
expect_line "$WORK/probe.out" "scan: cards=1"
expect_line "$WORK/probe.out" "$(default_row 1 "$NETLAB_CARD1_IP" 02-00-00-00-00-91)"
wait_for_line "$WORK/pc.log" "^recv "
expect_count "$WORK/pc.log" "^recv " 1
expect_count "$WORK/pc.log" "^recv from=192\.0\.2\.1:[0-9]+ $REQUEST" 1

"$NORVANE_CLI" scan --json >"$WORK/cli.out" 2>"$WORK/cli.err" ||
    fail "norvane-cli scan exited $?: $(cat "$WORK/cli.out" "$WORK/cli.err")"
expect_contains "$WORK/cli.err" "Scanned 1 address"
expect_contains "$WORK/cli.out" '"mac": "02-00-00-00-00-91"'
expect_contains "$WORK/cli.out" "\"local_address\": \"$NETLAB_PC_ADDR1\""
expect_count "$WORK/pc.log" "^recv " 2
expect_count "$WORK/pc.log" "^recv from=192\.0\.2\.1:[0-9]+ $REQUEST" 2

# Named explicitly, loopback is scanned.
"$NORVANE_CLI" scan --address 127.0.0.1 >/dev/null 2>"$WORK/loopback.err" || true
expect_contains "$WORK/loopback.err" "No card answered on 127.0.0.1"
expect_count "$WORK/pc.log" "^recv from=127\.0\.0\.1:[0-9]+ $REQUEST" 1
expect_absent "$WORK/pc.log" "from=$NETLAB_UNPLUGGED_ADDR:"
expect_absent "$WORK/pc.log" "from=$NETLAB_TUN_ADDR:"

# The recorder does see what is routed into the tunnel: a marker, once the scans are over.
echo -n marker >/dev/udp/10.8.0.1/9
wait_for_line "$NETLAB_TUN_LOG" "to=10\.8\.0\.1:9 len=6$"
expect_count "$NETLAB_TUN_LOG" "^ipv4 " 1
expect_count "$NETLAB_TUN_LOG" "3250" 0

# Every address of this computer is its own, scanned or not: the unplugged cable's, and the same
# address once its interface is switched off. plan skips it, and apply refuses a card on it.
printf 'mac,ip\n02-00-00-00-00-91,%s\n' "$NETLAB_UNPLUGGED_ADDR" >"$WORK/mine.csv"
for state in unplugged down; do
    [[ $state == down ]] && ip link set eth9 down
    "$NORVANE_CLI" plan --range "$NETLAB_UNPLUGGED_ADDR-10.99.1.9" --mask 255.255.255.0 \
        --gateway 0.0.0.0 >"$WORK/plan.csv" 2>"$WORK/plan.err" ||
        fail "plan ($state) exited $?: $(cat "$WORK/plan.err")"
    expect_contains "$WORK/plan.err" "skipped $NETLAB_UNPLUGGED_ADDR: this computer's"
    expect_contains "$WORK/plan.csv" "02-00-00-00-00-91,10.99.1.2,"
    status=0
    "$NORVANE_CLI" apply "$WORK/mine.csv" --dry-run >/dev/null 2>"$WORK/apply.err" || status=$?
    ((status == 2)) || fail "apply --dry-run ($state) exited $status: $(cat "$WORK/apply.err")"
    expect_contains "$WORK/apply.err" \
        "$NETLAB_UNPLUGGED_ADDR is held by 02-00-00-00-00-91 and by this computer"
done
expect_absent "$WORK/pc.log" "from=$NETLAB_UNPLUGGED_ADDR:"

# With the segment's interface switched off too, only loopback is left: the scan uses it.
ip link set "$NETLAB_PC_IF1" down
probe scan
expect_line "$WORK/probe.out" "addresses: 127.0.0.1"
expect_line "$WORK/probe.out" "scan: cards=0"
expect_count "$WORK/pc.log" "^recv from=127\.0\.0\.1:[0-9]+ $REQUEST" 2

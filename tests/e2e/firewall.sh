#!/usr/bin/env bash
# Behind a default-deny firewall in the pc (what ufw sets up: inbound dropped unless connection
# tracking relates it to something sent) no card's answer arrives and norvane-cli names the
# firewall. The nftables rule that the README and the manual pages give lets the answers in, by
# unicast and by broadcast, and still drops a datagram from another source port.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${NORVANE_CLI:?}" "${README:?}" "${MAN_FIREWALL:?}" "${NETLAB_PC:?}"

# The firewall is the lab pc's, whatever namespace this script was started in.
pc_nft() {
    ip netns exec "$NETLAB_PC" nft "$@"
}

# The nftables rule of the README and of the manual pages' section, the same in both.
documented=$(python3 - "$README" "$MAN_FIREWALL" <<'PY'
import re, sys
found = []
for path in sys.argv[1:]:
    # roff's escaped minus and backslash as a shell reads them, continued lines joined.
    text = open(path).read().replace("\\-", "-").replace("\\e\n", "\\\n")
    text = re.sub(r"\\\n\s*", " ", text)
    rules = re.findall(r"^sudo (nft insert rule .*)$", text, re.M)
    if len(rules) != 1:
        sys.exit(f"{path} gives {len(rules)} nftables rules, not 1")
    found.append(rules[0].split())
if found[0] != found[1]:
    sys.exit(f"the README's rule {found[0]} differs from the manual's {found[1]}")
print(" ".join(found[0]))
PY
) || fail "no documented nftables rule"
read -ra rule <<<"$documented"
[[ ${rule[0]} == nft ]] || fail "the documented rule is not an nft command: $documented"
read -r first last </proc/sys/net/ipv4/ip_local_port_range
[[ " $documented " == *" udp dport $first-$last "* ]] ||
    fail "the documented rule does not let in the ports handed out here, $first-$last: $documented"

pc_nft -f - <<'EOF'
table inet filter {
    chain input {
        type filter hook input priority filter; policy drop;
        ct state established,related accept
        iif lo accept
        udp sport 3251 counter comment "left to the policy"
    }
}
EOF

start_card unicast "$NETLAB_CARD1" --mac 02-00-00-00-00-01 --ip "$NETLAB_CARD1_IP" \
    --reply unicast
start_card broadcast "$NETLAB_CARD2" --mac 02-00-00-00-00-02 --ip "$NETLAB_CARD2_IP" \
    --reply broadcast
rows=("$(default_row 1 192.0.2.11 02-00-00-00-00-01)"
    "$(default_row 2 192.0.2.12 02-00-00-00-00-02)")

# Both cards answer, and the firewall drops both answers.
status=0
"$NORVANE_CLI" scan >"$WORK/closed.out" 2>"$WORK/closed.err" || status=$?
((status == 1)) || fail "scan behind the firewall exited $status: $(cat "$WORK/closed.err")"
expect_contains "$WORK/closed.err" "No card answered on 192.0.2.1"
expect_contains "$WORK/closed.err" "default-deny firewall drops them"
# shellcheck disable=SC2016 # the backquotes are the message's own
expect_contains "$WORK/closed.err" 'section FIREWALL of `man norvane-cli`'
expect_count "$WORK/unicast.log" "^send to=192\.0\.2\.1:[0-9]+ " 1
expect_count "$WORK/broadcast.log" "^send to=255\.255\.255\.255:[0-9]+ " 1
probe scan
expect_line "$WORK/probe.out" "scan: cards=0"

pc_nft "${rule[@]:1}"
"$NORVANE_CLI" scan --csv >"$WORK/open.csv" 2>"$WORK/open.err" ||
    fail "scan with the rule exited $?: $(cat "$WORK/open.err")"
expect_count "$WORK/open.csv" "^192\.0\.2\.11,.*,02-00-00-00-00-01," 1
expect_count "$WORK/open.csv" "^192\.0\.2\.12,.*,02-00-00-00-00-02," 1
probe scan
expect_line "$WORK/probe.out" "scan: cards=2"
expect_rows_in_any_order "$WORK/probe.out" "${rows[@]}"

# From the same card, to a port the rule names, but from source port 3251: it reaches the end of
# the chain, where only the policy is left.
ip netns exec "$NETLAB_CARD1" python3 -c '
import socket, sys
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("", 3251))
s.sendto(b"Protocol version = 1.0;", (sys.argv[1], int(sys.argv[2])))' "$NETLAB_PC_ADDR1" "$first"
for ((tries = 0; tries < 100; tries++)); do
    pc_nft list chain inet filter input >"$WORK/chain"
    grep -q 'udp sport 3251 counter packets 1 ' "$WORK/chain" && break
    sleep 0.05
done
grep -q 'udp sport 3251 counter packets 1 ' "$WORK/chain" ||
    fail "the datagram from port 3251 did not reach the policy: $(cat "$WORK/chain")"

# Taken back as the manuals say: by the handle that the listing shows.
handle=$(pc_nft -a list chain inet filter input |
    sed -n 's/.* comment "norvane" # handle \([0-9]*\)$/\1/p')
[[ -n $handle ]] || fail "no handle for the norvane rule: $(pc_nft -a list chain inet filter input)"
pc_nft delete rule inet filter input handle "$handle"
pc_nft list chain inet filter input >"$WORK/chain"
expect_absent "$WORK/chain" "norvane"

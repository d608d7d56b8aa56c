#!/usr/bin/env bash
# norvane-cli configure against simulated cards: the command keeps what is not given and goes out
# once, from the pc address the card was heard on, so that a password reaches no other segment;
# the check after it tells applied (0), other settings (3: ignored, wrong password) and no answer
# (4); bad input and unknown MACs are refused with no command sent.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${NORVANE_CLI:?}"

A=02-00-00-00-00-A1 # on both segments
B=02-00-00-00-00-B2 # on segment 1; ignores commands
C=02-00-00-00-00-C3 # on segment 2; has a password
printf 'Pa55-word\n' >"$WORK/c.password"
start_card a "$NETLAB_CARD1" --mac "$A" --ip "$NETLAB_CARD1_IP" --hostname before
start_card b "$NETLAB_CARD2" --mac "$B" --ip "$NETLAB_CARD2_IP" --ignore-configure
start_card c "$NETLAB_CARD3" --mac "$C" --ip "$NETLAB_CARD3_IP" --password-file "$WORK/c.password"

# configure NAME STATUS ARG...: runs norvane-cli configure ARG... with standard input from
# $WORK/NAME.in when it exists, output in $WORK/NAME.out and .err; fails unless it exits STATUS.
configure() {
    local name=$1 expected=$2 status=0 input=/dev/null
    shift 2
    [[ -e $WORK/$name.in ]] && input=$WORK/$name.in
    "$NORVANE_CLI" configure "$@" <"$input" >"$WORK/$name.out" 2>"$WORK/$name.err" || status=$?
    ((status == expected)) ||
        fail "configure $* exited $status, not $expected: $(cat "$WORK/$name.out" "$WORK/$name.err")"
}

# Bad input is refused before anything is sent, not even a scan.
configure bad_ip 2 "$A" --ip 192.0.2.300
expect_contains "$WORK/bad_ip.err" "--ip: '192.0.2.300' is not a dotted-decimal IPv4 address"
configure bad_hostname 2 "$A" --hostname 'x;IP = 192.0.2.99'
expect_contains "$WORK/bad_hostname.err" "contains ';'"
for card in a b c; do
    expect_count "$WORK/$card.log" '^recv ' 0
done

# An unknown MAC: the scan runs, no command follows.
configure unknown 2 02-00-00-00-00-FF --ip 192.0.2.50
expect_contains "$WORK/unknown.err" "no card reported MAC 02-00-00-00-00-FF; nothing was sent"
configure wrong_case 2 02:00:00:00:00:a1 --ip 192.0.2.50
expect_contains "$WORK/wrong_case.err" "did you mean $A?"
# A hears both pc addresses' requests, B and C one each.
for card_scans in a:4 b:2 c:2; do
    expect_count "$WORK/${card_scans%:*}.log" 'data="Module Scan\."' "${card_scans#*:}"
    expect_count "$WORK/${card_scans%:*}.log" 'data="Configure: ' 0
done

# Applied: what is not given keeps its value; one command, from the pc address that heard A first.
configure applied 0 "$A" --ip 192.0.2.77 --mask 255.255.0.0 --gateway 192.0.2.1 --hostname after
expect_line "$WORK/applied.out" "applied"
# The log shows the password, empty here, as ***.
COMMAND="Configure: $A;Password: ;IP = 192.0.2.77;SN = 255.255.0.0;GW = 192.0.2.1;DHCP = OFF;HN = after;DNS1 = 0.0.0.0;DNS2 = 0.0.0.0;"
LOGGED=${COMMAND/Password: ;/Password: ***;}
expect_count "$WORK/a.log" "^recv from=(192\.0\.2\.1|198\.51\.100\.1):[0-9]+ to=255\.255\.255\.255:3250 len=${#COMMAND} data=\"${LOGGED//\*/\\*}\"$" 1
FROM=$(grep -oE "^recv from=[0-9.]+:[0-9]+ to=255\.255\.255\.255:3250 len=${#COMMAND} " "$WORK/a.log" | sed -E 's/^recv from=([0-9.]+):.*/\1/')
expect_line "$WORK/applied.err" "Sent the settings to $A from $FROM"
expect_count "$WORK/a.log" "^configure mac=$A outcome=applied$" 1

# A card that ignores the command.
configure ignored 3 "$B" --hostname other --dhcp on
expect_line "$WORK/ignored.out" "dhcp: sent ON, card reports OFF"
expect_line "$WORK/ignored.out" "hn: sent other, card reports cardsim"
expect_contains "$WORK/ignored.err" "still reports other settings"

# A wrong password, then the right one.
printf 'pa55-word\n' >"$WORK/wrong.in"
configure wrong 3 "$C" --password-stdin --ip 198.51.100.99
expect_line "$WORK/wrong.out" "ip: sent 198.51.100.99, card reports $NETLAB_CARD3_IP"
expect_count "$WORK/c.log" "^configure mac=$C outcome=wrong-password$" 1
cp "$WORK/c.password" "$WORK/right.in"
configure right 0 "$C" --password-stdin --hostname c-new
expect_line "$WORK/right.out" "applied"
# C's commands, with its password, never reached segment 1, where B listens.
expect_count "$WORK/b.log" "data=\"Configure: $C;" 0
for name in wrong right; do
    expect_absent "$WORK/$name.out" "a55-word"
    expect_absent "$WORK/$name.err" "a55-word"
done

# A card that stops answering once it has the command.
(
    wait_for_line "$WORK/a.log" 'data="Configure: .*HN = gone;'
    kill -TERM "${CARD_PIDS[a]}"
) &
watcher=$!
configure gone 4 "$A" --hostname gone
expect_line "$WORK/gone.out" "no answer"
expect_contains "$WORK/gone.err" "no longer answers"
wait "$watcher"

#!/usr/bin/env bash
# The configure cycle: the card receives exactly the command's bytes from each pc address; after
# the pause the new scan shows its new settings; a wrong password leaves it unchanged.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

printf 'alpha-1\n' >"$WORK/card.password"
printf 'alpha-1\n' >"$WORK/right.password"
printf 'Alpha-1\n' >"$WORK/wrong.password"
start_card card "$NETLAB_CARD1" --mac 02-00-00-00-00-61 --ip "$NETLAB_CARD1_IP" \
    --hostname before --password-file "$WORK/card.password"

# received FILE SOURCE TEXT: the card's log has one line for a datagram from SOURCE to the
# discovery port whose logged bytes are TEXT.
received_once() {
    local found
    found=$(grep -F -- " data=\"$3\"" "$1" |
        grep -Ec "^recv from=$2:[0-9]+ to=255\.255\.255\.255:3250 " || true)
    ((found == 1)) || fail "$1 has $found datagrams from $2 holding $3"$'\n'"$(cat "$1")"
}

# The log masks the password; every other byte of the command is shown as received.
PASSWORD=alpha-1
MASK='***'
MASKED='Configure: 02-00-00-00-00-61;Password: ***;IP = 192.0.2.77;SN = 255.255.0.0;GW = 192.0.2.1;DHCP = ON;HN = after;DNS1 = 192.0.2.53;DNS2 = 198.51.100.53;'
LENGTH=$((${#MASKED} - ${#MASK} + ${#PASSWORD})) # the bytes sent, password and all

probe configure --mac 02-00-00-00-00-61 --password-file "$WORK/right.password" \
    --ip 192.0.2.77 --sn 255.255.0.0 --gw 192.0.2.1 --dhcp ON --hn after \
    --dns1 192.0.2.53 --dns2 198.51.100.53
cp "$WORK/probe.out" "$WORK/right.out"

expect_line "$WORK/right.out" "command: length=$LENGTH"
expect_count "$WORK/card.log" '^recv .* data="Configure: ' 2
received_once "$WORK/card.log" '192\.0\.2\.1' "$MASKED"
received_once "$WORK/card.log" '198\.51\.100\.1' "$MASKED"
expect_count "$WORK/card.log" " len=$LENGTH data=\"Configure: " 2
expect_count "$WORK/card.log" '^configure mac=02-00-00-00-00-61 outcome=applied$' 2
# The pause comes between the sends and the scan that shows the new settings.
pause=$(grep -nFx "pause: 1000" "$WORK/right.out" | cut -d: -f1)
scan=$(grep -nFx "scan: cards=1" "$WORK/right.out" | cut -d: -f1)
((${pause:-0} > 0 && ${scan:-0} > pause)) || fail "no pause before the scan: $(cat "$WORK/right.out")"
expect_line "$WORK/right.out" "row 1: 192.0.2.77|255.255.0.0|192.0.2.1|ON|1.00|Simulated|02-00-00-00-00-61"
expect_count "$WORK/right.out" '^entry 0: .* hn=after pswd=ON dns1=192\.0\.2\.53 dns2=198\.51\.100\.53 protocol_version=' 1
expect_line "$WORK/right.out" "window: idle selected=0,1 edit=shown view=shown"

probe configure --mac 02-00-00-00-00-61 --password-file "$WORK/wrong.password" \
    --ip 192.0.2.99 --sn 255.255.255.0 --gw 0.0.0.0 --dhcp OFF --hn wrong \
    --dns1 0.0.0.0 --dns2 0.0.0.0
expect_count "$WORK/card.log" '^configure mac=02-00-00-00-00-61 outcome=wrong-password$' 2
expect_line "$WORK/probe.out" "row 1: 192.0.2.77|255.255.0.0|192.0.2.1|ON|1.00|Simulated|02-00-00-00-00-61"
expect_count "$WORK/probe.out" '^entry 0: .* hn=after ' 1

stop_cards
for file in card.log card.err right.out probe.out probe.err; do
    expect_absent "$WORK/$file" alpha-1
    expect_absent "$WORK/$file" Alpha-1
done

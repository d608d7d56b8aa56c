#!/usr/bin/env bash
# The configure cycle: the card receives exactly the command's bytes, with a password only from
# the pc address it was heard on, without one from each pc address; after the pause the new
# scan shows its new settings; a wrong password leaves it unchanged.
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

probe configure --mac 02-00-00-00-00-61 --heard-on "$NETLAB_PC_ADDR1" \
    --password-file "$WORK/right.password" --ip 192.0.2.77 --sn 255.255.0.0 --gw 192.0.2.1 \
    --dhcp ON --hn after --dns1 192.0.2.53 --dns2 198.51.100.53
cp "$WORK/probe.out" "$WORK/right.out"

expect_line "$WORK/right.out" "command: length=$LENGTH"
expect_count "$WORK/card.log" '^recv .* data="Configure: ' 1
received_once "$WORK/card.log" '192\.0\.2\.1' "$MASKED"
expect_count "$WORK/card.log" " len=$LENGTH data=\"Configure: " 1
expect_count "$WORK/card.log" '^configure mac=02-00-00-00-00-61 outcome=applied$' 1
# The pause comes between the sends and the scan that shows the new settings.
pause=$(grep -nFx "pause: 1000" "$WORK/right.out" | cut -d: -f1)
scan=$(grep -nFx "scan: cards=1" "$WORK/right.out" | cut -d: -f1)
((${pause:-0} > 0 && ${scan:-0} > pause)) || fail "no pause before the scan: $(cat "$WORK/right.out")"
expect_line "$WORK/right.out" "row 1: 192.0.2.77|255.255.0.0|192.0.2.1|ON|1.00|Simulated|02-00-00-00-00-61"
expect_count "$WORK/right.out" '^entry 0: .* hn=after pswd=ON dns1=192\.0\.2\.53 dns2=198\.51\.100\.53 protocol_version=' 1
expect_line "$WORK/right.out" "window: idle selected=0,1 edit=shown view=shown"

probe configure --mac 02-00-00-00-00-61 --heard-on "$NETLAB_PC_ADDR2" \
    --password-file "$WORK/wrong.password" --ip 192.0.2.99 --sn 255.255.255.0 --gw 0.0.0.0 \
    --dhcp OFF --hn wrong --dns1 0.0.0.0 --dns2 0.0.0.0
expect_count "$WORK/card.log" '^recv from=198\.51\.100\.1:.* data="Configure: ' 1
expect_count "$WORK/card.log" '^configure mac=02-00-00-00-00-61 outcome=wrong-password$' 1
expect_line "$WORK/probe.out" "row 1: 192.0.2.77|255.255.0.0|192.0.2.1|ON|1.00|Simulated|02-00-00-00-00-61"
expect_count "$WORK/probe.out" '^entry 0: .* hn=after ' 1

# Without a password, from every address: the card refuses it, but both reach it.
probe configure --mac 02-00-00-00-00-61 --heard-on "$NETLAB_PC_ADDR1" \
    --ip 192.0.2.98 --sn 255.255.255.0 --gw 0.0.0.0 --dhcp OFF --hn none \
    --dns1 0.0.0.0 --dns2 0.0.0.0
UNLOCKED='Configure: 02-00-00-00-00-61;Password: ***;IP = 192.0.2.98;SN = 255.255.255.0;GW = 0.0.0.0;DHCP = OFF;HN = none;DNS1 = 0.0.0.0;DNS2 = 0.0.0.0;'
received_once "$WORK/card.log" '192\.0\.2\.1' "$UNLOCKED"
received_once "$WORK/card.log" '198\.51\.100\.1' "$UNLOCKED"
expect_count "$WORK/card.log" '^configure mac=02-00-00-00-00-61 outcome=wrong-password$' 3

# A password whose address is no longer the pc's is sent nowhere.
probe_fails=0
"$SCAN_PROBE" configure --mac 02-00-00-00-00-61 --heard-on 192.0.2.250 \
    --password-file "$WORK/right.password" --hn gone >"$WORK/gone.out" 2>&1 || probe_fails=$?
((probe_fails == 3)) || fail "scan_probe exited $probe_fails: $(cat "$WORK/gone.out")"
expect_contains "$WORK/gone.out" "error: Nothing was sent"
expect_count "$WORK/card.log" '^recv .* data="Configure: ' 4 # 1 + 1 + 2

stop_cards
for file in card.log card.err right.out probe.out probe.err gone.out; do
    expect_absent "$WORK/$file" alpha-1
    expect_absent "$WORK/$file" Alpha-1
done

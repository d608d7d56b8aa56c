#!/usr/bin/env bash
# norvane-cli.exe configures simulated cards: a command that the card applies is verified (0), a
# wrong password gives 3 and changes nothing, the right one applies; no password is ever shown,
# and without one at hand the program stops as the Linux build does.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

OPEN=02-00-00-00-00-A1  # answers by unicast
LOCKED=02-00-00-00-00-B2 # answers by broadcast, has a password
SECRET=Win-Secret-77
printf '%s\n' "$SECRET" >"$WORK/locked.password"
start_card open "$NETLAB_CARD1" --mac "$OPEN" --ip "$NETLAB_CARD1_IP" --hostname before
start_card locked "$NETLAB_CARD2" --mac "$LOCKED" --ip "$NETLAB_CARD2_IP" --reply broadcast \
    --password-file "$WORK/locked.password"

run windows applied 0 configure "$OPEN" --ip 192.0.2.77 --hostname after
expect_line "$WORK/windows.applied.out" "applied"
expect_count "$WORK/open.log" "^configure mac=$OPEN outcome=applied$" 1
run linux check 0 scan --address 192.0.2.1 --json
expect_contains "$WORK/linux.check.out" '"ip": "192.0.2.77"'
expect_contains "$WORK/linux.check.out" '"hn": "after"'

printf 'wrong-%s\n' "$SECRET" >"$WORK/wrong.in"
run windows wrong 3 configure "$LOCKED" --password-stdin --hostname wrong
expect_line "$WORK/windows.wrong.out" "hn: sent wrong, card reports cardsim"
expect_count "$WORK/locked.log" "^configure mac=$LOCKED outcome=wrong-password$" 1

# CR LF ends the line on standard input, as a Windows editor writes it.
printf '%s\r\n' "$SECRET" >"$WORK/right.in"
run windows right 0 configure "$LOCKED" --password-stdin --hostname right
expect_line "$WORK/windows.right.out" "applied"
expect_count "$WORK/locked.log" "^configure mac=$LOCKED outcome=applied$" 1

# No --password-stdin and no console to ask at.
for build in windows linux; do
    run "$build" no_password 2 configure "$LOCKED" --hostname none
done
same_output no_password

stop_cards
for file in "$WORK"/*.out "$WORK"/*.err "$WORK"/*.log; do
    expect_absent "$file" "$SECRET"
done

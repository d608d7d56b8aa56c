#!/usr/bin/env bash
# What a screen reader hears of the "Commission Cards" window's status line while Apply waits
# for a card: each new text is told as the line's changed name and as a change of its live
# region, from outside the program as a screen reader listens (an out-of-context event hook),
# and nothing is told twice. The progress bar's value is the system control's to tell; Wine's
# tells nothing.
source "$(dirname "${BASH_SOURCE[0]}")/gui_lib.sh"

A=02-00-00-00-00-01
COMMISSION="Commission Cards"
start_card a "$NETLAB_CARD1" --mac "$A" --ip "$NETLAB_CARD1_IP"
start_norvane
dump "$MAIN" main
until_rows main 1 '[0-9.]+\|.*'
focus "$MAIN"
click main "row 1:"
keys shift+F10 c
dump "$COMMISSION" com
focus "$COMMISSION"
"$WINE" "$WINDOW_PROBE_EXE" events "$COMMISSION" >"$WORK/events.out" 2>&1 &
listener=$!
wait_for_line "$WORK/events.out" '^ready$'

keys alt+c Home space
until_dump "$COMMISSION" com '^ticked: 1$'
type_address com 1 192.0.2.100
keys alt+f
until_rows com 1 "\|$A\|$NETLAB_CARD1_IP\|192\.0\.2\.100\|.*"
# Held, the card answers only once the window has shown that it waits for it.
hold_card a
keys alt+a
until_dump "$COMMISSION" com "control Static \"Waiting for $A\""
release_card a
until_rows com 1 '.*\|applied'
focus "$COMMISSION"
keys alt+e
gone "$COMMISSION"
wait "$listener" || fail "the listener failed: $(cat "$WORK/events.out")"

for text in 'Sent 1 commands; waiting for the cards to answer' "Waiting for $A" ''; do
    for event in namechange liveregionchanged; do
        expect_count "$WORK/events.out" "^event $event client 0 Static \"$text\"\$" 1
    done
done
cat "$WORK/events.out"
dump "$MAIN" main
click main 'control Button "Exit"'
wait_for_exit

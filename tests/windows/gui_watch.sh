#!/usr/bin/env bash
# A commissioning day in norvane.exe's "Commission Cards" window, driven by real input: "Assign
# as they appear" and "Watch" by their access keys, three cards with one factory address powered
# on one at a time, each as the one before is applied; each is appended in that order, takes the
# next address and host name and ends "applied"; Ctrl+A and Space tick every row, the heading's
# box clears them, and "Save Results…" writes a record that norvane-cli apply finds done.
source "$(dirname "${BASH_SOURCE[0]}")/gui_lib.sh"
: "${NORVANE_CLI:?}"

COMMISSION="Commission Cards"
start_card listed "$NETLAB_CARD1" --mac 02-00-00-00-01-01 --ip 192.0.2.50
start_norvane
dump "$MAIN" main
until_rows main 1 '[0-9.]+\|.*'
until_dump "$MAIN" main 'control Button "Scan" visible 1'
focus "$MAIN"
click main "row 1:"
keys shift+F10 c
dump "$COMMISSION" com
focus "$COMMISSION"

type_address com 1 192.0.2.100
keys alt+n
type_text 'line-{n:02}'
keys alt+y
until_dump "$COMMISSION" com 'control Button "Assign as the&y appear" visible 1 enabled 1 checked 1'
keys alt+w
until_dump "$COMMISSION" com 'control Button "Stop &Watching" visible 1 enabled 1'
# While it watches, Apply, the plans and the tick box wait; Save Results has nothing yet.
for caption in '&Apply' '&Open Plan…' 'Sa&ve Plan…' 'Assign as the&y appear' 'Save Res&ults…'; do
    grep -Fq "control Button \"$caption\" visible 1 enabled 0" "$WORK/com.dump" ||
        fail "$caption serves during a watch: $(cat "$WORK/com.dump")"
done
# A card heard in the first round is one listed at the start: the first new one is powered on
# once that round has counted the listed card.
until_dump "$COMMISSION" com 'control Static "Watching: 1 card, '
MACS=(02-00-00-00-02-03 02-00-00-00-02-01 02-00-00-00-02-02)
for k in 0 1 2; do
    namespace=NETLAB_CARD$((k + 2))
    start_card "new$k" "${!namespace}" --mac "${MACS[k]}" --ip 192.168.0.10
    until_rows com 1 "\|${MACS[k]}\|192\.0\.2\.10$k\|192\.0\.2\.10$k\|.*\|line-0$((k + 1))\|applied"
done
keys alt+w
until_dump "$COMMISSION" com 'control Static "Watched: 4 cards, 3 new, 3 assigned, 0 awaited"'
for k in 0 1 2; do
    [[ $(cell com $((k + 2)) 2) == "${MACS[k]}" ]] ||
        fail "row $((k + 2)) is not the card powered on $((k + 1))th: $(cat "$WORK/com.dump")"
    expect_count "$WORK/new$k.log" "^configure mac=${MACS[k]} outcome=applied$" 1
done
expect_count "$WORK/listed.log" '^configure mac=02-00-00-00-01-01 ' 0
expect_line "$WORK/com.dump" "ticked: 2 3 4"

# Ctrl+A and Space tick every row; the heading's box then clears them all.
keys alt+c ctrl+a space
until_dump "$COMMISSION" com '^ticked: 1 2 3 4$'
# The tick column's heading: the top of the list, half the heading's 20 pixels down at 96 dpi.
read -r x y width height < <(grep -E '^control SysListView32 ' "$WORK/com.dump" |
    sed -E 's/.* at (-?[0-9]+) (-?[0-9]+) size ([0-9]+) ([0-9]+).*/\1 \2 \3 \4/')
heading_y=$((y - height / 2 + 10))
xdotool mousemove --sync $((x - width / 2 + 12)) "$heading_y" click 1
until_dump "$COMMISSION" com '^ticked:$'

keys alt+u
file_box "Save Results" "$WORK/day.csv"
wait_for_file "$WORK/day.csv"
for k in 0 1 2; do
    grep -q "^${MACS[k]},192\.0\.2\.10$k,.*,192\.168\.0\.10,applied,no," "$WORK/day.csv" ||
        fail "the record lacks ${MACS[k]}: $(cat "$WORK/day.csv")"
done
"$NORVANE_CLI" apply "$WORK/day.csv" --dry-run >"$WORK/dry.out" 2>"$WORK/dry.err" ||
    fail "the record fails the dry run: $(cat "$WORK/day.csv" "$WORK/dry.out" "$WORK/dry.err")"
expect_count "$WORK/dry.out" '^02-[0-9-]+  unchanged$' 3

focus "$COMMISSION"
keys alt+e
gone "$COMMISSION"
dump "$MAIN" main
click main 'control Button "Exit"'
wait_for_exit
stop_cards

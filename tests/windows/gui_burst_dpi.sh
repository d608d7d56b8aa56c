#!/usr/bin/env bash
# norvane.exe at 144 dpi: 254 cards answering in one burst are all listed; every window is
# scaled by 1.5 with no caption cut; a help window opened during a scan holds the scan until it
# closes; a row clicked during a scan does not stay highlighted when Edit acts on row 1.
source "$(dirname "${BASH_SOURCE[0]}")/gui_lib.sh"

# client_is NAME WIDTH HEIGHT: the dump's client area, within a pixel of it (rounding).
client_is() {
    local width height
    read -r width height < <(sed -nE '1s/.* client ([0-9]+) ([0-9]+) .*/\1 \2/p' "$WORK/$1.dump")
    ((${width:-0} - $2 <= 1 && $2 - ${width:-0} <= 1 && ${height:-0} - $3 <= 1 &&
        $3 - ${height:-0} <= 1)) ||
        fail "$1's client area is ${width:-?} x ${height:-?}, not $2 x $3"$'\n'"$(cat "$WORK/$1.dump")"
}
rows() {
    grep -c '^row ' "$WORK/$1.dump" || true
}

start_card burst "$NETLAB_CARD1" --count 254
start_norvane
dump "$MAIN" main
(($(rows main) == 254)) || fail "$(rows main) rows, not 254"
expect_line "$WORK/main.dump" "selected: 1"
grep -q ' dpi 144 ' "$WORK/main.dump" || fail "not 144 dpi: $(head -1 "$WORK/main.dump")"
# 1.5 x 674 x 233, and the designed pixels of every control scaled alike.
client_is main 1011 350
grep -Fq 'control Button "Scan" visible 1 enabled 1 checked 0 at ' "$WORK/main.dump" &&
    grep -Eq '^control Button "Scan" .* size 135 38 ' "$WORK/main.dump" ||
    fail "the Scan button is not 135 x 38: $(grep '"Scan"' "$WORK/main.dump")"
captions_fit main

click main 'control Button "Edit"'
dump "Configure IP Address" config
client_is config 771 543
captions_fit config
click config 'control Button "Cancel"'
gone "Configure IP Address"

click main 'control Button "Help"'
dump "Norvane Help" help
client_is help 513 549
captions_fit help
close_box "Norvane Help"
gone "Norvane Help"
stop_cards

# Thirty cards a scan, one every 200 ms: Help, clicked at once after Scan, opens while the scan
# waits and holds it; the cards that answered meanwhile are listed when it closes.
start_card slow "$NETLAB_CARD2" --count 30 --interval-ms 200
dump "$MAIN" main
read -r scan_x scan_y < <(at main 'control Button "Scan"')
read -r help_x help_y < <(at main 'control Button "Help"')
xdotool mousemove --sync "$scan_x" "$scan_y" click 1 mousemove --sync "$help_x" "$help_y" click 1
dump "Norvane Help" help
# Every reply has been sent, and the scan has not taken them.
for ((tries = 0; tries < 200; tries++)); do
    (($(grep -c '^send ' "$WORK/slow.log" || true) == 30)) && break
    sleep 0.05
done
(($(grep -c '^send ' "$WORK/slow.log" || true) == 30)) || fail "the cards did not all answer"
dump "$MAIN" main_held
(($(rows main_held) < 30)) || fail "the scan went on under Help: $(rows main_held) rows"
grep -q 'control Button "Scan" visible 0' "$WORK/main_held.dump" || fail "the scan had ended"
close_box "Norvane Help"
gone "Norvane Help"
until_dump "$MAIN" main 'control Button "Scan" visible 1'
(($(rows main) == 30)) || fail "$(rows main) rows after the scan, not 30"

# Row 3 clicked while twelve cards answer 800 ms apart: when the scan ends, row 1 is both the
# highlighted row and the card that Edit opens. Row 3 is clicked where the last dump showed it,
# since a dump takes long while the scan runs.
stop_cards
start_card slower "$NETLAB_CARD2" --count 12 --interval-ms 800
click main 'control Button "Scan"'
read -r row_x row_y < <(at main "row 3:")
until_dump "$MAIN" scanning 'control Button "Scan" visible 0'
until_dump "$MAIN" scanning '^row 3: '
xdotool mousemove --sync "$row_x" "$row_y" click 1
until_dump "$MAIN" clicked '^selected: 3$'
grep -q 'control Button "Scan" visible 0' "$WORK/clicked.dump" ||
    fail "the scan ended before row 3 was clicked"
until_dump "$MAIN" main 'control Button "Scan" visible 1'
expect_line "$WORK/main.dump" "selected: 1"
first_mac=$(sed -nE 's/^row 1: .*\|([^|]+) at -?[0-9]+ -?[0-9]+$/\1/p' "$WORK/main.dump")
[[ -n $first_mac ]] || fail "no MAC in row 1: $(cat "$WORK/main.dump")"
click main 'control Button "Edit"'
dump "Configure IP Address" config
grep -Fq "control Static \"$first_mac\" visible 1" "$WORK/config.dump" ||
    fail "the dialog does not name $first_mac:"$'\n'"$(cat "$WORK/config.dump")"
click config 'control Button "Cancel"'
gone "Configure IP Address"

click main 'control Button "Exit"'
wait_for_exit
((NORVANE_STATUS == 0)) || fail "norvane.exe exited $NORVANE_STATUS"

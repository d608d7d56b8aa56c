#!/usr/bin/env bash
# norvane.exe's "Commission Cards" window and the grid's menu, driven by real input against
# simulated cards on two segments: ten cards (unicast answers on one segment, broadcast on the
# other), eight of them ticked, filled from a first address and applied; then a card that
# restarts to apply, a card whose password is typed wrong, a plan with two cards on one address,
# and plans saved in the window and made by norvane-cli.
source "$(dirname "${BASH_SOURCE[0]}")/gui_lib.sh"
: "${NORVANE_CLI:?}"

COMMISSION="Commission Cards"
printf 'sesame\n' >"$WORK/lock.password"
start_card s1 "$NETLAB_CARD1" --count 6 --mac 02-00-00-00-01-01 --ip 192.0.2.101
# The second segment's cards name their type as a formula, which Copy writes as text.
HOSTILE_TYPE='=HYPERLINK("http://x","y")'
start_card s2 "$NETLAB_CARD2" --count 4 --mac 02-00-00-00-02-01 --ip 198.51.100.101 \
    --reply broadcast --fb-type "$HOSTILE_TYPE"
LOGS=("$WORK/s1.log" "$WORK/s2.log")

expect_control() { # NAME LINE-START
    grep -Fq -- "$2" "$WORK/$1.dump" || fail "$1 lacks: $2"$'\n'"$(cat "$WORK/$1.dump")"
}
commands_seen() {
    cat "$WORK"/*.log | grep -c 'data="Configure: ' || true
}

# The grid's menu from the keyboard (Shift+F10 at the selected row): "Copy" puts the selected
# row on the clipboard, tab-separated, each cell guarded for a spreadsheet; "Save List…" writes
# what norvane-cli export writes.
start_norvane
dump "$MAIN" main
until_rows main 10 '[0-9.]+\|.*'
focus "$MAIN"
# expect_copy: "Copy" of the selected row gives its cells as the dump shows them (quotes escaped
# there), tab-separated, the type of the second segment's cards quoted and written as text.
expect_copy() {
    keys shift+F10 o
    dump "$MAIN" main
    local row
    row=$(sed -n 's/^selected: //p' "$WORK/main.dump")
    copied=$(grep "^row $row: " "$WORK/main.dump" |
        sed -E -e "s/^row $row: (.*) at -?[0-9]+ -?[0-9]+\$/\1/" -e 's/\\"/"/g' | tr '|' '\t')
    copied=${copied//"$HOSTILE_TYPE"/"\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""}
    [[ $("$WINE" "$WINDOW_PROBE_EXE" clipboard) == "$copied" ]] ||
        fail "Copy put $("$WINE" "$WINDOW_PROBE_EXE" clipboard | od -c) on the clipboard, not row $row: $copied"
}
click main "row 2:"
expect_copy
keys End
expect_copy
[[ $copied == *$'\t"\'=HYPERLINK(""http://x"",""y"")"\t'* ]] || fail "the last row's type: $copied"
# Back to the top, where the clicks below find row 1.
keys Home
keys shift+F10 s
file_box "Save List" "$WORK/list.csv"
wait_for_file "$WORK/list.csv"
"$NORVANE_CLI" export >"$WORK/export.csv" 2>"$WORK/export.err" ||
    fail "norvane-cli export failed: $(cat "$WORK/export.err")"
diff <(sort "$WORK/export.csv") <(tr -d '\r' <"$WORK/list.csv" | sort) >"$WORK/list.diff" ||
    fail "Save List differs from norvane-cli export:"$'\n'"$(cat "$WORK/list.diff")"

# "Commission Cards…" by its access key opens the window on the ten cards, none ticked.
focus "$MAIN"
click main "row 1:"
keys shift+F10 c
dump "$COMMISSION" com
(($(grep -c '^row ' "$WORK/com.dump") == 10)) || fail "not ten rows: $(cat "$WORK/com.dump")"
expect_line "$WORK/com.dump" "ticked:"
dump "$MAIN" under
expect_control under "enabled 0"
captions_fit com

# Eight ticked from the keyboard: the list's access key, Space on each row.
focus "$COMMISSION"
keys alt+c Home
for ((row = 1; row <= 8; row++)); do
    keys space Down
done
until_dump "$COMMISSION" com '^ticked: 1 2 3 4 5 6 7 8$'
# Tab: the strip by rows (first address, step, mask; gateway, DNS 1, DNS 2; host names, DHCP,
# Fill), the list, then Apply, Open Plan, Save Plan, Assign as they appear, Watch and Close (the
# password fields, Stop Waiting and Save Results are disabled: no card has a password, nothing is
# awaited or done yet).
expect_tab_stops "$COMMISSION" com <<'TABS'
stop SysIPAddress32 at 90 8
stop Edit at 332 8
stop SysIPAddress32 at 574 8
stop SysIPAddress32 at 90 36
stop SysIPAddress32 at 332 36
stop SysIPAddress32 at 574 36
stop Edit at 90 64
stop Button at 268 66
stop Button at 882 62
stop SysListView32 at 8 112
stop Button at 8 436
stop Button at 204 436
stop Button at 302 436
stop Button at 412 440
stop Button at 560 436
stop Button at 882 436
TABS

# Filled from 192.0.2.150 with numbered host names: the ticked rows top to bottom.
type_address com 1 192.0.2.150
keys alt+n
type_text 'press-{n:02}'
keys alt+f
until_rows com 8 '\|[0-9-]+\|[0-9.]+\|192\.0\.2\.15[0-7]\|.*'
declare -a MACS=()
for ((row = 1; row <= 10; row++)); do
    MACS[row]=$(cell com "$row" 2)
done
for ((row = 1; row <= 8; row++)); do
    [[ $(cell com "$row" 4) == "192.0.2.$((149 + row))" && $(cell com "$row" 8) == "press-0$row" ]] ||
        fail "row $row is not filled in order: $(grep "^row $row:" "$WORK/com.dump")"
done
(($(commands_seen) == 0)) || fail "Fill sent a command"

# Applied: each of the eight gets its command once, byte for byte, the other two nothing, and
# every row ends "applied".
expect_control com 'control Button "&Apply" visible 1 enabled 1'
keys alt+a
until_rows com 8 '.*\|applied(; .*)?'
for ((row = 1; row <= 8; row++)); do
    mac=${MACS[row]}
    log=$WORK/s1.log
    [[ $mac == 02-00-00-00-02-* ]] && log=$WORK/s2.log
    COMMAND="Configure: $mac;Password: ***;IP = 192.0.2.$((149 + row));SN = 255.255.255.0;GW = 0.0.0.0;DHCP = OFF;HN = press-0$row;DNS1 = 0.0.0.0;DNS2 = 0.0.0.0;"
    expect_count "$log" "^recv from=[0-9.:]+ to=255\.255\.255\.255:3250 len=$((${#COMMAND} - 3)) data=\"$(sed 's/[.[\*^$]/\\&/g' <<<"$COMMAND")\"$" 1
    expect_count <(cat "${LOGS[@]}") "^configure mac=$mac outcome=applied$" 1
done
for row in 9 10; do
    expect_count <(cat "${LOGS[@]}") "^configure mac=${MACS[row]} " 0
done
# Each command goes out once, on the segment its card was heard on.
expect_count "$WORK/s1.log" 'data="Configure: ' 6
expect_count "$WORK/s2.log" 'data="Configure: ' 2

# Closed, the main window scans again and lists the new addresses.
keys alt+e
gone "$COMMISSION"
until_rows main 8 '192\.0\.2\.15[0-7]\|.*'

# Two more cards: one that restarts for 2 s to apply, one with a password. The system menu
# (Alt+Space) opens the window on them.
start_card restart "$NETLAB_CARD3" --mac 02-00-00-00-03-01 --ip 192.0.2.131 --restart-ms 2000
start_card lock "$NETLAB_CARD4" --mac 02-00-00-00-04-01 --ip 198.51.100.141 \
    --password-file "$WORK/lock.password"
LOGS+=("$WORK/restart.log" "$WORK/lock.log")
click main 'control Button "Scan"'
until_rows main 12 '[0-9.]+\|.*'
until_dump "$MAIN" main 'control Button "Scan" visible 1'
focus "$MAIN"
keys alt+space i
dump "$COMMISSION" com
row_of() { grep -E "^row [0-9]+: \|$1\|" "$WORK/com.dump" | sed -E 's/^row ([0-9]+):.*/\1/'; }
RESTART=$(row_of 02-00-00-00-03-01)
LOCK=$(row_of 02-00-00-00-04-01)
[[ -n $RESTART && -n $LOCK ]] || fail "the new cards are not listed: $(cat "$WORK/com.dump")"
SENT=$(commands_seen)

# Both ticked with the mouse; New IP typed into each cell (F2, then a double click): both on one
# address first, which keeps Apply unavailable and says so on the rows.
click com "row $RESTART:"
keys space
click com "row $LOCK:"
keys space
until_dump "$COMMISSION" com "^ticked: ($RESTART $LOCK|$LOCK $RESTART)$"
click com "row $RESTART:"
keys F2
type_text 192.0.2.170
keys Return
dump "$COMMISSION" com
# The New IP column's middle at 96 dpi: the tick box's 24 pixels, the MAC's 112, the current
# address's 96, half the new one's.
read -r x y width < <(grep -E '^control SysListView32 ' "$WORK/com.dump" |
    sed -E 's/.* at (-?[0-9]+) (-?[0-9]+) size ([0-9]+) .*/\1 \2 \3/')
read -r _ y < <(at com "row $LOCK:")
# The editor opens from a message the double click posts, which the program takes before the
# keys typed after it.
xdotool mousemove --sync $((x - width / 2 + 2 + 24 + 112 + 96 + 48)) "$y" click --repeat 2 --delay 80 1
type_text 192.0.2.170
keys Return
until_dump "$COMMISSION" com 'control Button "&Apply" visible 1 enabled 0'
[[ $(cell com "$RESTART" 4) == 192.0.2.170 ]] || fail "F2 did not edit the cell: $(cat "$WORK/com.dump")"
grep -E "^row ($RESTART|$LOCK): " "$WORK/com.dump" | grep -c '192\.0\.2\.170' | grep -qx 2 ||
    fail "the double click did not edit the cell: $(cat "$WORK/com.dump")"
keys alt+a
# Apply, were it available, would send at once: once the window has been read again, its
# commands would be in the logs.
dump "$COMMISSION" com
(($(commands_seen) == SENT)) || fail "a plan with two cards on one address sent a command"

# Resolved, Apply serves again; the plan saved in the window passes norvane-cli's dry run.
click com "row $LOCK:"
keys F2
type_text 198.51.100.170
keys Return
until_dump "$COMMISSION" com 'control Button "&Apply" visible 1 enabled 1'
keys alt+v
file_box "Save Plan" "$WORK/saved.csv"
wait_for_file "$WORK/saved.csv"
"$NORVANE_CLI" apply "$WORK/saved.csv" --dry-run >"$WORK/dry.out" 2>"$WORK/dry.err" ||
    fail "the saved plan fails the dry run: $(cat "$WORK/saved.csv" "$WORK/dry.out" "$WORK/dry.err")"
expect_count "$WORK/dry.out" '^02-[0-9-]+  would change$' 2
(($(commands_seen) == SENT)) || fail "saving or the dry run sent a command"

# A wrong password: that card ends "still different", the one that restarts ends "applied".
dump "$COMMISSION" com
expect_control com 'control Edit "" visible 1 enabled 1'
# The window manager may not give the window the keyboard back when the file box closes.
focus "$COMMISSION"
# "New password" serves while "Change password" is ticked (its label stands between them).
new_password_is() { # ENABLED
    until_dump "$COMMISSION" com "control Button \"C&hange password\" visible 1 enabled 1 checked $1"
    grep -A2 -F 'control Button "C&hange password"' "$WORK/com.dump" | tail -1 |
        grep -q "^control Edit \"\" visible 1 enabled $1 " ||
        fail "New password is not enabled $1:"$'\n'"$(cat "$WORK/com.dump")"
}
new_password_is 0
keys alt+h
new_password_is 1
keys alt+h
new_password_is 0
keys alt+r
type_text Wr0ngKey
keys alt+a
until_rows com 2 '.*\|(applied|still different)(; .*)?'
[[ $(cell com "$RESTART" 9) == applied && $(cell com "$LOCK" 9) == "still different"* ]] ||
    fail "not applied and still different: $(cat "$WORK/com.dump")"
expect_line "$WORK/restart.log" "configure mac=02-00-00-00-03-01 outcome=applied"
keys alt+e
gone "$COMMISSION"
until_dump "$MAIN" main 'control Button "Scan" visible 1'

# A plan made by norvane-cli opens with its rows ticked.
"$NORVANE_CLI" plan --range 192.0.2.200-192.0.2.220 --only 02-00-00-00-01-01 \
    --only 02-00-00-00-02-01 >"$WORK/made.csv" 2>"$WORK/made.err" ||
    fail "norvane-cli plan failed: $(cat "$WORK/made.err")"
focus "$MAIN"
click main "row 1:"
keys shift+F10 c
dump "$COMMISSION" com
focus "$COMMISSION"
keys alt+o
file_box "Open Plan" "$WORK/made.csv"
until_dump "$COMMISSION" com '^ticked: [0-9]+ [0-9]+$'
for mac in 02-00-00-00-01-01 02-00-00-00-02-01; do
    row=$(row_of "$mac")
    grep -Eq "^ticked:.* $row( |$)" "$WORK/com.dump" && [[ $(cell com "$row" 4) == 192.0.2.2* ]] ||
        fail "the plan's $mac is not ticked with its address: $(cat "$WORK/com.dump")"
done

# Applied while one of the two cards is held: "Stop Waiting" ends the wait, the card that
# answered is "applied" and the held one "not heard yet".
hold_card s2
focus "$COMMISSION"
keys alt+a
until_dump "$COMMISSION" com 'control Static "Waiting for 02-00-00-00-02-01" '
expect_control com 'control Button "S&top Waiting" visible 1 enabled 1'
# While Apply waits no cell changes: Space on a row takes no tick, and F2 opens no editor.
TICKS=$(grep '^ticked:' "$WORK/com.dump")
NEW_IP=$(cell com 1 4)
focus "$COMMISSION"
keys alt+c Home space F2
type_text 10.9.9.9
dump "$COMMISSION" com
[[ $(grep '^ticked:' "$WORK/com.dump") == "$TICKS" ]] ||
    fail "a tick was taken while Apply waits: $(cat "$WORK/com.dump")"
keys alt+t
until_rows com 1 '\|02-00-00-00-02-01\|.*\|not heard yet(; .*)?'
until_rows com 1 '\|02-00-00-00-01-01\|.*\|applied(; .*)?'
[[ $(cell com 1 4) == "$NEW_IP" ]] || fail "a cell was typed into while Apply waits: $(cat "$WORK/com.dump")"
release_card s2
focus "$COMMISSION"
keys Escape
gone "$COMMISSION"

# During a scan "Commission Cards…" is unavailable: the system menu, asked for right behind the
# click on Scan (so while the scan runs), has it greyed, and choosing it opens nothing.
dump "$MAIN" main
read -r x y < <(at main 'control Button "Scan"')
xdotool mousemove --sync "$x" "$y" click 1 key --delay 40 alt+space i Escape
until_dump "$MAIN" main 'control Button "Scan" visible 1'
! "$WINE" "$WINDOW_PROBE_EXE" windows | grep -q "^$COMMISSION|" ||
    fail "Commission Cards opened during a scan"

dump "$MAIN" main
click main 'control Button "Exit"'
wait_for_exit
stop_cards
for file in "$WORK"/*.log "$WORK/norvane.out" "$WORK/saved.csv"; do
    expect_absent "$file" Wr0ngKey
    expect_absent "$file" sesame
done

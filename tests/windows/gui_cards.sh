#!/usr/bin/env bash
# norvane.exe against two cards on two segments, one answering by unicast and one by broadcast
# with a password, and a listener on both: what a user sees and does, checked from outside.
source "$(dirname "${BASH_SOURCE[0]}")/gui_lib.sh"

A=02-00-00-00-00-01
B=02-00-00-00-00-02
printf 'sesame\n' >"$WORK/b.password"
start_card a "$NETLAB_CARD1" --mac "$A" --ip "$NETLAB_CARD1_IP"
start_card b "$NETLAB_CARD2" --mac "$B" --ip "$NETLAB_CARD2_IP" --reply broadcast \
    --hostname bee --password-file "$WORK/b.password"
ip netns exec "$NETLAB_CARD3" python3 "$(dirname "${BASH_SOURCE[0]}")/udp_listener.py" \
    "$WORK/heard.log" "$WORK/heard.ready" 120 &
wait_for_file "$WORK/heard.ready"

# heard REGEX: the listener's lines whose source and bytes match REGEX.
heard() {
    grep -Ec -- "$1" "$WORK/heard.log" || true
}
expect_row() { # NAME ROW TEXT
    grep -Fq -- "row $2: $3 at " "$WORK/$1.dump" ||
        fail "$1 lacks row $2: $3"$'\n'"$(cat "$WORK/$1.dump")"
}
expect_control() { # NAME LINE-START
    grep -Fq -- "$2" "$WORK/$1.dump" || fail "$1 lacks: $2"$'\n'"$(cat "$WORK/$1.dump")"
}

# The first scan, before the window is first seen: one request from each address, the cards in
# the order they answered (the addresses are served in turn), the first one selected.
start_norvane
dump "$MAIN" main
expect_row main 1 "$NETLAB_CARD1_IP|255.255.255.0|0.0.0.0|OFF|1.00|Simulated|$A"
expect_row main 2 "$NETLAB_CARD2_IP|255.255.255.0|0.0.0.0|OFF|1.00|Simulated|$B"
expect_line "$WORK/main.dump" "selected: 1"
for button in Scan Edit View Help Exit; do
    expect_control main "control Button \"$button\" visible 1 enabled 1"
done
expect_control main 'control msctls_progress32 "" visible 0'
expect_control main "client 674 233 "
# Tab: Scan, the grid, Exit, View, Help, Edit.
expect_tab_stops "$MAIN" main <<'EOF'
stop Button at 68 184
stop SysListView32 at 8 8
stop Button at 516 184
stop Button at 292 184
stop Button at 404 184
stop Button at 180 184
EOF
rows_apart=$(($(at main "row 2:" | cut -d' ' -f2) - $(at main "row 1:" | cut -d' ' -f2)))
((rows_apart == 20)) || fail "rows are $rows_apart pixels apart, not 20"
captions_fit main
(($(heard "^[0-9.]+ $NETLAB_PC_ADDR1 12 b'Module Scan\.'$") == 1)) &&
    (($(heard "^[0-9.]+ $NETLAB_PC_ADDR2 12 b'Module Scan\.'$") == 1)) &&
    (($(heard "Module Scan") == 2)) || fail "not one request per address:"$'\n'"$(cat "$WORK/heard.log")"

# Help: modal, its twelve lines, and no keyboard close. Esc and then the window manager's close
# reach it in this order; had Esc closed it, the close would end the program.
click main 'control Button "Help"'
dump "Norvane Help" help
expect_control help 'control RichEdit50W "Norvane\r\nThis software is used to configure the '
expect_control help 'powered down.\r\n \r\n \r\nTarvelle Ostrum\r\nTel: 555-0147" visible 1'
captions_fit help
dump "$MAIN" main_under_help
expect_control main_under_help "enabled 0"
# Resized, it writes its text again, and keeps at least its least size (350 x 400 outside).
help_window=$(xdotool search --name "^Norvane Help\$" | head -1)
xdotool windowsize --sync "$help_window" 600 700
until_dump "Norvane Help" help 'client 600 700 '
expect_control help 'powered down.\r\n \r\n \r\nTarvelle Ostrum\r\nTel: 555-0147" visible 1'
xdotool windowsize "$help_window" 100 100
until_dump "Norvane Help" help 'client 334 361 '
expect_control help 'control RichEdit50W "Norvane\r\nThis software is used to configure the '
(($(grep -o '\\r\\n' "$WORK/help.dump" | wc -l) == 11)) || fail "not twelve lines: $(cat "$WORK/help.dump")"
focus "Norvane Help"
keys Escape alt+F4
gone "Norvane Help"
dump "$MAIN" main

# Edit on the first card: a double click on its row. Its settings in the dialog; the card has
# no password, so the field for it is disabled.
click main "row 1:" 2
dump "Configure IP Address" config
expect_control config "control Static \"$A\" visible 1"
captions_fit config
password_field=$(grep '^control Edit' "$WORK/config.dump" | sed -n 2p)
[[ $password_field == *"enabled 0"* ]] || fail "the password field is enabled: $password_field"
expect_control config 'control Button "Set" visible 1 enabled 1'
# Tab: Set; the entries SN, GW, DNS1, DNS2, then IP; the host name (the password fields are
# disabled); the checked DHCP button; Change Password; Cancel.
expect_tab_stops "Configure IP Address" config <<'EOF'
stop Button at 171 313
stop SysIPAddress32 at 104 92
stop SysIPAddress32 at 104 122
stop SysIPAddress32 at 104 155
stop SysIPAddress32 at 104 182
stop SysIPAddress32 at 104 62
stop Edit at 104 215
stop Button at 370 113
stop Button at 354 243
stop Button at 269 313
EOF

# Set, after a new address and host name typed as a user types them: the card gets exactly the
# command, from the one address on its segment; the other address's copy reaches the listener.
focus "Configure IP Address"
type_address config 5 192.0.2.77
keys Tab
type_text press-7
click config 'control Button "Set"'
COMMAND="Configure: $A;Password: ***;IP = 192.0.2.77;SN = 255.255.255.0;GW = 0.0.0.0;DHCP = OFF;HN = press-7;DNS1 = 0.0.0.0;DNS2 = 0.0.0.0;"
wait_for_line "$WORK/a.log" "^configure mac=$A "
# The log masks the password, here empty.
expect_count "$WORK/a.log" "^recv from=$NETLAB_PC_ADDR1:[0-9]+ to=255\.255\.255\.255:3250 len=$((${#COMMAND} - 3)) data=\"$(sed 's/[.[\*^$]/\\&/g' <<<"$COMMAND")\"$" 1
expect_line "$WORK/a.log" "configure mac=$A outcome=applied"
(($(heard "b'Configure: ") == 2)) || fail "not one command per address: $(cat "$WORK/heard.log")"

# The rescan comes at least 1000 ms after the last command, and lists the new values.
until_dump "$MAIN" main 'control Button "Scan" visible 1'
expect_row main 1 "192.0.2.77|255.255.255.0|0.0.0.0|OFF|1.00|Simulated|$A"
python3 - "$WORK/heard.log" <<'PY' || fail "the rescan came too early: $(cat "$WORK/heard.log")"
import sys
lines = [line.split(" ", 3) for line in open(sys.argv[1])]
sent = max(float(l[0]) for l in lines if l[3].startswith("b'Configure: "))
rescan = min(float(l[0]) for l in lines if "Module Scan" in l[3] and float(l[0]) > sent)
assert rescan - sent >= 1000, (sent, rescan)
PY

# Cancel and the close box send nothing: the only command after them is that of the card with
# a password.
click main "row 2:" 2
dump "Configure IP Address" config
click config 'control Button "Cancel"'
gone "Configure IP Address"
dump "$MAIN" main
click main "row 2:" 2
dump "Configure IP Address" config
close_box "Configure IP Address"
gone "Configure IP Address"
until_dump "$MAIN" main '^window .* enabled 1$'
click main "row 2:"
click main 'control Button "Edit"'
dump "Configure IP Address" config
focus "Configure IP Address"
password_field=$(grep '^control Edit' "$WORK/config.dump" | sed -n 2p)
[[ $password_field == *"enabled 1"* ]] || fail "the password field is disabled: $password_field"
click_nth config '^control Edit ' 2
type_text sesame
# A host name with ";" would end its field early in the command: Set refuses it in a box, the
# dialog stays open and nothing is sent.
click_nth config '^control Edit ' 1
keys End shift+Home
type_text 'hi;ve'
click config 'control Button "Set"'
dump "Cannot Send Setting" refusal
expect_control refusal 'Character 3 of the host name is a semicolon, which would end the field early in the command.\n\nNothing has been sent.'
click refusal 'control Button "OK"'
gone "Cannot Send Setting"
dump "Configure IP Address" config
# The window manager may not give the dialog the keyboard back when the box closes.
focus "Configure IP Address"
click_nth config '^control Edit ' 1
keys End shift+Home
type_text hive
click config 'control Button "Set"'
wait_for_line "$WORK/b.log" "^configure mac=$B "
expect_line "$WORK/b.log" "configure mac=$B outcome=applied"
expect_count "$WORK/b.log" "^recv from=$NETLAB_PC_ADDR2:[0-9]+ .* data=\"Configure: $B;Password: \*\*\*;IP = $NETLAB_CARD2_IP;.*;HN = hive;" 1
expect_count "$WORK/b.log" "^configure mac=$B " 1
until_dump "$MAIN" main 'control Button "Scan" visible 1'
# Neither Cancel, the close box nor the refused Set sent anything, and the command with the password went only
# from the address the card was heard on: the listener on both segments heard it once, from there.
(($(heard "b'Configure: ") == 3)) &&
    (($(heard "^[0-9.]+ $NETLAB_PC_ADDR2 [0-9]+ b'Configure: $B;Password: sesame;") == 1)) ||
    fail "not one command, from the heard-on address alone: $(cat "$WORK/heard.log")"

# View with no browser: the shell fails, and the box says so.
click main 'control Button "View"'
dump "Browser Error" browser_error
expect_control browser_error 'A system error occured.  The system may be busy.\nTry openning the web page again, if this error occurs again\nverify that the IP Address is accessable from your computer.  '
click browser_error 'control Button "OK"'
gone "Browser Error"

# The main window's size limits (690 to 849 by 250 to 308 outside), its grid and buttons in
# place, the progress bar along the bottom.
main_window=$(xdotool search --name "^$MAIN\$" | head -1)
xdotool windowsize "$main_window" 2000 2000
until_dump "$MAIN" main 'client 833 269 '
grep -Eq '^control msctls_progress32 .* size 833 14 ' "$WORK/main.dump" &&
    grep -Eq '^control SysListView32 .* size 665 169 ' "$WORK/main.dump" ||
    fail "the bar does not span the wider window, or the grid grew: $(cat "$WORK/main.dump")"
xdotool windowsize "$main_window" 100 100
until_dump "$MAIN" main 'client 674 211 '
xdotool windowsize "$main_window" 674 233
until_dump "$MAIN" main 'client 674 233 '

# Exit ends the program with status 0.
dump "$MAIN" main
click main 'control Button "Exit"'
wait_for_exit
((NORVANE_STATUS == 0)) || fail "norvane.exe exited $NORVANE_STATUS"
stop_cards
for file in a.log b.log norvane.out; do
    expect_absent "$WORK/$file" sesame
done

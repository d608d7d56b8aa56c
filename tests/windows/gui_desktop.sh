#!/usr/bin/env bash
# norvane.exe as a Windows desktop treats it: started from a shortcut set to "Minimised"; run
# from a folder that holds a library under a system library's name; its monitor's DPI changed
# under the main window and under the configure dialog; a dialog opened on another DPI than the
# primary monitor's and near the screen's edge; a row double-clicked and the list used again.
source "$(dirname "${BASH_SOURCE[0]}")/gui_lib.sh"
: "${MSFTEDIT_MARKER:?}"

A=02-00-00-00-00-03
B=02-00-00-00-00-04
start_card a "$NETLAB_CARD1" --mac "$A" --ip "$NETLAB_CARD1_IP"
start_card b "$NETLAB_CARD2" --mac "$B" --ip "$NETLAB_CARD2_IP"

probe() {
    "$WINE" "$WINDOW_PROBE_EXE" "$@"
}

# The show command of a shortcut set to "Minimised" (SW_SHOWMINNOACTIVE): the window's first
# show, after the first scan, keeps it.
probe start 7 "$MAIN" "Z:${NORVANE_EXE//\//\\}" >"$WORK/start.out" 2>&1 ||
    fail "started minimised: $(cat "$WORK/start.out")"
grep -qx 'iconic 1' "$WORK/start.out" || fail "not minimised: $(cat "$WORK/start.out")"

# A library named as the rich edit's beside the program: Help takes the system's.
mkdir "$WORK/downloads"
cp "$NORVANE_EXE" "$MSFTEDIT_MARKER" "$WORK/downloads/"
NORVANE_EXE=$WORK/downloads/norvane.exe
start_norvane
dump "$MAIN" main
click main 'control Button "Help"'
dump "Norvane Help" help
grep -q '^control RichEdit50W ' "$WORK/help.dump" || fail "no rich edit in Help"$'\n'"$(cat "$WORK/help.dump")"
[[ ! -e $WORK/downloads/msftedit.dll.loaded ]] || fail "the msftedit.dll beside norvane.exe was loaded"
close_box "Norvane Help"
gone "Norvane Help"

# controls NAME: the dump's control lines and what follows them (rows, address entries).
controls() {
    sed 1d "$WORK/$1.dump"
}
# scaled NAME BASE: each button, list, edit field and address entry of NAME is 1.5 times its
# size in BASE, within a pixel, and each address entry's four boxes span it.
scaled() {
    paste -d'\n' <(grep -E '^control (Button|SysListView32|Edit|SysIPAddress32) ' "$WORK/$2.dump") \
        <(grep -E '^control (Button|SysListView32|Edit|SysIPAddress32) ' "$WORK/$1.dump") |
        awk -v name="$1" '
            { match($0, / size [0-9]+ [0-9]+ /); split(substr($0, RSTART + 6, RLENGTH - 7), s, " ") }
            NR % 2 == 1 { w = s[1]; h = s[2]; next }
            { dw = s[1] - w * 1.5; dh = s[2] - h * 1.5
              if (dw > 1 || dw < -1 || dh > 1 || dh < -1) { print name ": not 1.5 times " w " x " h ": " $0; bad = 1 } }
            END { exit bad }' || fail "$(cat "$WORK/$1.dump")"
    boxes_span "$1"
}
# boxes_span NAME: each address entry's last box ends in the entry's last quarter.
boxes_span() {
    awk '/^control SysIPAddress32 / { match($0, / size [0-9]+ /); width = substr($0, RSTART + 6, RLENGTH - 7) }
         /^address / { to = $(NF - 2)
             if (to > width || to < width * 3 / 4) { print "boxes end at " to " in " width ": " $0; bad = 1 } }
         END { exit bad }' "$WORK/$1.dump" || fail "$1: boxes laid out for another size"$'\n'"$(cat "$WORK/$1.dump")"
}
# round_trip TITLE NAME: 96 -> 144 -> 96 dpi; the window is as it was, its controls scaled in
# between, and its process holds as many GDI and USER objects as before.
round_trip() {
    local before
    dump "$1" "$2.96"
    before=$(probe resources "$1")
    probe dpi "$1" 96 144 || fail "no window \"$1\" to change"
    dump "$1" "$2.144"
    scaled "$2.144" "$2.96"
    probe dpi "$1" 144 96 || fail "no window \"$1\" to change"
    dump "$1" "$2.back"
    cmp -s <(controls "$2.96") <(controls "$2.back") ||
        fail "$2 is not as it was at 96 dpi:"$'\n'"$(diff <(controls "$2.96") <(controls "$2.back"))"
    [[ $(probe resources "$1") == "$before" ]] ||
        fail "$2: GDI and USER objects $before before, $(probe resources "$1") after"
}

round_trip "$MAIN" main

# The configure dialog with an address typed into its fifth entry, the keyboard in its last
# box: the entries are made again at each size, with what they show and where the keyboard is.
click main "$A" 2
dump "Configure IP Address" config
grep -Fq "\"$A\"" "$WORK/config.dump" || fail "the dialog is not on $A"$'\n'"$(cat "$WORK/config.dump")"
boxes_span config
type_address config 5 192.0.2.77
round_trip "Configure IP Address" config
grep -Eq '^address 192\.0\.2\.77 boxes 4 from [0-9]+ to [0-9]+ focus 3$' "$WORK/config.144.dump" ||
    fail "the entry lost its address or the keyboard at 144 dpi"$'\n'"$(cat "$WORK/config.144.dump")"
click config 'control Button "Cancel"'
gone "Configure IP Address"

# The main window on a monitor of 144 dpi, against the screen's top edge: the dialog opens at
# the main window's DPI, within the screen's work area.
probe dpi "$MAIN" 96 144 || fail "no main window to change"
xdotool search --name "^$MAIN\$" windowmove --sync 0 0 >/dev/null
dump "$MAIN" main.moved
click main.moved "$B" 2
dump "Configure IP Address" config.owner
grep -Fq "\"$B\"" "$WORK/config.owner.dump" || fail "the dialog is not on $B"
# (Wine draws the frame at the screen's DPI whatever the window's: only the client's width and
# the controls show the window's.)
scaled config.owner config.96
read -r width top < <(sed -nE '1s/.* client ([0-9]+) .* at -?[0-9]+ (-?[0-9]+) .*/\1 \2/p' "$WORK/config.owner.dump")
((width >= 770 && width <= 772)) || fail "the dialog is not at its owner's 144 dpi: $(head -1 "$WORK/config.owner.dump")"
read -r main_height main_top < <(sed -nE '1s/.* outer [0-9]+ ([0-9]+) at -?[0-9]+ (-?[0-9]+) .*/\1 \2/p' "$WORK/main.moved.dump")
read -r height < <(sed -nE '1s/.* outer [0-9]+ ([0-9]+) .*/\1/p' "$WORK/config.owner.dump")
((main_top + (main_height - height) / 2 < 0)) ||
    fail "centred on the main window, the dialog would not stick out: $(head -1 "$WORK/main.moved.dump")"
((top >= 0)) || fail "the dialog is above the screen: $(head -1 "$WORK/config.owner.dump")"
click config.owner 'control Button "Cancel"'
gone "Configure IP Address"
probe dpi "$MAIN" 144 96 || fail "no main window to change"

# A double click edits its row's card from the message loop; after Cancel the list is used
# again: another row selected and double-clicked.
click main "$B" 2
dump "Configure IP Address" config.b
grep -Fq "\"$B\"" "$WORK/config.b.dump" || fail "the dialog is not on $B"
click config.b 'control Button "Cancel"'
gone "Configure IP Address"
click main "$A"
row_a=$(grep -E "^row [12]: .*$A " "$WORK/main.dump" | cut -c5)
until_dump "$MAIN" main "^selected: $row_a\$"
click main "$A" 2
dump "Configure IP Address" config.a
grep -Fq "\"$A\"" "$WORK/config.a.dump" || fail "the dialog is not on $A"
click config.a 'control Button "Cancel"'
gone "Configure IP Address"

click main 'control Button "Exit"'
wait_for_exit
((NORVANE_STATUS == 0)) || fail "norvane.exe exited $NORVANE_STATUS"

#!/usr/bin/env bash
# norvane.exe follows a change of the system's colours while it runs: with the main window and
# the configure dialog open, then the help window, the probe sets a high contrast set of system
# colours and reads the windows' pixels where a control's background shows; each took the new
# colour, and each is as before once the colours are restored. Under Wine's theme the address
# entry's own frame, the buttons and the grid's header keep the theme's look: they are not read.
source "$(dirname "${BASH_SOURCE[0]}")/gui_lib.sh"

start_card a "$NETLAB_CARD1" --mac 02-00-00-00-00-01 --ip "$NETLAB_CARD1_IP"

# settled TITLE NAME: dumps the window until the window manager has stopped moving it.
settled() {
    local tries before=
    for ((tries = 0; tries < 50; tries++)); do
        dump "$1" "$2"
        [[ $(head -1 "$WORK/$2.dump") == "$before" ]] && return 0
        before=$(head -1 "$WORK/$2.dump")
        sleep 0.2
    done
    fail "\"$1\" never came to rest"
}
# place NAME REGEX: the middle, width and height of the first control whose dump line matches.
place() {
    local line
    line=$(grep -Ei -- "$2" "$WORK/$1.dump" | head -1)
    [[ -n $line ]] || fail "$1.dump has no $2"$'\n'"$(cat "$WORK/$1.dump")"
    sed -E 's/.* at (-?[0-9]+) (-?[0-9]+) size ([0-9]+) ([0-9]+).*/\1 \2 \3 \4/' <<<"$line"
}
# contrast TITLE "X Y COLOUR"...: the probe's high contrast round over the window's process;
# each point shows COLOUR in high contrast (000000 a field's, ffff00 a face's) and its own
# colour again afterwards.
contrast() {
    local title=$1 spot x y colour before points=()
    shift
    for spot in "$@"; do
        read -r x y _ <<<"$spot"
        points+=("$x" "$y")
    done
    "$WINE" "$WINDOW_PROBE_EXE" contrast "$title" "${points[@]}" >"$WORK/contrast.out" ||
        fail "the probe could not change the colours"$'\n'"$(cat "$WORK/contrast.out")"
    for spot in "$@"; do
        read -r x y colour <<<"$spot"
        before=$(sed -n "s/^before $x $y //p" "$WORK/contrast.out")
        [[ $before != "$colour" ]] || fail "$x $y shows $colour already"
        grep -Fxq "high $x $y $colour" "$WORK/contrast.out" ||
            fail "$x $y did not take $colour in high contrast:"$'\n'"$(cat "$WORK/contrast.out")"
        grep -Fxq "restored $x $y $before" "$WORK/contrast.out" ||
            fail "$x $y is not $before again:"$'\n'"$(cat "$WORK/contrast.out")"
    done
}

start_norvane
dump "$MAIN" main
until_rows main 1 '[0-9.]+\|.*'
click main "row 1:" 2
settled "Configure IP Address" config
dump "$MAIN" main
# The grid's empty area near its left edge, which the dialog leaves uncovered; the host name
# field after its text; the dialog's face between Set and Cancel; the last box of the IP entry.
read -r gx gy gw gh < <(place main '^control SysListView32 ')
read -r ex ey ew _ < <(place config '^control Edit "cardsim"')
read -r sx sy sw _ < <(place config '^control Button "Set"')
read -r cx _ cw _ < <(place config '^control Button "Cancel"')
read -r ix iy iw _ < <(place config '^control SysIPAddress32 ')
contrast "Configure IP Address" \
    "$((gx - gw / 2 + 12)) $((gy + gh / 2 - 12)) 000000" \
    "$((ex + ew / 2 - 8)) $ey 000000" \
    "$(((sx + sw / 2 + cx - cw / 2) / 2)) $sy ffff00" \
    "$((ix + iw / 2 - 8)) $iy 000000"
close_box "Configure IP Address"
gone "Configure IP Address"

# The help text's background below its last line.
click main 'control Button "Help"'
settled "Norvane Help" help
read -r rx ry rw rh < <(place help '^control RichEdit')
contrast "Norvane Help" "$((rx + rw / 2 - 12)) $((ry + rh / 2 - 12)) 000000"
close_box "Norvane Help"
gone "Norvane Help"
dump "$MAIN" main
click main 'control Button "Exit"'
wait_for_exit

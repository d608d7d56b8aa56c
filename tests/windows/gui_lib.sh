# shellcheck shell=bash
# Shared by the tests of norvane.exe, which run in the lab's pc namespace inside
# scripts/winelab --gui: the program under Wine on a screen of the session's own, driven by real
# input (xdotool) and read from outside (window_probe.exe) against simulated cards.
# The cards outlive the whole test (300 s at the most), which a busy machine stretches well past
# a minute.
CARD_LIFETIME_MS=280000
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
: "${NORVANE_EXE:?}" "${WINDOW_PROBE_EXE:?}" "${DISPLAY:?run me through scripts/winelab --gui}"

MAIN="Norvane version $PROJECT_VERSION"

# A failure keeps a picture of the screen where GUI_FAILURE_SCREENSHOT names a file.
fail() {
    [[ -z ${GUI_FAILURE_SCREENSHOT:-} ]] || import -window root "$GUI_FAILURE_SCREENSHOT" || true
    echo "FAIL: $*" >&2
    exit 1
}
NORVANE_PID=

# Starts norvane.exe. A computer without a web browser: Wine's own, which hands a URL to the
# desktop, is switched off.
start_norvane() {
    WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winebrowser.exe=d" "$WINE" "$NORVANE_EXE" \
        >"$WORK/norvane.out" 2>&1 &
    NORVANE_PID=$!
}

# Ends norvane.exe if it still runs, by its process id.
stop_norvane() {
    [[ -n $NORVANE_PID ]] || return 0
    kill -TERM "$NORVANE_PID" 2>/dev/null || true
    wait "$NORVANE_PID" 2>/dev/null || true
    NORVANE_PID=
}
trap 'stop_norvane; stop_cards' EXIT

# dump TITLE NAME: the window as window_probe sees it, in $WORK/NAME.dump; waits up to 20 s for it.
dump() {
    printf '%s\n' "$1" >"$WORK/$2.title"
    "$WINE" "$WINDOW_PROBE_EXE" dump "$1" >"$WORK/$2.dump" 2>"$WORK/$2.dump.err" ||
        fail "no window \"$1\": $(cat "$WORK/$2.dump.err")"$'\n'"$("$WINE" "$WINDOW_PROBE_EXE" windows)"
}

# gone TITLE: waits up to 20 s until no window has that title.
gone() {
    "$WINE" "$WINDOW_PROBE_EXE" gone "$1" || fail "the window \"$1\" is still open"
}

# at NAME LINE-START: the screen point of the control (or row) whose dump line starts so.
at() {
    local point
    point=$(grep -F -- "$2" "$WORK/$1.dump" | head -1 | sed -E 's/.* at (-?[0-9]+) (-?[0-9]+).*/\1 \2/')
    [[ $point =~ ^-?[0-9]+\ -?[0-9]+$ ]] || fail "$1.dump has no $2"$'\n'"$(cat "$WORK/$1.dump")"
    echo "$point"
}

# click NAME LINE-START [COUNT]: clicks the control's middle COUNT times (2: a double click),
# where it is now: the window manager may have moved the window since the last dump.
click() {
    local x y
    dump "$(cat "$WORK/$1.title")" "$1"
    read -r x y < <(at "$1" "$2")
    xdotool mousemove --sync "$x" "$y" click --repeat "${3:-1}" --delay 80 1
}

# click_nth NAME REGEX N: clicks the middle of the Nth control whose dump line matches REGEX.
click_nth() {
    local x y
    dump "$(cat "$WORK/$1.title")" "$1"
    read -r x y < <(grep -E -- "$2" "$WORK/$1.dump" | sed -n "$3p" |
        sed -E 's/.* at (-?[0-9]+) (-?[0-9]+).*/\1 \2/')
    [[ -n ${y:-} ]] || fail "$1.dump has no control $3 matching $2"
    xdotool mousemove --sync "$x" "$y" click 1
}

# wait_for_file FILE: waits up to 10 s until FILE exists.
wait_for_file() {
    local tries
    for ((tries = 0; tries < 200; tries++)); do
        [[ -e $1 ]] && return 0
        sleep 0.05
    done
    fail "$1 did not appear within 10 s"
}

# focus TITLE: makes sure the window of that title has the keyboard (X's input focus). A
# window manager may leave it where it was when a window appears or closes; a user then clicks
# the window's title bar, and so does this. On a busy machine the window manager may keep the
# focus itself after such a click (IceTopWin); a user then picks the window in the task bar,
# which asks the window manager to activate it. Should neither take, the keyboard is given to
# the window directly, as the window manager itself would. Each way gets a second to work.
focus() {
    local tries
    for ((tries = 0; tries < 300; tries++)); do
        [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == "$1" ]] && return 0
        case $((tries % 60)) in
        10) title_bar "$1" 2 ;;
        30) xdotool search --name "^$1\$" windowactivate >/dev/null 2>&1 || true ;;
        50) xdotool search --name "^$1\$" windowfocus >/dev/null 2>&1 || true ;;
        esac
        sleep 0.05
    done
    fail "\"$1\" did not get the keyboard within 15 s: $(xdotool getwindowfocus getwindowname 2>&1) has it"
}

# title_bar TITLE SPOT: clicks the window manager's title bar of the window, in its middle
# (SPOT 2) or on the close box at its right end (SPOT 1), found from the window's place and the
# frame's extents around it (the top one is the bar).
title_bar() {
    local id x y width left right top
    id=$(xdotool search --name "^$1\$" | head -1)
    [[ -n $id ]] || fail "no window \"$1\" on the screen"
    read -r x y width < <(xwininfo -id "$id" | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } END { print x, y, w }')
    IFS=', ' read -r left right top _ < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //')
    [[ -n ${top:-} ]] || fail "the window manager gives \"$1\" no frame"
    if (($2 == 2)); then
        xdotool mousemove --sync $((x + width / 2)) $((y - top / 2)) click 1
    else
        xdotool mousemove --sync $((x + width + right - top / 2 - 2)) $((y - top / 2)) click 1
    fi
}

# close_box TITLE: clicks the close box of the window's title bar.
close_box() {
    title_bar "$1" 1
}

# type_address NAME N ADDRESS: types ADDRESS into the Nth address entry of the window, field by
# field as a user does: a click into the field, Home and Delete to empty it (a full field
# takes no further digit), then the number. The entry is found where the window is now (the
# window manager may still have been placing it at the last dump), and must show ADDRESS within
# 5 s.
type_address() {
    local line x y width part field=0 tries
    dump "$(cat "$WORK/$1.title")" "$1"
    line=$(grep -E '^control SysIPAddress32 ' "$WORK/$1.dump" | sed -n "$2p")
    [[ -n $line ]] || fail "$1.dump has no address entry $2"
    read -r x y width < <(sed -E 's/.* at (-?[0-9]+) (-?[0-9]+) size ([0-9]+) .*/\1 \2 \3/' <<<"$line")
    IFS=. read -ra parts <<<"$3"
    for part in "${parts[@]}"; do
        xdotool mousemove --sync $((x - width / 2 + width * (2 * field + 1) / 8)) "$y" click 1
        keys Home Delete Delete Delete
        type_text "$part"
        ((++field))
    done
    for ((tries = 0; tries < 25; tries++)); do
        dump "$(cat "$WORK/$1.title")" "$1"
        grep -E '^control SysIPAddress32 ' "$WORK/$1.dump" | sed -n "$2p" | grep -Fq " \"$3\" " &&
            return 0
        sleep 0.2
    done
    fail "address entry $2 does not show $3 after typing it"$'\n'"$(cat "$WORK/$1.dump")"
}

# keys KEY...: key presses, as xdotool names them, to the window that has the focus.
keys() {
    xdotool key --delay 40 "$@"
}

# type_text TEXT: types TEXT into the control that has the focus.
type_text() {
    xdotool type --delay 40 -- "$1"
}

# until_dump TITLE NAME REGEX: dumps the window until a line matches REGEX, for up to 30 s.
until_dump() {
    local tries
    for ((tries = 0; tries < 150; tries++)); do
        dump "$1" "$2"
        grep -Eq -- "$3" "$WORK/$2.dump" && return 0
        sleep 0.2
    done
    fail "$2 never showed $3"$'\n'"$(cat "$WORK/$2.dump")"
}

# expect_tab_stops TITLE NAME: the controls Tab reaches in the window, in order, are the lines
# on standard input ("stop CLASS at LEFT TOP", the top left corner in client pixels).
expect_tab_stops() {
    "$WINE" "$WINDOW_PROBE_EXE" tabs "$1" >"$WORK/$2.tabs" 2>"$WORK/$2.tabs.err" ||
        fail "no window \"$1\": $(cat "$WORK/$2.tabs.err")"
    diff - "$WORK/$2.tabs" >"$WORK/$2.tabs.diff" ||
        fail "Tab's order in \"$1\" (< expected, > found):"$'\n'"$(cat "$WORK/$2.tabs.diff")"
}

# captions_fit NAME: no control of the dump has a caption wider or taller than itself.
captions_fit() {
    ! grep -q ' fits 0$' "$WORK/$1.dump" ||
        fail "$1: cut captions:"$'\n'"$(grep ' fits 0$' "$WORK/$1.dump")"
}

# Waits up to 30 s for norvane.exe to end; its exit status in NORVANE_STATUS.
wait_for_exit() {
    local tries
    for ((tries = 0; tries < 300; tries++)); do
        kill -0 "$NORVANE_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$NORVANE_PID" 2>/dev/null && fail "norvane.exe did not end"
    NORVANE_STATUS=0
    wait "$NORVANE_PID" || NORVANE_STATUS=$?
    NORVANE_PID=
}

# The "Commission Cards" window's list, as window_probe dumps it.
# cell NAME ROW COLUMN: the text of a list cell in the dump (columns from 1, the tick box's).
cell() {
    grep -E "^row $2: " "$WORK/$1.dump" | sed -E 's/^row [0-9]+: (.*) at -?[0-9]+ -?[0-9]+$/\1/' |
        cut -d'|' -f"$3"
}
# until_rows NAME COUNT REGEX: dumps the window until COUNT of its rows' texts match REGEX, for up to
# 90 s (Apply waits up to 30 s for the cards, and a busy machine stretches that).
until_rows() {
    local tries
    for ((tries = 0; tries < 450; tries++)); do
        dump "$(cat "$WORK/$1.title")" "$1"
        (($(grep -Ec -- "^row [0-9]+: $3 at -?[0-9]+ -?[0-9]+$" "$WORK/$1.dump") == $2)) && return 0
        sleep 0.2
    done
    fail "$1 never had $2 rows matching $3"$'\n'"$(cat "$WORK/$1.dump")"
}
# file_box TITLE FILE: types FILE into the system's file box of that title, and takes it.
file_box() {
    dump "$1" filebox
    focus "$1"
    type_text "Z:${2//\//\\}"
    keys Return
    gone "$1"
}

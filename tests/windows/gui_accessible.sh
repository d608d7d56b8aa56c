#!/usr/bin/env bash
# What a screen reader reads of norvane.exe's four windows through MSAA, from outside: every
# control named, with its role, the address entries' values and their boxes' names, the grid's
# and the commissioning list's columns and rows, the tick boxes' state.
source "$(dirname "${BASH_SOURCE[0]}")/gui_lib.sh"

A=02-00-00-00-00-01
start_card a "$NETLAB_CARD1" --mac "$A" --ip "$NETLAB_CARD1_IP"

# accessible TITLE NAME: the window as MSAA reads it, in $WORK/NAME.acc; every control has a
# name (a status line that says nothing yet names itself by what it says).
accessible() {
    "$WINE" "$WINDOW_PROBE_EXE" accessible "$1" >"$WORK/$2.acc" 2>"$WORK/$2.acc.err" ||
        fail "no window \"$1\": $(cat "$WORK/$2.acc.err")"
    grep -q '^control ' "$WORK/$2.acc" || fail "$2: no controls read"$'\n'"$(cat "$WORK/$2.acc")"
    ! grep -q 'no accessible object' "$WORK/$2.acc" ||
        fail "$2: controls without an accessible object"$'\n'"$(cat "$WORK/$2.acc")"
    local unnamed
    unnamed=$(awk '/^control / { control = $0; next }
        /^  name "" / && control !~ /^control Static / { print control ": " $0 }' "$WORK/$2.acc")
    [[ -z $unnamed ]] || fail "$2: unnamed controls:"$'\n'"$unnamed"$'\n'"$(cat "$WORK/$2.acc")"
}
expect_acc() { # NAME LINE
    grep -Fxq -- "$2" "$WORK/$1.acc" || fail "$1 lacks: $2"$'\n'"$(cat "$WORK/$1.acc")"
}
# walk NAME: the window's controls in the order a screen reader walks them (Z order), "role|name"
# a line, in $WORK/NAME.walk.
walk() {
    sed -nE '/^control /{n; s/^  name "(.*)"( unnamed)? role "([^"]*)".*/\3|\1/p}' \
        "$WORK/$1.acc" >"$WORK/$1.walk"
}
# labels_before NAME: each field (an entry, an edit field, a list) comes right after the label
# that names it, the label's colon aside.
labels_before() {
    walk "$1"
    local astray
    astray=$(awk -F'|' '($1 == "text" || $1 == "list") {
            label = name; sub(/:? *$/, "", label)
            if (role != "static text" || label != $2) print "\"" $2 "\" after " role " \"" name "\""
        }
        { role = $1; name = $2 }' "$WORK/$1.walk")
    [[ -z $astray ]] || fail "$1: fields not right after their labels:"$'\n'"$astray"$'\n'"$(cat "$WORK/$1.walk")"
}
# next_after NAME FIRST SECOND: the control read right after FIRST ("role|name") is SECOND.
next_after() {
    grep -Fx -A1 -- "$2" "$WORK/$1.walk" | sed -n 2p | grep -Fxq -- "$3" ||
        fail "$1: $3 does not follow $2"$'\n'"$(cat "$WORK/$1.walk")"
}

start_norvane
dump "$MAIN" main
until_rows main 1 '[0-9.]+\|.*'
accessible "$MAIN" main
expect_acc main '  name "Scan" role "push button" value "" state focusable'
expect_acc main '  name "Cards found" role "list" value "" state focusable'
expect_acc main '  column 1 name "IP" role "column header" value "" state focusable'
expect_acc main '  column 7 name "MAC" role "column header" value "" state focusable'
expect_acc main "  row 1 name \"IP $NETLAB_CARD1_IP, SN 255.255.255.0, GW 0.0.0.0, DHCP OFF, Version 1.00, Type Simulated, MAC $A\" role \"list item\" value \"\" state selected,focusable"
grep -Eq '^  name "Progress" role "progress bar" value "[0-9]+%" state invisible,focusable$' \
    "$WORK/main.acc" || fail "the progress bar is not read"$'\n'"$(cat "$WORK/main.acc")"

click main 'control Button "Help"'
dump "Norvane Help" help
accessible "Norvane Help" help
grep -q '^  name "Norvane\\r\\nThis software' "$WORK/help.acc" ||
    fail "the help text is not read"$'\n'"$(cat "$WORK/help.acc")"
close_box "Norvane Help"
gone "Norvane Help"

# The configure dialog: each field by its label, the entries' values the dotted addresses.
click main "row 1:" 2
dump "Configure IP Address" config
accessible "Configure IP Address" config
expect_acc config '  name "IP Address" role "text" value "'"$NETLAB_CARD1_IP"'" state focusable'
expect_acc config '  box name "IP Address, part 1 of 4" role "text" value "192" state focusable'
expect_acc config '  box name "IP Address, part 4 of 4" role "text" value "11" state focusable'
expect_acc config '  name "Subnet Mask" role "text" value "255.255.255.0" state focusable'
expect_acc config '  box name "Secondary DNS, part 2 of 4" role "text" value "0" state focusable'
expect_acc config '  name "Hostname" role "text" value "cardsim" state focusable'
expect_acc config '  name "Password" role "text" value "" state unavailable,protected'
expect_acc config '  name "Off" role "radio button" value "" state checked,focusable'
expect_acc config '  name "Change Password" role "check button" value "" state focusable'
expect_acc config '  name "Ethernet Configuration" role "grouping" value "" state focusable'
# Each label right before its field, each group box right before what it holds.
labels_before config
next_after config 'grouping|Ethernet Configuration' 'static text|Subnet Mask:'
next_after config 'grouping|DHCP' 'radio button|On'
click config 'control Button "Cancel"'
gone "Configure IP Address"

# The commissioning window: its list's tick boxes, ticked and not.
dump "$MAIN" main
focus "$MAIN"
click main "row 1:"
keys shift+F10 c
dump "Commission Cards" com
accessible "Commission Cards" com
expect_acc com '  name "Cards" role "list" value "" state focusable'
expect_acc com '  column 1 name "Included" role "column header" value "" state focusable'
grep -Eq "^  row 1 name \".*$A.*\" role \"check button\" value \"\" state [a-z,]*focusable" "$WORK/com.acc" ||
    fail "the card's row is no tick box"$'\n'"$(cat "$WORK/com.acc")"
grep -q '^  box name "First address, part 1 of 4" role "text"' "$WORK/com.acc" ||
    fail "the first address's boxes are unnamed"$'\n'"$(cat "$WORK/com.acc")"
labels_before com
focus "Commission Cards"
keys alt+c Home space
until_dump "Commission Cards" com '^ticked: 1$'
accessible "Commission Cards" com
grep -Eq '^  row 1 name .* role "check button" value "" state [a-z,]*checked' "$WORK/com.acc" ||
    fail "the ticked row does not say so"$'\n'"$(cat "$WORK/com.acc")"
close_box "Commission Cards"
gone "Commission Cards"
# What a screen reader reads of the configure dialog, in the test's log.
cat "$WORK/config.acc"

#!/usr/bin/env bash
# norvane.exe in a Wine of the language FIT_LANGUAGE (en, de, zh_CN) at the screen's DPI: its
# four windows show the catalog's texts, every caption fits its control as measured in the font
# it is drawn with, and no control lies over another.
source "$(dirname "${BASH_SOURCE[0]}")/gui_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/language_lib.sh"
: "${FIT_LANGUAGE:?}"
mkdir -p "$WORK/locale"
wine_language "$FIT_LANGUAGE" "$WORK/locale"

text() { translated "$FIT_LANGUAGE" "$@"; }
# button CONTEXT ENGLISH: the dump's line start of the button of that caption.
button() { printf 'control Button "%s"' "$(text "$1" "$2")"; }
# literal TEXT: TEXT as an extended regular expression that matches it alone.
literal() { sed -E 's/[][\.*^$(){}?+|]/\\&/g' <<<"$1"; }
# access CONTEXT ENGLISH: the caption's access key, as xdotool names it.
access() { text "$1" "$2" | sed -E 's/.*&(.).*/\1/' | tr '[:upper:]' '[:lower:]'; }

# fits TITLE NAME CONTEXT ENGLISH...: the window's captions measured from outside, in
# $WORK/NAME.fit; each fits its control and no two controls overlap. The captions given (their
# English texts in the catalog's CONTEXT) are there in the window's language.
fits() {
    local title=$1 name=$2 context=$3 english
    shift 3
    "$WINE" "$WINDOW_PROBE_EXE" fit "$title" >"$WORK/$name.fit" 2>"$WORK/$name.fit.err" ||
        fail "no window \"$title\": $(cat "$WORK/$name.fit.err")"
    ! grep -Eq ' fits 0$|^overlap ' "$WORK/$name.fit" ||
        fail "$name in $FIT_LANGUAGE:"$'\n'"$(grep -E ' fits 0$|^overlap ' "$WORK/$name.fit")"
    for english; do
        grep -Fq "\"$(text "$context" "$english")\" text " "$WORK/$name.fit" ||
            fail "$name lacks the caption \"$(text "$context" "$english")\""$'\n'"$(cat "$WORK/$name.fit")"
    done
}

MAIN=$(text MainWindow "Norvane version %1" | sed "s/%1/$PROJECT_VERSION/")
CONFIG=$(text ConfigDialog "Configure IP Address")
HELP=$(text HelpWindow "Norvane Help")
COMMISSION=$(text CommissionWindow "Commission Cards")

start_card card "$NETLAB_CARD1" --mac 02-00-00-0A-3F-C2 --ip "$NETLAB_CARD1_IP"
start_norvane
until_dump "$MAIN" main '^row 1: '
fits "$MAIN" main MainWindow Scan Edit View Help Exit

click main "$(button MainWindow Edit)"
dump "$CONFIG" config
fits "$CONFIG" config ConfigDialog Set Cancel "MAC Address:" "Default Gateway:" \
    "Ethernet Configuration" "Change Password" On
click config "$(button ConfigDialog Cancel)"
gone "$CONFIG"

click main "$(button MainWindow Help)"
dump "$HELP" help
fits "$HELP" help HelpWindow
focus "$HELP"
keys alt+F4
gone "$HELP"

# The commissioning window from the grid's menu; then watching, whose button says so.
dump "$MAIN" main
focus "$MAIN"
click main "row 1:"
xdotool mousemove --sync 0 0
keys shift+F10
sleep 1
keys "$(access MainWindow "&Commission Cards…")"
dump "$COMMISSION" com
fits "$COMMISSION" com CommissionWindow "F&irst address" "Ste&p" "Host &names" "&Fill" \
    "C&hange password" "Assign as the&y appear" "S&top Waiting" "Save Res&ults…"
focus "$COMMISSION"
keys "alt+$(access CommissionWindow "&Watch")"
until_dump "$COMMISSION" com "$(literal "$(button CommissionWindow "Stop &Watching")")"
fits "$COMMISSION" watching CommissionWindow "Stop &Watching"
keys "alt+$(access CommissionWindow "Stop &Watching")"
until_dump "$COMMISSION" com "$(literal "$(button CommissionWindow "&Watch")")"
keys Escape
gone "$COMMISSION"
dump "$MAIN" main
click main "$(button MainWindow Exit)"
wait_for_exit

#!/usr/bin/env bash
# The README's first command, as a new user runs it: scripts/run builds (here with the testing
# preset, the build this test belongs to, so nothing is compiled again) and starts Norvane, whose
# window is first seen with the card that its first scan found. Qt's offscreen platform stands
# in for the desktop.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${SOURCE_DIR:?}" "${BINARY_DIR:?}"

# Any other build would be built from scratch here.
preset_build=$("$SOURCE_DIR/scripts/program" testing)
if [[ ! $preset_build -ef $BINARY_DIR ]]; then
    echo "SKIP: this build is not the testing preset's ($preset_build)"
    exit 77
fi

WINDOW_PID=
cleanup() {
    if [[ -n $WINDOW_PID ]]; then
        kill "$WINDOW_PID" 2>/dev/null || true
        wait "$WINDOW_PID" 2>/dev/null || true
    fi
    stop_cards
}
trap cleanup EXIT

start_card card "$NETLAB_CARD1" --mac 02-00-00-00-00-01 --ip "$NETLAB_CARD1_IP"
start_watched_window "$SOURCE_DIR/scripts/run" --preset testing
wait_for_grid "exposed: yes" 60
row=$(default_row 1 "$NETLAB_CARD1_IP" 02-00-00-00-00-01)
expect_line "$WORK/grid" "$row"
# The scan ran before the window was shown, so the row was there when it was.
[[ $(grep -Fxn -- "$row" "$WORK/grid" | cut -d: -f1) -lt \
    $(grep -Fxn -- "exposed: yes" "$WORK/grid" | cut -d: -f1) ]] ||
    fail "the window was shown before its first scan listed the card:"$'\n'"$(cat "$WORK/grid")"

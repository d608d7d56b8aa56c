# shellcheck shell=bash
# Shared by the end-to-end test scripts, which scripts/netlab runs in the lab's pc namespace.
set -euo pipefail
: "${CARDSIM:?}" "${SCAN_PROBE:?}" "${NETLAB_TMP:?run me through scripts/netlab}"

WORK=$NETLAB_TMP
declare -A CARD_PIDS=()

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_card NAME NAMESPACE [norvane-cardsim option]...: starts a simulator logging to
# $WORK/NAME.log and returns once its socket is bound. It ends itself after CARD_LIFETIME_MS,
# should the script not get to stop it.
CARD_LIFETIME_MS=${CARD_LIFETIME_MS:-80000}
start_card() {
    local name=$1 namespace=$2 tries
    shift 2
    ip netns exec "$namespace" "$CARDSIM" --log "$WORK/$name.log" \
        --ready-file "$WORK/$name.ready" --lifetime-ms "$CARD_LIFETIME_MS" "$@" \
        2>"$WORK/$name.err" &
    CARD_PIDS[$name]=$!
    for ((tries = 0; tries < 200; tries++)); do
        [[ -e $WORK/$name.ready ]] && return 0
        kill -0 "${CARD_PIDS[$name]}" 2>/dev/null ||
            fail "card $name did not start: $(cat "$WORK/$name.err")"
        sleep 0.05
    done
    fail "card $name was not ready within 10 s"
}

# Stops the simulators this script started, by their process ids.
stop_cards() {
    local name
    for name in "${!CARD_PIDS[@]}"; do
        kill -TERM "${CARD_PIDS[$name]}" 2>/dev/null || true
        # A held card acts on the TERM only once it goes on.
        kill -CONT "${CARD_PIDS[$name]}" 2>/dev/null || true
        wait "${CARD_PIDS[$name]}" 2>/dev/null || true
        rm -f "$WORK/$name.ready"
    done
    CARD_PIDS=()
}
trap stop_cards EXIT

# hold_card NAME, release_card NAME: stop a card's process, and let it go on. A held card's
# socket still queues what arrives, so a test can order two cards' replies by what it has seen
# instead of by a delay.
hold_card() { kill -STOP "${CARD_PIDS[$1]}"; }
release_card() { kill -CONT "${CARD_PIDS[$1]}"; }

# wait_for_line FILE REGEX: waits, up to 5 s, until a line of FILE matches REGEX (extended).
wait_for_line() {
    local tries
    for ((tries = 0; tries < 100; tries++)); do
        grep -Eq -- "$2" "$1" && return 0
        sleep 0.05
    done
    fail "$1 has no line matching $2 after 5 s"$'\n'"--- it holds:"$'\n'"$(cat "$1")"
}

# wait_for_count FILE REGEX N SECONDS: waits until N lines of FILE match REGEX (extended);
# fails, showing FILE, when SECONDS pass first.
wait_for_count() {
    local tries
    for ((tries = 0; tries < $4 * 20; tries++)); do
        (($(grep -Ec -- "$2" "$1" || true) >= $3)) && return 0
        sleep 0.05
    done
    expect_count "$1" "$2" "$3"
}

# probe ARG...: runs the scan probe, its output in $WORK/probe.out; fails unless it exits 0.
probe() {
    "$SCAN_PROBE" "$@" >"$WORK/probe.out" 2>"$WORK/probe.err" ||
        fail "scan_probe $* exited $?: $(cat "$WORK/probe.out" "$WORK/probe.err")"
}

# probe_then_release CARD LOG REGEX ARG...: runs the scan probe as probe does, and releases the
# held CARD once a line of LOG matches REGEX: its reply then follows what that line shows sent.
probe_then_release() {
    local card=$1 log=$2 regex=$3 pid
    shift 3
    probe "$@" &
    pid=$!
    wait_for_line "$log" "$regex"
    release_card "$card"
    wait "$pid"
}

# expect_line FILE LINE: FILE has LINE, whole.
expect_line() {
    grep -Fxq -- "$2" "$1" || fail "$1 lacks the line: $2"$'\n'"--- it holds:"$'\n'"$(cat "$1")"
}

# expect_count FILE REGEX N: exactly N lines of FILE match REGEX (extended).
expect_count() {
    local found
    found=$(grep -Ec -- "$2" "$1" || true)
    ((found == $3)) ||
        fail "$1 has $found lines matching $2, not $3"$'\n'"--- it holds:"$'\n'"$(cat "$1")"
}

# expect_contains FILE TEXT: TEXT occurs in FILE.
expect_contains() {
    grep -Fq -- "$2" "$1" || fail "$1 lacks: $2"
}

# expect_absent FILE TEXT: TEXT occurs nowhere in FILE.
expect_absent() {
    ! grep -Fq -- "$2" "$1" || fail "$1 shows $2"
}

# expect_rows_in_any_order FILE ROW...: the grid in FILE holds exactly these rows (lines made by
# default_row, their row numbers ignored), in any order: for cards whose replies race.
expect_rows_in_any_order() {
    local file=$1 expected shown
    shift
    expected=$(printf '%s\n' "$@" | sed -E 's/^row [0-9]+: //' | sort)
    shown=$(grep -E '^row [0-9]+: ' "$file" | sed -E 's/^row [0-9]+: //' | sort || true)
    [[ $shown == "$expected" ]] ||
        fail "$file lacks the rows, in any order:"$'\n'"$expected"$'\n'"--- it holds:"$'\n'"$(cat "$file")"
}

# start_watched_window COMMAND...: starts COMMAND, a Qt window program or a script that ends in
# one, on Qt's offscreen platform with the grid watch loaded (GridWatch.cpp): what its window
# shows goes to $WORK/grid, its output to $WORK/window.out. WINDOW_PID is its process.
start_watched_window() {
    : "${GRID_WATCH_PLUGINS:?}"
    GRID_WATCH_OUT=$WORK/grid QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=$GRID_WATCH_PLUGINS \
        QT_QPA_GENERIC_PLUGINS=gridwatch "$@" >"$WORK/window.out" 2>&1 &
    WINDOW_PID=$!
}

# wait_for_grid LINE SECONDS: waits until the watched window shows LINE, whole; fails when its
# program ends first or SECONDS pass.
wait_for_grid() {
    local tries
    for ((tries = 0; tries < $2 * 10; tries++)); do
        grep -Fxq -- "$1" "$WORK/grid" 2>/dev/null && return 0
        kill -0 "$WINDOW_PID" 2>/dev/null ||
            fail "the window's program ended: $(cat "$WORK/window.out")"
        sleep 0.1
    done
    fail "the window did not show '$1' within $2 s; it shows:"$'\n'"$(cat "$WORK/grid" 2>/dev/null)"
}

# The grid row of a card that the simulator describes with its defaults and these values.
default_row() { # ROW IP MAC
    echo "row $1: $2|255.255.255.0|0.0.0.0|OFF|1.00|Simulated|$3"
}

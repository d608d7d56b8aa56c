#!/usr/bin/env bash
# Usage: accessibility_tree.sh ACCESSIBLE_WINDOWS ATSPI_TREE_PY
# Starts an X server, a D-Bus session and the accessibility bus of the test's own, shows the four
# windows on them and reads them through AT-SPI, then hears the commissioning window's status
# line and progress bar change as it applies a new address. Exits 77 (skipped) only when this
# machine has no X server, no D-Bus or no AT-SPI reader to run it with.
set -euo pipefail
windows=$1 reader=$2
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing" >&2; exit 77; }
done
# Debian's bindings are the system Python's; a Python of its own on PATH does not see them.
python=
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[[ -n $python ]] || { echo "SKIP: python3-pyatspi is missing" >&2; exit 77; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it listens.
exec {displayfd}>"$work/display"
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((tries = 0; tries < 100; tries++)); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
    sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb gave no display within 10 s" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

export WINDOWS=$windows READER=$reader WORK=$work PYTHON=$python
timeout 90 dbus-run-session -- bash -c '
    set -euo pipefail
    # The registry of accessible applications, on the accessibility bus it starts.
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/bus.log" 2>&1 &
    bus=$!
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
        "$WINDOWS" "$WORK/ready" "$WORK/listening" >"$WORK/windows.log" 2>&1 &
    shown=$!
    for ((tries = 0; tries < 300; tries++)); do
        [[ -e $WORK/ready ]] && break
        kill -0 "$shown" 2>/dev/null || { echo "the windows ended: $(cat "$WORK/windows.log")" >&2; exit 1; }
        sleep 0.1
    done
    [[ -e $WORK/ready ]] || { echo "the windows were not shown within 30 s" >&2; exit 1; }
    status=0
    "$PYTHON" "$READER" "$(basename "$WINDOWS")" "$WORK/listening" || status=$?
    kill "$shown" "$bus" 2>/dev/null || true
    wait "$shown" "$bus" 2>/dev/null || true
    exit "$status"
'

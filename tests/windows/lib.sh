# shellcheck shell=bash
# Shared by the Windows lab tests, which run in the lab's pc namespace inside scripts/winelab:
# norvane-cli.exe under Wine beside the Linux build's norvane-cli, against simulated cards.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
: "${NORVANE_CLI:?}" "${NORVANE_CLI_EXE:?}" "${WINE:?run me through scripts/winelab}"

# The first start of a session's wineserver is slow; done once here, and reported.
started=$(date +%s%N)
"$WINE" "$NORVANE_CLI_EXE" --version >"$WORK/version.out" || fail "norvane-cli.exe does not start"
echo "Wine start-up: $((($(date +%s%N) - started) / 1000000)) ms"

# run BUILD NAME STATUS ARG...: runs the BUILD (linux or windows) norvane-cli with ARG..., standard
# input from $WORK/NAME.in when it exists, output in $WORK/BUILD.NAME.out and .err; fails unless
# it exits STATUS.
run() {
    local build=$1 name=$2 expected=$3 status=0 input=/dev/null
    shift 3
    local program=("$NORVANE_CLI")
    [[ $build == windows ]] && program=("$WINE" "$NORVANE_CLI_EXE")
    [[ -e $WORK/$name.in ]] && input=$WORK/$name.in
    "${program[@]}" "$@" <"$input" >"$WORK/$build.$name.out" 2>"$WORK/$build.$name.err" ||
        status=$?
    ((status == expected)) || fail "$build norvane-cli $* exited $status, not $expected:"$'\n'"$(
        cat "$WORK/$build.$name.out" "$WORK/$build.$name.err")"
}

# same_output NAME: both builds wrote the same bytes for NAME, less the scan's duration.
same_output() {
    local stream
    for stream in out err; do
        cmp -s <(sed -E 's/ in [0-9.]+ s:/ in * s:/' "$WORK/linux.$1.$stream") \
            <(sed -E 's/ in [0-9.]+ s:/ in * s:/' "$WORK/windows.$1.$stream") ||
            fail "$1: the builds' standard $stream differ:"$'\n'"$(diff "$WORK/linux.$1.$stream" \
                "$WORK/windows.$1.$stream")"
    done
}

#!/usr/bin/env bash
# norvane-cli configure and apply with cards that restart to take their settings (silent for 2 s
# after a command): the default wait scans for them until they answer and finds them applied,
# --wait-ms 0 checks once and calls such a card gone; in one apply of ten cards, three of which
# restart, each card gets one command and its own result, and only the restarting ones are
# awaited. Prints how long the runs took against the restart time.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${NORVANE_CLI:?}"

RESTART_MS=2000
start_card restarting "$NETLAB_CARD1" --count 5 --mac 02-00-00-00-03-01 --ip 192.0.2.131 \
    --restart-ms "$RESTART_MS"
start_card steady "$NETLAB_CARD2" --count 7 --mac 02-00-00-00-04-01 --ip 192.0.2.141
R=(02-00-00-00-03-0{1..5})
STEADY=(02-00-00-00-04-0{1..7})

# cli NAME STATUS ARG...: norvane-cli ARG..., output in $WORK/NAME.out and .err, the time it took
# in $WORK/NAME.seconds; fails unless it exits STATUS.
cli() {
    local name=$1 expected=$2 status=0 start
    shift 2
    start=$EPOCHREALTIME
    "$NORVANE_CLI" "$@" </dev/null >"$WORK/$name.out" 2>"$WORK/$name.err" || status=$?
    awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f\n", b - a }' >"$WORK/$name.seconds"
    ((status == expected)) ||
        fail "norvane-cli $* exited $status, not $expected: $(cat "$WORK/$name.out" "$WORK/$name.err")"
}

# expect_silent_at_a_check MAC: a scan reached the card while it was restarting.
expect_silent_at_a_check() {
    grep -q "^restarting mac=$1: no answer$" "$WORK/restarting.log" ||
        fail "no scan came while $1 was restarting"$'\n'"$(cat "$WORK/restarting.log")"
}

# The default wait: scanned for until it answers, with the new settings.
cli waited 0 configure "${R[0]}" --hostname back-1
expect_line "$WORK/waited.out" "applied"
expect_silent_at_a_check "${R[0]}"
expect_contains "$WORK/waited.err" "Not answered since the command: ${R[0]}; scanning again"
expect_count "$WORK/waited.err" "^Answered [0-9.]+ s after the command: ${R[0]}$" 1
expect_count "$WORK/restarting.log" "^configure mac=${R[0]} outcome=applied$" 1

# One scan only: the card is still restarting then, and is gone.
cli once 4 configure "${R[1]}" --hostname never-seen --wait-ms 0
expect_line "$WORK/once.out" "no answer"
expect_silent_at_a_check "${R[1]}"
expect_absent "$WORK/once.err" "Not answered"
expect_contains "$WORK/once.err" "no longer answers a scan (--wait-ms 0)"

# Ten cards, three of which restart: one run, one command each, each judged on its own answer.
{
    echo mac,hostname
    for mac in "${R[@]:2}" "${STEADY[@]}"; do echo "$mac,new-${mac: -4}"; done
} >"$WORK/plan.csv"
cli apply 0 apply "$WORK/plan.csv"
expect_count "$WORK/apply.out" '^02-00-00-00-0[34]-0[0-9]  applied$' 10
for mac in "${R[@]:2}" "${STEADY[@]}"; do
    expect_line "$WORK/apply.out" "$mac  applied"
    expect_count <(cat "$WORK/restarting.log" "$WORK/steady.log") "^configure mac=$mac outcome=applied$" 1
done
for mac in "${R[@]:2}"; do
    expect_silent_at_a_check "$mac"
done
# Only the restarting cards are awaited, and the first line names all three.
first=$(grep -m1 '^Not answered' "$WORK/apply.err" || true)
[[ $first == "Not answered since the command: ${R[2]}, ${R[3]}, ${R[4]}; scanning again ("* ]] ||
    fail "the first wait names other cards: $first"
expect_absent "$WORK/apply.err" "Not answered since the command: 02-00-00-00-04-"
expect_contains "$WORK/apply.err" "Applied the plan: applied 10"

echo "restart ${RESTART_MS} ms: configure of one restarting card $(cat "$WORK/waited.seconds") s," \
    "--wait-ms 0 $(cat "$WORK/once.seconds") s, apply of ten cards with three restarting" \
    "$(cat "$WORK/apply.seconds") s"

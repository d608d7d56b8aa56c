#!/usr/bin/env bash
# norvane-cli export, plan and apply against 20 simulated cards on two segments, three of them
# with passwords: one command per card that differs and none for the others, a plan applied twice
# sends nothing the second time, refused plans (an unscanned address of this computer among them,
# a dry run's missing password, a plan without cards) send nothing, a wrong password and a card
# that stops answering give their exit statuses, cards that share an address are warned about
# while a plan leaves them as they are, and no password reaches an output.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${NORVANE_CLI:?}"

P1=Line4-Key-17
P2=Panel-Key-99
printf '%s\n' "$P1" >"$WORK/p1"
printf '%s\n' "$P2" >"$WORK/p2"
# Segment 1: 8 open cards and 2 with a password; segment 2: 9 open cards and 1 with a password.
start_card s1open "$NETLAB_CARD1" --count 8 --mac 02-00-00-00-01-01 --ip 192.0.2.101
start_card s1lock "$NETLAB_CARD2" --count 2 --mac 02-00-00-00-01-11 --ip 192.0.2.111 \
    --password-file "$WORK/p1"
start_card s2open "$NETLAB_CARD3" --count 9 --mac 02-00-00-00-02-01 --ip 198.51.100.101
start_card s2lock "$NETLAB_CARD4" --mac 02-00-00-00-02-11 --ip 198.51.100.111 \
    --password-file "$WORK/p2"
LOGS=("$WORK/s1open.log" "$WORK/s1lock.log" "$WORK/s2open.log" "$WORK/s2lock.log")
GONE=02-00-00-00-02-11

# cli NAME STATUS ARG...: norvane-cli ARG... with standard input from $WORK/NAME.in when it
# exists, output in $WORK/NAME.out and .err; fails unless it exits STATUS.
cli() {
    local name=$1 expected=$2 status=0 input=/dev/null
    shift 2
    [[ -e $WORK/$name.in ]] && input=$WORK/$name.in
    "$NORVANE_CLI" "$@" <"$input" >"$WORK/$name.out" 2>"$WORK/$name.err" || status=$?
    ((status == expected)) ||
        fail "norvane-cli $* exited $status, not $expected: $(cat "$WORK/$name.out" "$WORK/$name.err")"
}

# The configure commands that reached the cards so far, counted over every log.
commands_seen() {
    cat "${LOGS[@]}" | grep -c 'data="Configure: ' || true
}

# expect_no_command_since COUNT: no configure command arrived after COUNT were seen.
expect_no_command_since() {
    local now
    now=$(commands_seen)
    ((now == $1)) || fail "$((now - $1)) configure commands arrived where none should"
}

cli export 0 export
expect_count "$WORK/export.out" '^02-00-00-00-0[12]-' 20
expect_line "$WORK/export.out" "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2"
expect_line "$WORK/export.out" "02-00-00-00-01-11,192.0.2.111,255.255.255.0,0.0.0.0,off,cardsim-1,0.0.0.0,0.0.0.0"

# The plan: new host names for 15 cards (the three with passwords among them), new addresses for
# five of them; the other five rows as exported.
awk -F, -v OFS=, 'NR == 1 || $1 ~ /-02-0[5-9]$/ { print; next }
    { $6 = "m-" NR; if (NR % 3 == 0 && NR <= 15) $2 = ($1 ~ /-01-/ ? "192.0.2." : "198.51.100.") (150 + NR) }
    { print }' <(head -1 "$WORK/export.out"; tail -n +2 "$WORK/export.out" | sort) >"$WORK/plan.csv"
CHANGED=$(awk -F, 'NR > 1 && $6 ~ /^m-/ { print $1 }' "$WORK/plan.csv")
KEPT=$(awk -F, 'NR > 1 && $6 !~ /^m-/ { print $1 }' "$WORK/plan.csv")
(($(wc -w <<<"$CHANGED") == 15)) || fail "the plan should change 15 cards: $CHANGED"
grep -qw "$GONE" <<<"$CHANGED" || fail "the plan should change $GONE"
printf '02-00-00-00-01-11\t%s\n02-00-00-00-01-12\t%s\n%s\t%s\n' "$P1" "$P1" "$GONE" "$P2" \
    >"$WORK/passwords"
chmod 600 "$WORK/passwords"

# A password file that others may read is refused before anything is sent.
cp "$WORK/passwords" "$WORK/shared"
chmod 644 "$WORK/shared"
cli shared 2 apply "$WORK/plan.csv" --password-file "$WORK/shared"
expect_contains "$WORK/shared.err" "chmod 600"
expect_no_command_since 0

cli dry 0 apply "$WORK/plan.csv" --dry-run
expect_count "$WORK/dry.out" '^02-[0-9-]+  would change$' 15
expect_count "$WORK/dry.out" '^02-[0-9-]+  unchanged$' 5
expect_count "$WORK/dry.out" '^  ip: ' 5
expect_count "$WORK/dry.err" '^The real run asks for the password of 02-[0-9-]+ on the terminal$' 3
expect_no_command_since 0

# A dry run makes the real run's checks: a card whose password the file lacks is refused.
grep -v "^$GONE" "$WORK/passwords" >"$WORK/partial"
chmod 600 "$WORK/partial"
cli partial 2 apply "$WORK/plan.csv" --dry-run --password-file "$WORK/partial"
expect_contains "$WORK/partial.err" "$GONE has a password and the password file $WORK/partial has no line for it"
printf 'MAC,IP\r\n' >"$WORK/header.csv"
cli header 2 apply "$WORK/header.csv"
expect_contains "$WORK/header.err" "the plan names no card; nothing was sent"
expect_no_command_since 0

# Applied: one command to each card that differs, none to the others, all checked.
cli applied 0 apply "$WORK/plan.csv" --password-file "$WORK/passwords"
expect_count "$WORK/applied.out" '^02-[0-9-]+  applied$' 15
expect_count "$WORK/applied.out" '^02-[0-9-]+  unchanged$' 5
for mac in $CHANGED; do
    expect_count <(cat "${LOGS[@]}") "^configure mac=$mac outcome=applied$" 1
done
for mac in $KEPT; do
    expect_count <(cat "${LOGS[@]}") "^configure mac=$mac " 0
done
# Every log on a segment sees every command of that segment once: 15 datagrams in all.
expect_count "$WORK/s1open.log" 'data="Configure: ' "$(grep -c 'data="Configure: ' "$WORK/s1lock.log")"
(($(grep -c 'data="Configure: ' "$WORK/s1open.log") + $(grep -c 'data="Configure: ' "$WORK/s2open.log") == 15)) ||
    fail "not 15 configure datagrams in all"
SENT=$(commands_seen)

# The same plan again: all unchanged, nothing sent.
cli again 0 apply "$WORK/plan.csv" --password-file "$WORK/passwords"
expect_count "$WORK/again.out" '^02-[0-9-]+  unchanged$' 20
expect_no_command_since "$SENT"

# Refused plans: a duplicate address, an unknown MAC. Nothing is sent.
sed '3s/^\([^,]*\),[^,]*,/\1,192.0.2.104,/' "$WORK/plan.csv" >"$WORK/duplicate.csv"
cli duplicate 2 apply "$WORK/duplicate.csv" --password-file "$WORK/passwords"
expect_contains "$WORK/duplicate.err" "once the plan is applied, 192.0.2.104 is held by 02-00-00-00-01-02 and 02-00-00-00-01-04"
printf '02-00-00-00-09-99,,,,,x,,\n' | cat "$WORK/plan.csv" - >"$WORK/unknown.csv"
cli unknown 2 apply "$WORK/unknown.csv" --password-file "$WORK/passwords"
expect_contains "$WORK/unknown.err" "unknown.csv:22: no card reported MAC 02-00-00-00-09-99"
# An address of this computer that no scan uses (loopback's) is still this computer's.
ip link set lo up
ip address add 10.77.0.1/32 dev lo
printf 'mac,ip\n02-00-00-00-01-01,10.77.0.1\n' >"$WORK/own.csv"
cli own 2 apply "$WORK/own.csv" --password-file "$WORK/passwords"
expect_contains "$WORK/own.err" "own.csv:2: once the plan is applied, 10.77.0.1 is held by 02-00-00-00-01-01 and by this computer"
expect_no_command_since "$SENT"

# An export applied as it stands sends nothing.
cli export2 0 export --json
cp "$WORK/export2.out" "$WORK/export2.json"
cli restore 0 apply "$WORK/export2.json"
expect_count "$WORK/restore.out" '^02-[0-9-]+  unchanged$' 20
expect_no_command_since "$SENT"

# A wrong password for one card: that card is named and the exit status is 3.
printf '02-00-00-00-01-11\twrong-one\n' >"$WORK/wrong"
chmod 600 "$WORK/wrong"
printf 'mac,hostname\n02-00-00-00-01-11,wrong-pw\n02-00-00-00-01-01,right\n' >"$WORK/wrong.csv"
cli wrong 3 apply "$WORK/wrong.csv" --password-file "$WORK/wrong"
expect_line "$WORK/wrong.out" "02-00-00-00-01-11  still different"
expect_line "$WORK/wrong.out" "  hostname: sent wrong-pw, card reports m-10"
expect_line "$WORK/wrong.out" "02-00-00-00-01-01  applied"
expect_count "$WORK/s1lock.log" "^configure mac=02-00-00-00-01-11 outcome=wrong-password$" 1

# A card stopped once its command arrived, before the verifying scan: exit 4, named gone.
(
    wait_for_line "$WORK/s2lock.log" 'data="Configure: .*HN = last-words;'
    kill -TERM "${CARD_PIDS[s2lock]}"
) &
watcher=$!
printf '%s\n' "$P2" >"$WORK/gone.in"
printf 'mac,hostname\n%s,last-words\n02-00-00-00-02-01,still-here\n' "$GONE" >"$WORK/gone.csv"
cli gone 4 apply "$WORK/gone.csv" --password-stdin
wait "$watcher"
expect_line "$WORK/gone.out" "$GONE  gone"
expect_line "$WORK/gone.out" "02-00-00-00-02-01  applied"
expect_contains "$WORK/gone.err" "gone: the card no longer answers a scan"

# A card on another's address: export warns, its plan applies while both stay as they are, and
# a plan that changes one of them but keeps the address is refused.
start_card dup "$NETLAB_CARD5" --mac 02-00-00-00-01-99 --ip 192.0.2.101 --hostname dup
SENT=$(commands_seen)
cli shared_export 0 export
expect_contains "$WORK/shared_export.err" "warning: in this plan 192.0.2.101 is held by"
cp "$WORK/shared_export.out" "$WORK/shared.csv"
cli shared_apply 0 apply "$WORK/shared.csv"
expect_contains "$WORK/shared_apply.err" "and the plan leaves them as they are"
printf 'mac,hostname\n02-00-00-00-01-99,dup-2\n' >"$WORK/keep.csv"
cli keep 2 apply "$WORK/keep.csv"
expect_contains "$WORK/keep.err" "keep.csv:2: once the plan is applied, 192.0.2.101 is held by 02-00-00-00-01-"
expect_contains "$WORK/keep.err" "02-00-00-00-01-99"
expect_no_command_since "$SENT"
expect_count "$WORK/dup.log" 'data="Configure: ' 0

stop_cards
for file in "$WORK"/*.out "$WORK"/*.err "$WORK"/*.csv "$WORK"/*.json "${LOGS[@]}"; do
    expect_absent "$file" "$P1"
    expect_absent "$file" "$P2"
done

#!/usr/bin/env bash
# norvane-cli.exe configures simulated cards: a command that the card applies is verified (0), a
# wrong password gives 3 and changes nothing, the right one applies; no password is ever shown,
# and without one at hand the program stops as the Linux build does; a password file that others
# may read is refused.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

OPEN=02-00-00-00-00-A1  # answers by unicast
LOCKED=02-00-00-00-00-B2 # answers by broadcast, has a password
SECRET=Win-Secret-77
printf '%s\n' "$SECRET" >"$WORK/locked.password"
start_card open "$NETLAB_CARD1" --mac "$OPEN" --ip "$NETLAB_CARD1_IP" --hostname before
start_card locked "$NETLAB_CARD2" --mac "$LOCKED" --ip "$NETLAB_CARD2_IP" --reply broadcast \
    --password-file "$WORK/locked.password"

run windows applied 0 configure "$OPEN" --ip 192.0.2.77 --hostname after
expect_line "$WORK/windows.applied.out" "applied"
expect_count "$WORK/open.log" "^configure mac=$OPEN outcome=applied$" 1
run linux check 0 scan --address 192.0.2.1 --json
expect_contains "$WORK/linux.check.out" '"ip": "192.0.2.77"'
expect_contains "$WORK/linux.check.out" '"hn": "after"'

printf 'wrong-%s\n' "$SECRET" >"$WORK/wrong.in"
run windows wrong 3 configure "$LOCKED" --password-stdin --hostname wrong
expect_line "$WORK/windows.wrong.out" "hn: sent wrong, card reports cardsim"
expect_count "$WORK/locked.log" "^configure mac=$LOCKED outcome=wrong-password$" 1

# CR LF ends the line on standard input, as a Windows editor writes it.
printf '%s\r\n' "$SECRET" >"$WORK/right.in"
run windows right 0 configure "$LOCKED" --password-stdin --hostname right
expect_line "$WORK/windows.right.out" "applied"
expect_count "$WORK/locked.log" "^configure mac=$LOCKED outcome=applied$" 1

# No --password-stdin and no console to ask at.
for build in windows linux; do
    run "$build" no_password 2 configure "$LOCKED" --hostname none
done
same_output no_password

# At the console: Wine gives the program one on a pseudo-terminal, whose transcript must show the
# prompt but not what was typed.
python3 - "$WINE" "$NORVANE_CLI_EXE" "$LOCKED" "$SECRET" >"$WORK/console.out" <<'PY' ||
import os, pty, re, select, sys, termios, time

wine, program, mac, secret = sys.argv[1:]
pid, fd = pty.fork()
if pid == 0:
    os.execv(wine, [wine, program, "configure", mac, "--hostname", "console"])

transcript = b""
deadline = time.monotonic() + 60

def shown(text):
    # Wine draws its console with cursor movements between the characters and for the spaces.
    return re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]| ", b"", text)

def read_until(text):
    global transcript
    while shown(text) not in shown(transcript):
        if not select.select([fd], [], [], max(0, deadline - time.monotonic()))[0]:
            raise SystemExit("no %r in %r" % (text, shown(transcript)))
        try:
            chunk = os.read(fd, 1024)
        except OSError:
            chunk = b""
        if not chunk:
            raise SystemExit("ended before %r: %r" % (text, shown(transcript)))
        transcript += chunk

read_until(b"Password of card %s: " % mac.encode())
# Wine's console turns the terminal's own echo off only when the program reads; what is typed
# before that would be echoed by the terminal, which no Windows console does.
while termios.tcgetattr(fd)[3] & termios.ECHO:
    if time.monotonic() > deadline:
        raise SystemExit("the terminal still echoes: %r" % shown(transcript))
    time.sleep(0.01)
os.write(fd, secret.encode() + b"\r")
read_until(b"applied")
if shown(secret.encode()) in shown(transcript):
    raise SystemExit("the password was echoed: %r" % shown(transcript))
_, status = os.waitpid(pid, 0)
sys.stdout.write(transcript.decode("ascii", "replace"))
sys.exit(os.waitstatus_to_exitcode(status))
PY
    fail "configure at the console failed: $(cat "$WORK/console.out")"
expect_count "$WORK/locked.log" "^configure mac=$LOCKED outcome=applied$" 2

# A password file is read only when others may not read it: Wine shows the Unix mode bits to
# the program as the file's DACL.
printf 'mac,ip,hostname\n%s,,from-file\n' "$LOCKED" >"$WORK/plan.csv"
printf '%s\t%s\n' "$LOCKED" "$SECRET" >"$WORK/passwords"
chmod 644 "$WORK/passwords"
run windows shared_file 2 apply "$WORK/plan.csv" --password-file "$WORK/passwords"
expect_contains "$WORK/windows.shared_file.err" "may be read or changed by others than its owner"
expect_count "$WORK/locked.log" "^configure mac=$LOCKED " 3
chmod 600 "$WORK/passwords"
run windows private_file 0 apply "$WORK/plan.csv" --password-file "$WORK/passwords"
expect_count "$WORK/locked.log" "^configure mac=$LOCKED outcome=applied$" 3

stop_cards
for file in "$WORK"/*.out "$WORK"/*.err "$WORK"/*.log; do
    expect_absent "$file" "$SECRET"
done

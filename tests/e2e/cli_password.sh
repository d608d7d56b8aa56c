#!/usr/bin/env bash
# Passwords reach the card but never the outputs: not stdout or stderr, not the process's command
# line, not the terminal (no echo at the prompt). A new password alone ends "password sent", as
# no scan can show whether the card took it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${NORVANE_CLI:?}"

MAC=02-00-00-00-00-D4
OLD=Old-Secret-41
NEW=New-Secret-42
printf '%s\n' "$OLD" >"$WORK/card.password"
start_card card "$NETLAB_CARD1" --mac "$MAC" --ip "$NETLAB_CARD1_IP" \
    --password-file "$WORK/card.password"

# From standard input, watching the command lines of every process while it runs.
printf '%s\n' "$OLD" >"$WORK/stdin.in"
"$NORVANE_CLI" configure "$MAC" --password-stdin --hostname from-stdin \
    <"$WORK/stdin.in" >"$WORK/stdin.out" 2>"$WORK/stdin.err" &
pid=$!
seen=0
while kill -0 "$pid" 2>/dev/null; do
    if tr '\0' ' ' <"/proc/$pid/cmdline" >>"$WORK/cmdlines" 2>/dev/null; then
        echo >>"$WORK/cmdlines"
        seen=$((seen + 1))
    fi
    cat /proc/[0-9]*/cmdline 2>/dev/null | tr '\0' ' ' >>"$WORK/cmdlines" || true
    sleep 0.05
done
status=0
wait "$pid" || status=$?
((status == 0)) || fail "configure exited $status: $(cat "$WORK/stdin.out" "$WORK/stdin.err")"
((seen > 0)) || fail "the configure process was never seen running"
expect_contains "$WORK/cmdlines" "configure $MAC --password-stdin --hostname from-stdin"
expect_line "$WORK/stdin.out" "applied"

# At the terminal: the prompts answered through a pseudo-terminal, whose transcript must not
# hold what was typed.
python3 - "$NORVANE_CLI" "$MAC" "$OLD" "$NEW" >"$WORK/terminal.out" <<'PY' ||
import os, pty, select, sys, termios, time

program, mac, old, new = sys.argv[1:]
pid, fd = pty.fork()
if pid == 0:
    os.execv(program, [program, "configure", mac, "--new-password", "--hostname", "from-tty"])

transcript = b""
deadline = time.monotonic() + 30

def read_until(text):
    global transcript
    while text.encode() not in transcript:
        # A prompt that never comes fails the test instead of hanging it.
        if not select.select([fd], [], [], max(0, deadline - time.monotonic()))[0]:
            raise SystemExit("no prompt %r in %r" % (text, transcript))
        try:
            chunk = os.read(fd, 1024)
        except OSError:
            raise SystemExit("ended before %r: %r" % (text, transcript))
        if not chunk:
            raise SystemExit("ended before %r: %r" % (text, transcript))
        transcript += chunk

def answer(prompt, text):
    read_until(prompt)
    # Echo is off by the time the prompt shows, so nothing typed after it can be echoed.
    if termios.tcgetattr(fd)[3] & termios.ECHO:
        raise SystemExit("echo still on at %r" % prompt)
    os.write(fd, (text + "\n").encode())

answer("Password of card %s: " % mac, old)
answer("New password: ", new)
answer("New password again: ", new)
while select.select([fd], [], [], max(0, deadline - time.monotonic()))[0]:
    try:
        chunk = os.read(fd, 1024)
    except OSError:
        break
    if not chunk:
        break
    transcript += chunk
_, status = os.waitpid(pid, 0)
sys.stdout.write(transcript.decode("ascii", "replace"))
sys.exit(os.waitstatus_to_exitcode(status))
PY
    fail "configure at the terminal failed: $(cat "$WORK/terminal.out")"
expect_contains "$WORK/terminal.out" "applied"
expect_count "$WORK/card.log" "^configure mac=$MAC outcome=applied$" 2

# The new password is the card's now.
printf '%s\n' "$NEW" >"$WORK/new.in"
"$NORVANE_CLI" configure "$MAC" --password-stdin --hostname with-new --no-verify \
    <"$WORK/new.in" >"$WORK/new.out" 2>"$WORK/new.err" || fail "configure with the new password"
for ((tries = 0; tries < 100; tries++)); do
    (($(grep -c "^configure mac=$MAC outcome=applied$" "$WORK/card.log") == 3)) && break
    sleep 0.05
done
expect_count "$WORK/card.log" "^configure mac=$MAC outcome=applied$" 3

# A new password alone is sent, never "applied": no scan shows a password. With a wrong current
# password the card ignores the command and answers as before, and the result is the same words;
# with the right one it takes the new password, which a command with it then proves.
UNSET=Never-Set-43
printf '%s\n%s\n' "$OLD" "$UNSET" >"$WORK/wrong.in"
"$NORVANE_CLI" configure "$MAC" --password-stdin --new-password \
    <"$WORK/wrong.in" >"$WORK/wrong.out" 2>"$WORK/wrong.err" || fail "password alone, wrong one"
expect_line "$WORK/wrong.out" "password sent"
expect_count "$WORK/card.log" "^configure mac=$MAC outcome=wrong-password$" 1
printf '%s\n%s\n' "$NEW" "$OLD" >"$WORK/right.in"
"$NORVANE_CLI" configure "$MAC" --password-stdin --new-password \
    <"$WORK/right.in" >"$WORK/right.out" 2>"$WORK/right.err" || fail "password alone, right one"
expect_line "$WORK/right.out" "password sent"
expect_count "$WORK/card.log" "^configure mac=$MAC outcome=applied$" 4
printf '%s\n' "$OLD" >"$WORK/back.in"
"$NORVANE_CLI" configure "$MAC" --password-stdin --hostname with-old \
    <"$WORK/back.in" >"$WORK/back.out" 2>"$WORK/back.err" || fail "configure with the old password again"
expect_line "$WORK/back.out" "applied"

stop_cards
for file in cmdlines stdin.out stdin.err terminal.out new.out new.err wrong.out wrong.err \
    right.out right.err back.out back.err card.log card.err; do
    expect_absent "$WORK/$file" "$OLD"
    expect_absent "$WORK/$file" "$NEW"
    expect_absent "$WORK/$file" "$UNSET"
done

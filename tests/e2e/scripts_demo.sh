#!/usr/bin/env bash
# scripts/demo --screenshots as the README gives it, on the testing preset's build (the one this
# test belongs to, so nothing is compiled again): its lab of three simulated cards and the
# screenshots at 100 % and at 200 %, saved in a folder of the test's own, so that the checkout
# stays as it is.
set -euo pipefail
: "${SOURCE_DIR:?}" "${BINARY_DIR:?}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
if (($(id -u) != 0)); then
    echo "SKIP: scripts/demo builds its lab as root"
    exit 77
fi
preset_build=$("$SOURCE_DIR/scripts/program" testing)
if [[ ! $preset_build -ef $BINARY_DIR ]]; then
    echo "SKIP: this build is not the testing preset's ($preset_build)"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/started"
"$SOURCE_DIR/scripts/demo" --preset testing --screenshots "$work/shots" >"$work/demo.out" 2>&1 ||
    fail "scripts/demo exited $?:"$'\n'"$(cat "$work/demo.out")"

expected=$(for name in main-window configure-dialog help-window grid-menu commission-window commission-watching; do
    echo "$name.png"
    echo "$name@2x.png"
done | sort)
[[ $(ls "$work/shots") == "$expected" ]] ||
    fail "scripts/demo saved:"$'\n'"$(ls "$work/shots")"$'\n'"--- not:"$'\n'"$expected"
for file in "$work"/shots/*; do
    [[ $(head -c 8 "$file" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
        fail "$file is not a PNG image"
done
# Beside its build, the demo writes nothing in the checkout.
written=$(find "$SOURCE_DIR" \( -path "$SOURCE_DIR/build" -o -path "$SOURCE_DIR/.git" \) -prune \
    -o -newer "$work/started" -print)
[[ -z $written ]] || fail "scripts/demo wrote in the checkout:"$'\n'"$written"

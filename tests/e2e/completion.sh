#!/usr/bin/env bash
# The bash completion of norvane-cli offers what the program's own help names, command by
# command, and for --address the pc's own addresses, loopback left out.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${NORVANE_CLI:?}" "${COMPLETION:?}"
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# offered WORD...: what the completion offers for the line "norvane-cli WORD...", sorted.
offered() {
    bash "$HERE/complete_words.sh" "$COMPLETION" norvane-cli "$@" | sort | xargs
}

# named [COMMAND]: the commands and long options that "norvane-cli [COMMAND] --help" names,
# sorted; every command takes --help, though not every command's help lists it.
named() {
    local help
    help=$("$NORVANE_CLI" "$@" --help)
    {
        grep -oE -- '(^|[^[:alnum:]-])--[a-z][a-z0-9-]*' <<<"$help" | grep -oE -- '--.*'
        sed -n '/^Commands:$/,/^$/s/^  \([a-z]*\) .*/\1/p' <<<"$help"
        if (($#)); then echo --help; fi
    } | sort -u | xargs
}

for command in "" scan configure export plan apply watch decode; do
    if [[ -z $command ]]; then
        words=("")
    else
        words=("$command" --)
    fi
    got=$(offered "${words[@]}")
    expected=$(named $command)
    [[ $got == "$expected" ]] ||
        fail "norvane-cli ${words[*]}: offers '$got', the help names '$expected'"
done

# Files to complete, in a folder of their own.
mkdir -p "$WORK/files"
cd "$WORK/files" || exit
touch line-4.csv passwords

ADDRESSES=$(printf '%s\n' "$NETLAB_PC_ADDR1" "$NETLAB_PC_ADDR2" | sort | xargs)
CASES=(
    "the pc's addresses after --address|scan --address |$ADDRESSES"
    "the pc's addresses after --address=|configure 02-00-00-00-00-01 --address=|$ADDRESSES"
    "the addresses that start as typed|scan --address ${NETLAB_PC_ADDR2%%.*}|$NETLAB_PC_ADDR2"
    "on and off for --dhcp|configure 02-00-00-00-00-01 --dhcp |off on"
    "nothing where a value is to be typed|configure 02-00-00-00-00-01 --ip |"
    "no option of another command|scan --no|"
    "no option of another command|export --dr|"
    "mac and scan for --order|plan --range 192.0.2.100 --order |mac scan"
    "nothing where a range or a MAC is to be typed|plan --only |"
    "the files for the plan|apply |line-4.csv passwords"
    "the files after --password-file|apply line-4.csv --password-file pa|passwords"
    "apply's options|apply line-4.csv --pass|--password-file --password-stdin"
    "the files after watch's --record|watch --assign --range 192.0.2.100 --record li|line-4.csv"
    "the files after configure's --password-file|configure 02-00-00-00-00-01 --password-file |line-4.csv passwords"
)
for case in "${CASES[@]}"; do
    IFS='|' read -r name line expected <<<"$case"
    read -ra words <<<"$line"
    [[ $line == *" " ]] && words+=("")
    got=$(offered "${words[@]}")
    [[ $got == "$expected" ]] || fail "$name: norvane-cli $line offers '$got', not '$expected'"
done
echo "completion offers what the help names"

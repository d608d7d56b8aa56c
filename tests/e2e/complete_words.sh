#!/usr/bin/env bash
# complete_words.sh SCRIPT WORD...: the candidates, one per line, that the bash completion in
# SCRIPT offers for the command line WORD..., whose last word is the one being completed.
# SCRIPT "-" leaves finding the completion to bash-completion, as an interactive shell does.
source /usr/share/bash-completion/bash_completion
script=$1
shift
if [[ $script == - ]]; then
    _completion_loader "$1"
else
    # shellcheck disable=SC1090 # the completion under test
    source "$script"
fi
registered=$(complete -p "$1") || exit 1
[[ $registered =~ -F\ ([^ ]+) ]] || exit 1
COMP_WORDS=("$@")
COMP_CWORD=$(($# - 1))
COMP_LINE="$*"
COMP_POINT=${#COMP_LINE}
COMPREPLY=()
"${BASH_REMATCH[1]}" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}"

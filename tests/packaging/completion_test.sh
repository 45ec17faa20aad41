#!/usr/bin/env bash
# The installed bash completion offers exactly the commands and long options that the installed
# homophon-cli's --help lists, and values that the tool accepts.
# Usage: completion_test.sh STAGING BINDIR
set -uo pipefail
staging=$1
cli=$staging/$2/homophon-cli
source "$(dirname "$0")/help_options.sh"
source "$staging/share/bash-completion/completions/homophon-cli"

# Completes the words given (the last one is the word being typed) as bash would.
complete_words() {
    COMP_WORDS=(homophon-cli "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _homophon_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

same_set() { # label, expected (lines), offered (lines)
    local missing extra
    missing=$(comm -23 <(sort <<<"$2") <(sort <<<"$3") | tr '\n' ' ')
    extra=$(comm -13 <(sort <<<"$2") <(sort <<<"$3") | tr '\n' ' ')
    [[ -z $missing ]] || fail "$1: completion does not offer: $missing"
    [[ -z $extra ]] || fail "$1: completion offers what --help does not list: $extra"
}

commands=$(tool_commands "$cli")
[[ -n $commands ]] || fail "no commands found in homophon-cli --help"
same_set "commands" "$commands" "$(complete_words "")"
same_set "tool options" "$(command_long_options "$cli")" "$(complete_words --)"

for command in $commands; do
    same_set "$command" "$(command_long_options "$cli" "$command")" "$(complete_words "$command" --)"
    # Options already typed do not hide the command.
    same_set "$command after an option" "$(command_long_options "$cli" "$command")" \
        "$(complete_words "$command" --help --)"
done

# Every encoding offered is one the tool takes, with a blank or with "=" as bash splits it.
encodings=$(complete_words clean --encoding "")
[[ -n $encodings ]] || fail "no encodings offered"
for encoding in $encodings; do
    printf 'Ab\n' | "$cli" clean --encoding "$encoding" >/dev/null ||
        fail "offered encoding $encoding is refused by homophon-cli"
done
same_set "encodings after =" "$encodings" "$(complete_words clean --encoding = "")"

# --key completes file names, also after "=".
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
touch "$dir/schluessel.txt"
cd "$dir" || exit 1
same_set "--key FILE" "schluessel.txt" "$(complete_words encrypt --key sch)"
same_set "--key=FILE" "schluessel.txt" "$(complete_words decrypt --key = sch)"

finish

#!/usr/bin/env bash
# The README and the pages it sends a newcomer to give their commands for a root shell, where
# sudo need not exist: no command shown in them calls sudo (the text tells other users where to
# add it).
# Usage: readme_root_commands_test.sh FILE...
set -uo pipefail
source "$(dirname "$0")/help_options.sh"

for page in "$@"; do
    # The lines of the indented blocks, where the commands stand.
    while IFS= read -r line; do
        fail "$(basename "$page"): command calls sudo: ${line#"${line%%[! ]*}"}"
    done < <(grep -E '^    ' "$page" | grep -E '(^ *|[;&|(] *)sudo ')
    # And the commands quoted in the text.
    while IFS= read -r command; do
        fail "$(basename "$page"): command calls sudo: $command"
    done < <(grep -oE '`sudo [^`]*`' "$page")
done
finish

#!/usr/bin/env bash
# The README gives its commands for a root shell, where sudo need not exist: no command shown
# in it calls sudo (the text tells other users where to add it).
# Usage: readme_root_commands_test.sh README
set -uo pipefail
source "$(dirname "$0")/help_options.sh"

# The lines of the indented blocks, where the commands stand.
while IFS= read -r line; do
    fail "README command calls sudo: ${line#"${line%%[! ]*}"}"
done < <(grep -E '^    ' "$1" | grep -E '(^ *|[;&|(] *)sudo ')
# And the commands quoted in the text.
while IFS= read -r command; do
    fail "README command calls sudo: $command"
done < <(grep -oE '`sudo [^`]*`' "$1")
finish

#!/bin/sh
# A 1 GiB text through a pipe: the tool streams it and cleans every line.
# Usage: gibibyte_pipe.sh path/to/homophon-cli
set -eu
tool=$1
lines=268435456 # of "a b" and a line break: 1 GiB

# Each line cleans to "A/B/", the break becoming "/"; the final break ends the input instead.
actual=$(yes 'a b' | head -n "$lines" | "$tool" clean | cksum)
expected=$( (yes 'A/B/' | tr -d '\n' | head -c $((4 * lines - 1)); echo) | cksum)
echo "cleaned: $actual; expected: $expected"
[ "$actual" = "$expected" ]

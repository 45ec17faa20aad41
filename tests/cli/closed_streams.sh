#!/usr/bin/env bash
# With standard input, output or error closed, the tool says which one (while standard error
# is there to say it) and stops with status 1, before it can read or write whatever file would
# take the closed stream's descriptor.
# Usage: closed_streams.sh path/to/homophon-cli
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../packaging/help_options.sh"  # tool_commands, fail, finish

# expect NAME STATUS STDERR: compares the last run's status, standard error and output.
expect() {
    status=$(cat "$work/status")
    err=$(cat "$work/err")
    if [ "$status" != "$2" ] || [ "$err" != "$3" ] || [ -s "$work/out" ]; then
        fail "$1: status $status, error '$err', output '$(cat "$work/out")'"
    fi
}

# Every command of the tool's own list, from its help.
commands=$(tool_commands "$tool")
[ -n "$commands" ] || { fail "no commands in the tool's help"; finish; }
for command in $commands; do
    (echo 'Text' | "$tool" $command <&- >"$work/out" 2>"$work/err"; echo $? >"$work/status")
    expect "$command with standard input closed" 1 "homophon-cli: standard input is closed"

    : >"$work/out"
    ("$tool" $command </dev/null >&- 2>"$work/err"; echo $? >"$work/status")
    expect "$command with standard output closed" 1 "homophon-cli: standard output is closed"

    (echo 'Text' | "$tool" $command >"$work/out" 2>&-; echo $? >"$work/status")
    : >"$work/err"
    expect "$command with standard error closed" 1 ""
done

finish

# shellcheck shell=bash
# What homophon-cli's own --help says it takes; sourced by the tests that compare the completion
# and the man page with it.

# The commands, one a line, from the tool's help.
tool_commands() {
    "$1" --help | sed -n '/^Commands:/,/^$/{/^  [a-z]/s/^  \([a-z-]*\).*/\1/p}'
}

# The exit statuses the tool's help lists, one a line (0, 1, ... and 128+N).
tool_exit_statuses() {
    "$1" --help | sed -n '/^Exit status:/,/^$/{/^  [0-9]/s/^  \([0-9+N]*\).*/\1/p}'
}

# The long options of one command (or of the tool, without a command), one a line, from the help.
command_long_options() {
    "$1" ${2:+"$2"} --help | sed -n '/^Options:/,/^$/p' | grep -oE '^  (-[a-zA-Z], )?--[a-z-]+' |
        grep -oE -- '--[a-z-]+$'
}

# The short options of one command (or of the tool), such as -h.
command_short_options() {
    "$1" ${2:+"$2"} --help | sed -n '/^Options:/,/^$/p' | grep -oE '^  -[a-zA-Z],' | tr -d ' ,'
}

# Prints "FAIL: ..." and counts it; the test ends with `finish`.
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
finish() {
    ((failures == 0)) || { echo "$failures failure(s)" >&2; exit 1; }
    echo "all checks passed"
}

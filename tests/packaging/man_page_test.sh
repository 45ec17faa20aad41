#!/usr/bin/env bash
# The installed man pages describe what the installed homophon-cli's --help lists: every command
# in the synopsis with exactly its options and in COMMANDS, every option in OPTIONS, every exit
# status, and the whole road in the examples. Both pages render without warnings.
# Usage: man_page_test.sh STAGING BINDIR
set -uo pipefail
staging=$1
cli=$staging/$2/homophon-cli
man1=$staging/share/man/man1
source "$(dirname "$0")/help_options.sh"

page=$(gzip -dc "$man1/homophon-cli.1.gz") || { echo "cannot read homophon-cli.1.gz" >&2; exit 1; }

# The lines of one section (".SH NAME" up to the next ".SH").
section() {
    awk -v name="$1" '/^\.SH / { inside = ($0 == ".SH " name || $0 == ".SH \"" name "\"") ; next }
                      inside' <<<"$page"
}
# The synopsis entry of one command (".SY" up to ".YS").
synopsis_of() {
    awk -v head=".SY \"homophon\\\\-cli $1\"" '$0 == head { inside = 1; next }
                                               /^\.YS/ { inside = 0 } inside' <<<"$page"
}
as_troff() { sed 's/-/\\-/g' <<<"$1"; }
# The entry tags of a section: the line after each ".TP".
entry_tags() { section "$1" | awk 'tp { print; tp = 0 } /^\.TP/ { tp = 1 }'; }

commands=$(tool_commands "$cli")
[[ -n $commands ]] || fail "no commands found in homophon-cli --help"
all_options=$(command_long_options "$cli"; command_short_options "$cli")
command_tags=$(entry_tags COMMANDS)

for command in $commands; do
    options=$(command_long_options "$cli" "$command" | grep -vx -- --help)
    all_options+=$'\n'$(command_long_options "$cli" "$command"; command_short_options "$cli" "$command")
    synopsis=$(synopsis_of "$command")
    [[ -n $synopsis ]] || fail "SYNOPSIS has no entry for $command"
    for option in $options; do
        grep -qF -- "$(as_troff "$option")" <<<"$synopsis" ||
            fail "SYNOPSIS of $command lacks $option"
    done
    for shown in $(grep -oE -- '(\\-){2}[a-z\\-]*[a-z]' <<<"$synopsis" | sed 's/\\-/-/g'); do
        grep -qx -- "$shown" <<<"$options" || fail "SYNOPSIS of $command shows $shown, which it does not take"
    done
    grep -qx -- ".B $command" <<<"$command_tags" || fail "COMMANDS has no entry for $command"
done

option_tags=$(entry_tags OPTIONS)
for option in $(sort -u <<<"$all_options"); do
    grep -qE -- "(^|[ \"])$(as_troff "$option" | sed 's/\\/\\\\/g')([ \",]|$)" <<<"$option_tags" ||
        fail "OPTIONS has no entry for $option"
done

statuses=$(tool_exit_statuses "$cli")
[[ -n $statuses ]] || fail "no exit statuses found in homophon-cli --help"
for status in $statuses; do
    grep -qx ".B $status" <<<"$(entry_tags "EXIT STATUS")" || fail "EXIT STATUS lacks $status"
done

examples=$(section EXAMPLES)
for step in keyset encrypt decrypt; do
    grep -qF "homophon\\-cli $step" <<<"$examples" || fail "EXAMPLES do not show $step"
done

# The commands stream their input, as docs/cli.md says; the page must not promise otherwise.
description=$(section DESCRIPTION)
grep -q 'read and the result written in chunks' <<<"$description" ||
    fail "DESCRIPTION does not say that the commands stream"
! grep -qiE 'read (as a )?whole|whole input' <<<"$description" ||
    fail "DESCRIPTION says that the input is read whole: $(grep -iE 'whole' <<<"$description")"

for name in homophon homophon-cli; do
    gzip -dc "$man1/$name.1.gz" | grep -q '^\.SH NAME' || fail "$name.1 has no NAME section"
done

# groff's warnings are what lintian reports as bad man pages.
if command -v man >/dev/null; then
    for name in homophon homophon-cli; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man1/$name.1.gz" 2>&1 >/dev/null)
        [[ -z $warnings ]] || fail "$name.1 renders with warnings: $warnings"
    done
fi

finish

// The tool's texts for its help, taken from its reference page docs/cli.md (through
// reference_texts.inc, which scripts/cli_reference.py makes from it), so that --help, the man
// page and the page never tell different stories.
#pragma once

#include <QString>

namespace homophon::cli::reference {

// The tool's one-line summary, above its help.
QString toolSummary();

// The line that the tool's help lists for a command and that heads the command's own help.
QString commandSummary(const QString& command);

// "Examples:" and the command lines of the page's examples, or nothing.
QString commandExamples(const QString& command);

// The help line of an option of a command (or, for "", of the tool itself, whose options such
// as --help every command takes too). Empty for an option the page does not describe.
QString optionHelp(const QString& command, const QString& option);

// What an exit status means ("0", "1", ..., "128+N"); empty for one the page does not list.
QString exitStatusMeaning(const QString& status);

}  // namespace homophon::cli::reference

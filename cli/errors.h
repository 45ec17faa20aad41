// The two ways a command fails: a command line that makes no sense (exit status 2, with the
// usage) and a failure while running (exit status 1); and how a message shows what came from
// outside.
#pragma once

#include <QString>
#include <stdexcept>
#include <string>

#include "exit_status.h"

namespace homophon::cli {

inline constexpr int kExitFailure = exitCode(ExitStatus::Failure);
inline constexpr int kExitUsage = exitCode(ExitStatus::Usage);

// A failure while running; the message is shown after "homophon-cli: ".
class CliError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A command line that parsed but names something impossible, such as a seed out of range.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Text from outside (a file's bytes, a file name, an argument) as a message may show it: every
// character that does not print is escaped, so that the message stays one line that cannot
// steer the terminal: NUL as \0, the other code points below 256 as \xHH (ESC as \x1b), the
// rest as \uHHHH or \UHHHHHHHH. A backslash becomes \\, so that the escapes stay unambiguous.
QString escaped(const QString& text);

// The escaped text in double quotes.
QString quoted(const QString& text);

}  // namespace homophon::cli

// The two ways a command fails: a command line that makes no sense (exit status 2, with the
// usage) and a failure while running (exit status 1).
#pragma once

#include <stdexcept>
#include <string>

namespace homophon::cli {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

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

}  // namespace homophon::cli

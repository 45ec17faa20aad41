// The tool's exit statuses in one table, from which the code takes them and the help prints
// them (with their meanings from the reference page, docs/cli.md), so that a script can tell
// from the status alone how a command ended.
#pragma once

#include <QString>
#include <array>

namespace homophon::cli {

enum class ExitStatus : int {
    Success = 0,
    Failure = 1,
    Usage = 2,
    NotSolved = 3,
    NothingDecrypted = 4,
};

inline constexpr std::array kExitStatuses = {
    ExitStatus::Success,   ExitStatus::Failure,          ExitStatus::Usage,
    ExitStatus::NotSolved, ExitStatus::NothingDecrypted,
};

// A signal that ends the tool gives 128 plus its number, as a shell reports it.
inline constexpr int kSignalStatusBase = 128;

constexpr int exitCode(ExitStatus status) {
    return static_cast<int>(status);
}

// What the status means, as the reference page says it.
QString exitStatusMeaning(ExitStatus status);

// As the help names the statuses of signals.
inline constexpr const char* kSignalStatusName = "128+N";

// The table as the help shows it: "Exit status:", then one line per status.
QString exitStatusHelp();

}  // namespace homophon::cli

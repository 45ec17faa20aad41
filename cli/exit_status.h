// The tool's exit statuses in one table, from which the code takes them and the help prints
// them, so that a script can tell from the status alone how a command ended.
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

struct ExitStatusEntry {
    ExitStatus status;
    const char* meaning;
};

inline constexpr std::array kExitStatuses = {
    ExitStatusEntry{ExitStatus::Success, "success"},
    ExitStatusEntry{ExitStatus::Failure,
                    "the command failed (a file or stream that cannot be read or written, an "
                    "input it refuses); one line on standard error says why"},
    ExitStatusEntry{ExitStatus::Usage, "a wrong command line"},
    ExitStatusEntry{ExitStatus::NotSolved,
                    "solve: the search ended before its restarts agreed (time limit, restart "
                    "budget or a signal); the plaintext and the key set of its best key are "
                    "written all the same"},
    ExitStatusEntry{ExitStatus::NothingDecrypted,
                    "decrypt: code groups were read but none matched a key cell"},
};

// A signal that ends the tool gives 128 plus its number, as a shell reports it.
inline constexpr int kSignalStatusBase = 128;

constexpr int exitCode(ExitStatus status) {
    return static_cast<int>(status);
}

// The table as the help shows it: "Exit status:", then one line per status.
QString exitStatusHelp();

}  // namespace homophon::cli

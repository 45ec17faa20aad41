#include "exit_status.h"

namespace homophon::cli {

QString exitStatusHelp() {
    QString help = "Exit status:\n";
    for (const ExitStatusEntry& entry : kExitStatuses) {
        help += QString("  %1  %2\n").arg(exitCode(entry.status)).arg(entry.meaning);
    }
    help += QString(
                "  %1+N  ended by signal N (solve: only a second one while it searches, or "
                "one while it reads or writes)\n")
                .arg(kSignalStatusBase);
    return help;
}

}  // namespace homophon::cli

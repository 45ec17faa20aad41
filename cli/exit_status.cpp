/*
 * Builds the help's exit-status table from kExitStatuses, looking up each meaning in the reference
 * by the status's decimal text; signals have no enum value, so their line follows the loop.
 */
#include "exit_status.h"

#include "reference.h"

namespace homophon::cli {

QString exitStatusMeaning(ExitStatus status) {
    return reference::exitStatusMeaning(QString::number(exitCode(status)));
}

QString exitStatusHelp() {
    QString help = "Exit status:\n";
    for (const ExitStatus status : kExitStatuses) {
        help += QString("  %1  %2\n").arg(exitCode(status)).arg(exitStatusMeaning(status));
    }
    help += QString("  %1  %2\n")
                .arg(kSignalStatusName)
                .arg(reference::exitStatusMeaning(kSignalStatusName));
    return help;
}

}  // namespace homophon::cli

// The tool as a whole: picks the command that the command line names.
#pragma once

#include <QStringList>

namespace homophon::cli {

// Runs the tool on its arguments (the first is the program's name) and returns the exit status.
int runTool(const QStringList& arguments);

}  // namespace homophon::cli

// The built homophon-cli run as a separate process: its arguments, what it reads on standard
// input, and what it ends with.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

#include "exit_status.h"

namespace homophon::test {

// The statuses a script tests, from the tool's own table.
inline constexpr int kNotSolved = cli::exitCode(cli::ExitStatus::NotSolved);
inline constexpr int kNothingDecrypted = cli::exitCode(cli::ExitStatus::NothingDecrypted);

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Starts the tool with `arguments`, its standard output into `outputFile` when one is given,
// through `sh -c` when `shell` sets something up first. `input` is written whole and standard
// input closed before this returns, so that a test that waits for something before it signals
// never leaves the tool waiting for its input.
void startTool(QProcess& process, const QStringList& arguments, const std::string& input = {},
               const QString& outputFile = {}, const QString& shell = {});

// Waits for the started tool to end (normally, as a signal it handles ends it) and gives what it
// wrote.
Outcome finishedTool(QProcess& process);

// startTool, then finishedTool.
Outcome runTool(const QStringList& arguments, const std::string& input = {},
                const QString& outputFile = {}, const QString& shell = {});

}  // namespace homophon::test

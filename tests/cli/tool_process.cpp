/*
 * Runs the tool as a child process in two halves, so that a test can act between feeding the input
 * and collecting the result; the caller's QProcess carries the state across.
 */
#include "tool_process.h"

#include <gtest/gtest.h>

namespace homophon::test {

void startTool(QProcess& process, const QStringList& arguments, const std::string& input,
               const QString& outputFile, const QString& shell) {
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    if (shell.isEmpty()) {
        process.start(HOMOPHON_CLI_PATH, arguments);
    } else {
        // The path becomes $0 and the arguments "$@", so none needs quoting. exec puts the tool in
        // the shell's place, so signals and the exit status are the tool's own.
        process.start(
            "/bin/sh",
            QStringList{"-c", shell + "; exec \"$0\" \"$@\"", HOMOPHON_CLI_PATH} + arguments);
    }
    ASSERT_TRUE(process.waitForStarted());
    process.write(input.data(), static_cast<qint64>(input.size()));
    // A wait that fails, as when the tool ends without reading everything, leaves the loop.
    while (process.bytesToWrite() > 0 && process.waitForBytesWritten(120000)) {
    }
    process.closeWriteChannel();
}

Outcome finishedTool(QProcess& process) {
    // Long enough for a sanitizer build on a busy machine, within the test's own time-out.
    EXPECT_TRUE(process.waitForFinished(540000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

Outcome runTool(const QStringList& arguments, const std::string& input, const QString& outputFile,
                const QString& shell) {
    QProcess process;
    startTool(process, arguments, input, outputFile, shell);
    return finishedTool(process);
}

}  // namespace homophon::test

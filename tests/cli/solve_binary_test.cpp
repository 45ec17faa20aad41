// `homophon-cli solve` as a program: what a failed or special key file does to the result, the
// signals that stop it, and a time limit too short for any restart.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "cipher/cleaning.h"
#include "cipher/encryption.h"
#include "cipher/keyset.h"
#include "cipher/state.h"
#include "tool_process.h"

#if defined(__unix__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using homophon::test::finishedTool;
using homophon::test::kNotSolved;
using homophon::test::Outcome;
using homophon::test::runTool;
using homophon::test::startTool;

// A ciphertext of the first `symbols` symbols of the held-out excerpt.
std::string ciphertext(std::size_t symbols) {
    QFile excerpt(HOMOPHON_HELDOUT_PATH);
    EXPECT_TRUE(excerpt.open(QIODevice::ReadOnly));
    const std::string plain =
        homophon::cleanedText(excerpt.readAll().toStdString(), {}).substr(0, symbols);
    homophon::CipherState state;
    state.Random.seed(5);
    homophon::drawKeySet(state);
    std::string text;
    homophon::appendCiphertext(plain, state.KeyCodes, state.Random, text);
    return text;
}

// Waits until the tool says which cleaning it assumes: it has read its input and installed its
// signal handlers then, and the search is about to begin.
void waitUntilSearching(QProcess& process) {
    process.setReadChannel(QProcess::StandardError);
    QByteArray said;
    while (!said.contains("cleaning:") && process.waitForReadyRead(120000)) {
        said += process.peek(process.bytesAvailable());
    }
    ASSERT_TRUE(said.contains("cleaning:")) << said.toStdString();
}

const QStringList kSeeded = {"solve", "--restarts", "1", "--threads", "1", "--seed", "2"};
// The length of the key-file tests' ciphertext: a restart anneals fewer moves on a longer text,
// and one on 1,000 groups takes a quarter of the time of one on 300 (two seconds against eight
// under the sanitizers).
constexpr std::size_t kKeyFileSymbols = 1000;

class Solve : public testing::Test {
  protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

#if defined(__unix__)
// A key file that cannot be written (a file size limit of 0) loses nothing: the plaintext is on
// standard output, the old key file is as it was, and the tool says why and exits 1.
TEST_F(Solve, AFailedKeyFileKeepsThePlaintextAndTheOldFile) {
    const std::string input = ciphertext(kKeyFileSymbols);
    const QString key = path("key.txt");
    QFile old(key);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old key\n");
    old.close();

    const Outcome limited =
        runTool(kSeeded + QStringList{"--key-out", key}, input, {}, "ulimit -f 0");
    EXPECT_EQ(limited.exitCode, 1);
    EXPECT_EQ(limited.out.size(), kKeyFileSymbols + 1);  // the symbols and the line break
    EXPECT_NE(limited.err.find("homophon-cli: " + key.toStdString() + ": "), std::string::npos)
        << limited.err;
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old key\n");
}

// A pipe (here through a symlink) takes the key set as it is and stays a pipe; a folder is
// refused, the plaintext written all the same.
TEST_F(Solve, AKeyFileThatIsNoRegularFileIsWrittenIntoOrRefusedButNeverReplaced) {
    const std::string input = ciphertext(kKeyFileSymbols);
    const QString fifo = path("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, path("link")));
    // Held open for reading and writing, so that the tool's open never waits for a reader.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const Outcome piped = runTool(kSeeded + QStringList{"--key-out", path("link")}, input);
    EXPECT_EQ(piped.exitCode, kNotSolved) << piped.err;
    std::string received(400, '\0');
    const ssize_t got = ::read(reader, received.data(), received.size());
    ::close(reader);
    ASSERT_EQ(got, 301);
    received.resize(300);
    EXPECT_TRUE(homophon::parseKeySet(received).codes.has_value());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(QFileInfo(path("link")).isSymLink());

    const Outcome folder = runTool(kSeeded + QStringList{"--key-out", dir_.path()}, input);
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_EQ(folder.out.size(), piped.out.size());
    EXPECT_NE(folder.err.find("not a regular file"), std::string::npos) << folder.err;
    EXPECT_TRUE(QFileInfo(dir_.path()).isDir());
}

// SIGINT, SIGTERM and SIGHUP each end the search with the best key so far, written as usual.
class StopSignal : public testing::TestWithParam<int> {};

TEST_P(StopSignal, EndsTheSearchWithTheBestKeySoFar) {
    const std::string input = ciphertext(1000);
    // A signal before the first restart ended gives no key (and says so): on a loaded machine
    // the model's loading and a restart may take longer than the first wait, so wait longer.
    // The waits count from when the tool has read its input. A plain build finishes its first
    // restarts within the first, a sanitizer build on two cores within the second: there four
    // threads took twice as long as two, which have a core each.
    Outcome run;
    for (const int seconds : {1, 3, 10, 60}) {
        QProcess process;
        startTool(process, {"solve", "--restarts", "1000000", "--threads", "2"}, input);
        waitUntilSearching(process);
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        ::kill(static_cast<pid_t>(process.processId()), GetParam());
        run = finishedTool(process);
        if (run.err.find("before any restart finished") == std::string::npos) {
            break;
        }
    }
    if (run.err.find("before any restart finished") != std::string::npos) {
        // The signal was handled (a normal exit that says so), but this machine (a sanitizer
        // build under load) finished no restart in all the waits: nothing to show kept.
        EXPECT_EQ(run.exitCode, 1);
        GTEST_SKIP() << "no restart finished before the signal on this machine";
    }
    // Restarts may have agreed before the signal came; the status says what the summary says.
    const bool solved = run.err.find("homophon-cli: solved ") != std::string::npos;
    EXPECT_EQ(run.exitCode, solved ? 0 : kNotSolved) << run.err;
    EXPECT_EQ(run.out.size(), 1001U);
    EXPECT_NE(run.err.find("(interrupted)"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) {
                             return std::string(info.param == SIGINT    ? "Interrupt"
                                                : info.param == SIGTERM ? "Terminate"
                                                                        : "HangUp");
                         });

// Waits until the tool has taken `signal` from its pending ones, so that the next of its kind is
// not merged into it. Linux shows them in /proc; elsewhere a pause stands in.
void waitUntilTaken(pid_t pid, int signal) {
#if defined(__linux__)
    const quint64 bit = quint64{1} << (signal - 1);
    const auto pending = [&] {
        QFile status(QString("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly)) {
            return false;  // the tool has ended
        }
        const QList<QByteArray> lines = status.readAll().split('\n');
        return std::any_of(lines.begin(), lines.end(), [bit](const QByteArray& line) {
            const bool mask = line.startsWith("SigPnd:") || line.startsWith("ShdPnd:");
            return mask && (line.mid(7).trimmed().toULongLong(nullptr, 16) & bit) != 0;
        });
    };
    while (pending()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
#else
    (void)pid;
    (void)signal;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
#endif
}

// A second Ctrl+C does not wait for the search to wind down: the tool ends at once.
TEST(SolveSignals, ASecondInterruptEndsTheToolAtOnce) {
    QProcess process;
    startTool(process, {"solve", "--restarts", "1000000", "--threads", "2"}, ciphertext(1000));
    waitUntilSearching(process);
    const auto pid = static_cast<pid_t>(process.processId());
    ::kill(pid, SIGINT);
    // Apart, so that the system does not merge them into one; well within the time the tool
    // takes to notice the first (its progress poll).
    waitUntilTaken(pid, SIGINT);
    ::kill(pid, SIGINT);
    const Outcome run = finishedTool(process);
    EXPECT_EQ(run.exitCode, 128 + SIGINT);
    EXPECT_EQ(run.out, "");
}
#endif

// A time limit that ends before any restart does gives no half-climbed text as "solved".
TEST(SolveLimits, ATimeLimitBeforeAnyRestartEndedFindsNoKey) {
    const Outcome run = runTool({"solve", "--seconds", "0.001"}, ciphertext(300));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.ends_with(
        "\nhomophon-cli: the time limit ended before any restart finished: no key set was "
        "found\n"))
        << run.err;
}

}  // namespace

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
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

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

// Whatever becomes of standard output, the key set found is kept: the key file is written first,
// and a reader that left (SIGPIPE, ignored) or a full device is reported as a failed write. The
// plaintext is larger than a pipe holds, so that a write meets the closed pipe.
struct BrokenOutput {
    const char* name;
    const char* shell;  // runs the tool as "$0" "$@" and reports its status on standard error
    const char* reason;
};

class SolveOutput : public testing::TestWithParam<BrokenOutput> {
  protected:
    QTemporaryDir dir_;
};

TEST_P(SolveOutput, FailsButKeepsTheKeyFile) {
    std::string input;
    for (int i = 0; i < 70; ++i) {
        input += ciphertext(kKeyFileSymbols) + "\n";
    }
    const QString key = dir_.filePath("found.txt");
    QProcess process;
    process.start("/bin/sh", QStringList{"-c", GetParam().shell, HOMOPHON_CLI_PATH} + kSeeded +
                                 QStringList{"--key-out", key});
    ASSERT_TRUE(process.waitForStarted());
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    const Outcome run = finishedTool(process);
    EXPECT_NE(
        run.err.find("homophon-cli: cannot write the output: " + std::string(GetParam().reason) +
                     "; the key set was written to \"" + key.toStdString() + "\"\n"),
        std::string::npos)
        << run.err;
    EXPECT_TRUE(run.err.ends_with("status 1\n")) << run.err;
    QFile keyFile(key);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(homophon::parseKeySet(keyFile.readLine().trimmed().toStdString()).codes);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, SolveOutput,
    testing::Values(BrokenOutput{"ReaderGone", "{ \"$0\" \"$@\"; echo status $? >&2; } | true",
                                 "Broken pipe"},
                    BrokenOutput{"FullDevice", "\"$0\" \"$@\" >/dev/full; echo status $? >&2",
                                 "No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

// --key-out onto a file the input reads, by any name, is refused before anything is read: the
// FIFO after it, which nobody writes, is never opened (that would wait for ever).
struct SameFile {
    const char* name;
    const char* keyOut;                 // in the test's folder
    std::vector<const char*> operands;  // the same; none: standard input from the shell
    const char* shell;                  // sets standard input up; empty for none
};

class KeyOutOntoInput : public testing::TestWithParam<SameFile> {
  protected:
    QTemporaryDir dir_;
};

TEST_P(KeyOutOntoInput, IsRefusedBeforeAnythingIsRead) {
    const std::string cipherText = "10 11 12\n";
    const auto inFolder = [&](const char* name) { return dir_.filePath(name); };
    QFile cipher(inFolder("cipher.txt"));
    ASSERT_TRUE(cipher.open(QIODevice::WriteOnly));
    cipher.write(cipherText.data(), static_cast<qint64>(cipherText.size()));
    cipher.close();
    ASSERT_TRUE(QFile::link(inFolder("cipher.txt"), inFolder("symlink.txt")));
    ASSERT_EQ(::link(QFile::encodeName(inFolder("cipher.txt")).constData(),
                     QFile::encodeName(inFolder("hardlink.txt")).constData()),
              0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(inFolder("fifo")).constData(), 0600), 0);

    QStringList arguments = {"solve", "--key-out", inFolder(GetParam().keyOut)};
    for (const char* operand : GetParam().operands) {
        arguments << (std::string_view(operand) == "-" ? QString("-") : inFolder(operand));
    }
    const QString shell = QString(GetParam().shell).replace("@dir", QFile::encodeName(dir_.path()));
    const Outcome run = runTool(arguments, {}, {}, shell);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("homophon-cli: --key-out \"" +
                                    inFolder(GetParam().keyOut).toStdString() + "\" is the input "))
        << run.err;
    EXPECT_TRUE(run.err.ends_with(": the key set would replace the ciphertext\n")) << run.err;
    ASSERT_TRUE(cipher.open(QIODevice::ReadOnly));
    EXPECT_EQ(cipher.readAll().toStdString(), cipherText);
}

INSTANTIATE_TEST_SUITE_P(
    Names, KeyOutOntoInput,
    testing::Values(SameFile{"SameName", "cipher.txt", {"cipher.txt", "fifo"}, ""},
                    SameFile{"HardLink", "hardlink.txt", {"cipher.txt", "fifo"}, ""},
                    SameFile{"SymbolicLink", "cipher.txt", {"symlink.txt", "fifo"}, ""},
                    SameFile{"StandardInput", "symlink.txt", {}, "exec <@dir/cipher.txt"},
                    SameFile{
                        "DashAmongOthers", "cipher.txt", {"-", "fifo"}, "exec <@dir/hardlink.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

#if defined(__linux__)
// Waits until the tool has installed its handler for `signal` (Linux shows the caught signals in
// /proc), so that the signal meets the handler and not the default action.
void waitUntilCaught(pid_t pid, int signal) {
    const quint64 bit = quint64{1} << (signal - 1);
    for (;;) {
        QFile status(QString("/proc/%1/status").arg(pid));
        ASSERT_TRUE(status.open(QIODevice::ReadOnly));
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("SigCgt:") &&
                (line.mid(7).trimmed().toULongLong(nullptr, 16) & bit) != 0) {
                return;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// While the tool waits for its input, in open() on a FIFO nobody writes or in read() on one
// whose writer writes nothing, every stop signal ends it at once, saying so.
struct WaitingInput {
    const char* name;
    bool writerOpen;
};

class SignalWhileReading : public testing::TestWithParam<std::tuple<WaitingInput, int>> {};

TEST_P(SignalWhileReading, EndsTheToolAtOnce) {
    const auto [input, signal] = GetParam();
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("fifo"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const int writer = input.writerOpen ? ::open(fifo.constData(), O_RDWR | O_NONBLOCK) : -1;
    QProcess process;
    startTool(process, {"solve", "--seconds", "1", dir.filePath("fifo")});
    const auto pid = static_cast<pid_t>(process.processId());
    waitUntilCaught(pid, signal);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // into open() or read()
    ::kill(pid, signal);
    const Outcome run = finishedTool(process);
    if (writer >= 0) {
        ::close(writer);
    }
    EXPECT_EQ(run.exitCode, 128 + signal);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "homophon-cli: interrupted while reading the ciphertext: no key set was found\n");
}

// Stopped while it writes the plaintext into a pipe nobody reads, the tool ends at once, and the
// key file written before the plaintext is there.
TEST(SolveSignals, WhileWritingEndsAtOnceWithTheKeyFileWritten) {
    std::string input;
    for (int i = 0; i < 70; ++i) {
        input += ciphertext(kKeyFileSymbols) + "\n";
    }
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("out"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const int reader = ::open(fifo.constData(), O_RDWR | O_NONBLOCK);  // holds it, reads nothing
    ASSERT_GE(reader, 0);
    const QString key = dir.filePath("found.txt");
    QProcess process;
    startTool(process, kSeeded + QStringList{"--key-out", key}, input, dir.filePath("out"));
    while (!QFileInfo::exists(key) && process.state() == QProcess::Running) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // into a write that waits
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    const Outcome run = finishedTool(process);
    ::close(reader);
    EXPECT_EQ(run.exitCode, 128 + SIGTERM) << run.err;
    EXPECT_TRUE(run.err.ends_with(
        "homophon-cli: interrupted while writing the result: the plaintext is cut short\n"))
        << run.err;
    QFile keyFile(key);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(homophon::parseKeySet(keyFile.readLine().trimmed().toStdString()).codes);
}

// The other commands keep the system's default: a signal ends them at once, waiting or not.
class OtherCommandWaiting : public testing::TestWithParam<QStringList> {};

TEST_P(OtherCommandWaiting, EndsAtASignal) {
    QTemporaryDir dir;
    const QString key = dir.filePath("key.txt");
    ASSERT_EQ(runTool({"keyset", "--seed", "1"}, {}, key).exitCode, 0);
    const QByteArray fifo = QFile::encodeName(dir.filePath("fifo"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    QStringList arguments = GetParam();
    arguments.replaceInStrings("@key", key);
    QProcess process;
    startTool(process, arguments << dir.filePath("fifo"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
}

INSTANTIATE_TEST_SUITE_P(Commands, OtherCommandWaiting,
                         testing::Values(QStringList{"clean"}, QStringList{"group"},
                                         QStringList{"encrypt", "--key", "@key"},
                                         QStringList{"decrypt", "--key", "@key"},
                                         QStringList{"stats"}),
                         [](const auto& info) { return info.param.first().toStdString(); });

INSTANTIATE_TEST_SUITE_P(Inputs, SignalWhileReading,
                         testing::Combine(testing::Values(WaitingInput{"NoWriter", false},
                                                          WaitingInput{"SilentWriter", true}),
                                          testing::Values(SIGINT, SIGTERM, SIGHUP)),
                         [](const auto& info) {
                             const int signal = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) +
                                    (signal == SIGINT    ? "Interrupt"
                                     : signal == SIGTERM ? "Terminate"
                                                         : "HangUp");
                         });
#endif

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

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <limits>
#include <stop_token>
#include <thread>

#include "cipher/decryption.h"
#include "cipher/keyset.h"
#include "command.h"
#include "errors.h"
#include "options.h"
#include "output_writer.h"
#include "platform.h"
#include "solver/ciphertext.h"
#include "solver/language_model.h"
#include "solver/solver.h"
#include "stream.h"

namespace homophon::cli {

namespace {

using solver::SolveOptions;
using solver::SolveResult;

const QCommandLineOption ThreadsOption("threads", "Searches on N threads (default: one per core).",
                                       "N");
const QCommandLineOption SecondsOption("seconds",
                                       "Stops after S seconds at the latest (default: 10).", "S");
const QCommandLineOption RestartsOption(
    "restarts",
    "Runs exactly R restarts and no time limit; with --seed and --threads the result repeats.",
    "R");
const QCommandLineOption KeyOutOption(
    "key-out", "Writes the recovered key set to FILE as a whole 300-character key-set text.",
    "FILE");
const QCommandLineOption ModelOption(
    "model", "Reads the language model from FILE instead of the one built in.", "FILE");
const QCommandLineOption QuietOption("quiet", "Shows no progress line, only the summary.");
const QCommandLineOption SolveNoBlanksOption(
    "no-blanks", "The plaintext was cleaned without word gaps: \"/\" never occurs.");
const QCommandLineOption SolveNoPeriodsOption(
    "no-periods", "The plaintext was cleaned without full stops: \".\" never occurs.");

// The model that ships inside the tool (solver/model, built by solver/model/build.sh).
constexpr const char* kBuiltInModel = ":/homophon/german.ngrams";

constexpr auto kProgressInterval = std::chrono::milliseconds(200);
constexpr std::size_t kPreviewLength = 40;

// Ctrl+C asks the search to stop; the handler may do nothing but set a flag.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void onInterrupt(int /*signal*/) {
    interrupted = 1;
}

SolveOptions solveOptionsFrom(const QCommandLineParser& parser) {
    SolveOptions options;
    if (parser.isSet(ThreadsOption)) {
        options.threads = static_cast<unsigned>(wholeNumberFrom(parser, ThreadsOption, {1, 1024}));
    }
    if (parser.isSet(SecondsOption) && parser.isSet(RestartsOption)) {
        throw UsageError("--seconds and --restarts exclude each other");
    }
    if (parser.isSet(SecondsOption)) {
        options.timeLimit =
            std::chrono::duration<double>(decimalNumberFrom(parser, SecondsOption, {0.001, 1e6}));
    }
    if (parser.isSet(RestartsOption)) {
        options.restarts = wholeNumberFrom(parser, RestartsOption, {1, 1000000000000});
        options.timeLimit = std::chrono::duration<double>(std::numeric_limits<double>::max());
    }
    options.seed = seedFrom(parser).value_or(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return options;
}

// The model file's bytes. Checked before they are read: what is not a regular file is refused
// unopened (a FIFO would block, a device never end), and so is a file larger than any model or
// one that does not start like one. Every message names the file.
QByteArray modelBytes(const QString& path) {
    const auto refused = [&](const QString& why) {
        return CliError(quoted(path).toStdString() + ": " + why.toStdString());
    };
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        throw refused("not a regular file");
    }
    if (info.size() > static_cast<qint64>(solver::kMaxModelFileBytes)) {
        throw refused(QString("%1 bytes, more than a language model holds (at most %2)")
                          .arg(info.size())
                          .arg(solver::kMaxModelFileBytes));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw refused(file.errorString());
    }
    QByteArray bytes = file.read(static_cast<qint64>(solver::modelFileHeaderSize()));
    if (!solver::startsLikeModelFile({bytes.constData(), static_cast<std::size_t>(bytes.size())})) {
        throw refused("not a language model file");
    }
    bytes += file.read(static_cast<qint64>(solver::kMaxModelFileBytes) - bytes.size() + 1);
    if (file.error() != QFileDevice::NoError) {
        throw refused(file.errorString());
    }
    if (bytes.size() > static_cast<qint64>(solver::kMaxModelFileBytes)) {
        throw refused("grew beyond the size of a language model while it was read");
    }
    return bytes;
}

// The model named by --model, or the one built in, for these cleaning options.
solver::LanguageModel modelFor(const QCommandLineParser& parser, CleanOptions cleaning) {
    const QString path = parser.isSet(ModelOption) ? parser.value(ModelOption) : kBuiltInModel;
    const QByteArray bytes = modelBytes(path);
    try {
        return solver::LanguageModel::fromFile(
            std::span<const char>(bytes.constData(), static_cast<std::size_t>(bytes.size())),
            cleaning);
    } catch (const std::runtime_error& error) {
        throw CliError(quoted(path).toStdString() + ": " + error.what());
    }
}

// "1 thread", "2 threads": a count with its noun, in the singular for one.
QString counted(std::uint64_t count, const char* noun) {
    return QString("%1 %2%3").arg(count).arg(noun).arg(count == 1 ? "" : "s");
}

QString preview(const std::string& plaintext) {
    return QString::fromLatin1(plaintext.substr(0, kPreviewLength));
}

QString progressLine(const solver::Progress& p) {
    return QString("%1 s  %2 restarts (%3/s)  score %4  agreement %5/%6  %7")
        .arg(p.elapsedSeconds, 0, 'f', 1)
        .arg(p.restarts)
        .arg(p.restartsPerSecond, 0, 'f', 0)
        .arg(p.bestScore, 0, 'f', 1)
        .arg(p.agreement)
        .arg(p.agreementNeeded)
        .arg(preview(p.bestPlaintext));
}

QString reasonText(solver::StopReason reason) {
    switch (reason) {
        case solver::StopReason::Agreement:
            return "restarts agreed";
        case solver::StopReason::RestartBudget:
            return "restart budget spent";
        case solver::StopReason::TimeLimit:
            return "time limit";
        case solver::StopReason::Cancelled:
            return "interrupted";
    }
    return {};
}

QString summaryLine(const SolveResult& r, std::size_t groups) {
    return QString("solved %1 in %2 s (%3): %4 on %5, score %6, agreement %7")
        .arg(counted(groups, "code group"))
        .arg(r.elapsedSeconds, 0, 'f', 2)
        .arg(reasonText(r.reason))
        .arg(counted(r.restarts, "restart"))
        .arg(counted(r.threads, "thread"))
        .arg(r.score, 0, 'f', 1)
        .arg(r.agreement);
}

// Runs the search on a thread of its own while this one shows progress and watches for Ctrl+C.
SolveResult search(solver::Solver& solver, bool showProgress) {
    interrupted = 0;
    const auto previous = std::signal(SIGINT, onInterrupt);
    std::stop_source cancel;
    SolveResult result;
    std::atomic<bool> done{false};
    std::jthread worker([&] {
        result = solver.run(cancel.get_token());
        done.store(true);
    });
    qsizetype shown = 0;
    while (!done.load()) {
        std::this_thread::sleep_for(kProgressInterval);
        if (interrupted != 0) {
            cancel.request_stop();
        }
        if (showProgress) {
            const QString line = progressLine(solver.progress());
            std::fprintf(stderr, "\r%s%*s", line.toUtf8().constData(),
                         static_cast<int>(std::max<qsizetype>(0, shown - line.size())), "");
            shown = line.size();
        }
    }
    worker.join();
    std::signal(SIGINT, previous);
    if (showProgress) {
        std::fprintf(stderr, "\r%*s\r", static_cast<int>(shown), "");
    }
    return result;
}

void writeKeyFile(const QString& path, const KeyCodeArray& key) {
    QFile file(path);
    const QByteArray text = QByteArray::fromStdString(keySetText(key) + "\n");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() ||
        !file.flush()) {
        throw CliError(escaped(path).toStdString() + ": " + file.errorString().toStdString());
    }
}

int solve(const QCommandLineParser& parser) {
    const Encoding encoding = encodingFrom(parser);
    const SolveOptions options = solveOptionsFrom(parser);
    const CleanOptions cleaning{.keepBlanks = !parser.isSet(SolveNoBlanksOption),
                                .keepPeriods = !parser.isSet(SolveNoPeriodsOption)};
    const solver::LanguageModel model = modelFor(parser, cleaning);

    InputFiles input(stdin);
    useAsBinaryStream(stdin);
    const std::string text = readWholeText(input, encoding);
    const solver::Ciphertext ciphertext = solver::readCiphertext(text);
    const QString verdict = QString::fromStdString(solver::verdictMessage(ciphertext));
    if (solver::verdictFor(ciphertext) == solver::Verdict::Refused) {
        throw CliError(verdict.toStdString());
    }
    if (ciphertext.skippedGroups > 0) {
        const bool one = ciphertext.skippedGroups == 1;
        printMessage(QString("%1 %2 not two digits and %3 skipped (the first: %4)")
                         .arg(counted(ciphertext.skippedGroups, "group"))
                         .arg(one ? "is" : "are")
                         .arg(one ? "was" : "were")
                         .arg(quoted(QString::fromLatin1(ciphertext.firstSkipped))));
    }
    if (!verdict.isEmpty()) {
        printMessage("warning: " + verdict);
    }

    solver::Solver solver(model, ciphertext, options);
    const bool quiet = parser.isSet(QuietOption) || !isTerminal(stderr);
    const SolveResult result = search(solver, !quiet);
    if (parser.isSet(KeyOutOption)) {
        writeKeyFile(parser.value(KeyOutOption), result.key);
    }
    // The symbols as decryption with the recovered key set writes them.
    const CodeLookup lookup(keyCellsFromText(keySetText(result.key)));
    GroupDecoder decoder(lookup);
    std::string plaintext;
    decoder.append(text, plaintext);
    useAsBinaryStream(stdout);
    OutputWriter output(stdout, encoding);
    output.write(plaintext);
    output.endLine();
    printMessage(summaryLine(result, ciphertext.codes.size()));
    return 0;
}

}  // namespace

Command solveCommand() {
    return {"solve",
            "Recovers the key set and the plaintext of the ciphertext on standard input from "
            "the ciphertext alone.",
            {ThreadsOption, SecondsOption, RestartsOption, SeedOption, KeyOutOption,
             SolveNoBlanksOption, SolveNoPeriodsOption, ModelOption, QuietOption, EncodingOption},
            solve};
}

}  // namespace homophon::cli

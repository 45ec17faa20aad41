#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#endif

#include "cipher/decryption.h"
#include "cipher/keyset.h"
#include "command.h"
#include "errors.h"
#include "options.h"
#include "output_writer.h"
#include "platform.h"
#include "solver/builtin_model.h"
#include "solver/ciphertext.h"
#include "solver/language_model.h"
#include "solver/solve_run.h"
#include "solver/solver.h"
#include "stream.h"

namespace homophon::cli {

namespace {

using solver::SolveOptions;
using solver::SolveResult;

const QCommandLineOption ThreadsOption(
    "threads",
    QString("Searches on N threads, 1 to %1 (default: one per core it may use).")
        .arg(solver::kMostThreads),
    "N");
const QCommandLineOption SecondsOption("seconds",
                                       QString("Stops after S seconds at the latest (default: %1).")
                                           .arg(solver::kDefaultTimeLimit.count()),
                                       "S");
const QCommandLineOption RestartsOption(
    "restarts",
    QString("Runs exactly R restarts (up to %1) and no time limit; with --seed and --threads "
            "the result repeats.")
        .arg(solver::kMostRestarts),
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

constexpr auto kProgressInterval = std::chrono::milliseconds(200);
constexpr std::size_t kPreviewLength = 40;

// Ctrl+C, SIGTERM and SIGHUP ask the search to stop, with the best key so far; a second one
// ends the tool at once. The handler may do nothing but set a flag and end the process.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void onInterrupt(int signal) {
    if (interrupted != 0) {
        std::_Exit(128 + signal);
    }
    interrupted = 1;
}

// The signals that stop a search: the portable ones, and SIGHUP where the system has it.
constexpr std::array kStopSignals = {SIGINT, SIGTERM,
#ifdef SIGHUP
                                     SIGHUP
#endif
};

// Installs onInterrupt for the stop signals while it lives. A file size limit (ulimit -f) then
// fails the key file's write with an error instead of ending the tool.
class StopSignals {
  public:
    StopSignals() {
        interrupted = 0;
#ifdef SIGXFSZ
        std::signal(SIGXFSZ, SIG_IGN);
#endif
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            previous_[i] = std::signal(kStopSignals[i], onInterrupt);
        }
    }
    ~StopSignals() {
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            std::signal(kStopSignals[i], previous_[i]);
        }
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    std::array<void (*)(int), kStopSignals.size()> previous_{};
};

// A whole number in 1..largest, written in decimal digits only.
std::uint64_t wholeNumberFrom(const QCommandLineParser& parser, const QCommandLineOption& option,
                              std::uint64_t largest) {
    const std::string text = parser.value(option).toStdString();
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || text.front() < '0' || text.front() > '9' || error != std::errc() ||
        stop != end || value < 1 || value > largest) {
        throw UsageError("--" + option.names().first().toStdString() +
                         " takes a whole number from 1 to " + std::to_string(largest) + ", not " +
                         quoted(parser.value(option)).toStdString());
    }
    return value;
}

double secondsFrom(const QCommandLineParser& parser) {
    bool ok = false;
    const double value = parser.value(SecondsOption).toDouble(&ok);
    if (!ok || !(value > 0) || value > solver::kLongestSeconds) {
        throw UsageError("--seconds takes a number of seconds above 0 and up to " +
                         QString::number(solver::kLongestSeconds).toStdString() + ", not " +
                         quoted(parser.value(SecondsOption)).toStdString());
    }
    return value;
}

SolveOptions solveOptionsFrom(const QCommandLineParser& parser) {
    SolveOptions options;
    if (parser.isSet(ThreadsOption)) {
        options.threads =
            static_cast<unsigned>(wholeNumberFrom(parser, ThreadsOption, solver::kMostThreads));
    }
    if (parser.isSet(SecondsOption) && parser.isSet(RestartsOption)) {
        throw UsageError("--seconds and --restarts exclude each other");
    }
    if (parser.isSet(SecondsOption)) {
        options.timeLimit = std::chrono::duration<double>(secondsFrom(parser));
    }
    if (parser.isSet(RestartsOption)) {
        options.restarts = wholeNumberFrom(parser, RestartsOption, solver::kMostRestarts);
        options.timeLimit.reset();
    }
    options.seed = seedFrom(parser).value_or(solver::randomSeed());
    return options;
}

// The model of the cleaning variant: from --model, or the one built in.
std::shared_ptr<const solver::LanguageModel> modelFrom(const QCommandLineParser& parser,
                                                       CleanOptions cleaning) {
    if (!parser.isSet(ModelOption)) {
        return solver::builtInModel(cleaning);
    }
    const QString path = parser.value(ModelOption);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw CliError(escaped(path).toStdString() + ": " + file.errorString().toStdString());
    }
    const QByteArray bytes = file.readAll();
    try {
        return std::make_shared<const solver::LanguageModel>(solver::LanguageModel::fromFile(
            std::span<const char>(bytes.constData(), static_cast<std::size_t>(bytes.size())),
            cleaning));
    } catch (const std::runtime_error& error) {
        throw CliError(error.what());
    }
}

// "1 thread", "2 threads": a count with its noun, in the singular for one.
QString counted(std::uint64_t count, const char* noun) {
    return QString("%1 %2%3").arg(count).arg(noun).arg(count == 1 ? "" : "s");
}

// The first symbols of the ciphertext under a key.
QString preview(const solver::Ciphertext& ciphertext, const KeyCodeArray& key) {
    const auto codes = std::span(ciphertext.codes);
    return QString::fromLatin1(
        solver::plaintextOf(codes.first(std::min(codes.size(), kPreviewLength)), key));
}

QString progressLine(const solver::Progress& p, const solver::Ciphertext& ciphertext) {
    return QString("%1 s  %2 restarts (%3/s)  score %4  agreement %5/%6  %7")
        .arg(p.elapsedSeconds, 0, 'f', 1)
        .arg(p.restarts)
        .arg(p.restartsPerSecond, 0, 'f', 0)
        .arg(p.bestScore, 0, 'f', 1)
        .arg(p.agreement)
        .arg(p.agreementNeeded)
        .arg(preview(ciphertext, p.bestKey));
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
               .arg(r.agreement) +
           (r.searchedCodes < groups
                ? QString(", searched on the first %1").arg(counted(r.searchedCodes, "group"))
                : QString());
}

// The sentence on a ciphertext that is refused or unreliable, empty otherwise.
std::string verdictMessage(const solver::Ciphertext& ciphertext) {
    QString groups = counted(ciphertext.codes.size(), "code group");
    if (ciphertext.skippedGroups > 0) {
        groups += QString(" (%1 skipped)").arg(counted(ciphertext.skippedGroups, "other group"));
    }
    switch (solver::verdictFor(ciphertext)) {
        case solver::Verdict::Refused:
            return QString(
                       "only %1; the solver needs at least %2, as shorter ciphertexts fit "
                       "many plaintexts")
                .arg(groups)
                .arg(solver::kMinimumGroups)
                .toStdString();
        case solver::Verdict::Unreliable:
            return QString("only %1; below %2 the recovered text may be partly wrong")
                .arg(groups)
                .arg(solver::kReliableGroups)
                .toStdString();
        case solver::Verdict::Fine:
            break;
    }
    return {};
}

// Runs the search while this thread shows progress and watches for the stop signals. None when
// it stopped before any restart ended.
std::optional<SolveResult> search(solver::SolveRun& run, bool showProgress) {
    qsizetype shown = 0;
    while (!run.waitFor(kProgressInterval)) {
        if (interrupted != 0) {
            run.stop();
        }
        const auto progress = run.progress();
        if (showProgress && progress) {
            const QString line = progressLine(*progress, run.ciphertext());
            std::fprintf(stderr, "\r%s%*s", line.toUtf8().constData(),
                         static_cast<int>(std::max<qsizetype>(0, shown - line.size())), "");
            shown = line.size();
        }
    }
    if (showProgress) {
        std::fprintf(stderr, "\r%*s\r", static_cast<int>(shown), "");
    }
    if (!run.error().empty()) {
        throw CliError(run.error());
    }
    return run.result();
}

// Whether `path` names a pipe or a character device (a terminal, /dev/null), which a file cannot
// replace. Systems without the distinction say no, and the key set is then refused there.
bool isStreamDevice(const QString& path) {
#if defined(__unix__) || defined(__APPLE__)
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
           (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode));
#else
    (void)path;
    return false;
#endif
}

// Writes the key set to `path`: a regular file (or a new one) through a temporary file renamed
// into place, so that a failed write keeps the old file; a terminal, a pipe or another character
// device directly, as it cannot be replaced; anything else is refused.
void writeKeyFile(const QString& path, const KeyCodeArray& key) {
    const QByteArray text = QByteArray::fromStdString(keySetText(key) + "\n");
    const auto fail = [&](const QString& reason) {
        throw CliError(escaped(path).toStdString() + ": " + reason.toStdString());
    };
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        if (!isStreamDevice(path)) {
            fail("not a regular file, a pipe or a device; the key set was not written");
        }
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly) || device.write(text) != text.size() ||
            !device.flush()) {
            fail(device.errorString());
        }
        return;
    }
    // Unbuffered, so that a refused write shows at once: the save file's commit after a failed
    // flush would still rename the truncated file into place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(text) != text.size() || !file.commit()) {
        fail(file.errorString());
    }
}

QString noKeyReason(const solver::SolveRun& run) {
    return run.stopRequested() ? "interrupted" : "the time limit ended";
}

int solve(const QCommandLineParser& parser) {
    // From the start: a signal while the model loads stops the search before it begins.
    const StopSignals stopSignals;
    const Encoding encoding = encodingFrom(parser);
    const SolveOptions options = solveOptionsFrom(parser);
    const CleanOptions cleaning{.keepBlanks = !parser.isSet(SolveNoBlanksOption),
                                .keepPeriods = !parser.isSet(SolveNoPeriodsOption)};
    std::shared_ptr<const solver::LanguageModel> model = modelFrom(parser, cleaning);

    InputFiles input(stdin);
    useAsBinaryStream(stdin);
    const std::string text = readWholeText(input, encoding);
    solver::Ciphertext ciphertext = solver::readCiphertext(text);
    const QString verdict = QString::fromStdString(verdictMessage(ciphertext));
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

    const std::size_t groups = ciphertext.codes.size();
    const bool quiet = parser.isSet(QuietOption) || !isTerminal(stderr);
    solver::SolveRun run(
        std::move(ciphertext), [&model] { return model; }, options);
    const std::optional<SolveResult> result = search(run, !quiet);
    if (!result || result->restarts == 0) {
        throw CliError(QString("%1 before any restart finished: no key set was found")
                           .arg(noKeyReason(run))
                           .toStdString());
    }
    // The symbols as decryption with the recovered key set writes them.
    const CodeLookup lookup(keyCellsFromText(keySetText(result->key)));
    GroupDecoder decoder(lookup);
    std::string plaintext;
    decoder.append(text, plaintext);
    useAsBinaryStream(stdout);
    OutputWriter output(stdout, encoding);
    output.write(plaintext);
    output.endLine();
    printMessage(summaryLine(*result, groups));
    // After the plaintext, so that a key file that cannot be written loses nothing else.
    if (parser.isSet(KeyOutOption)) {
        writeKeyFile(parser.value(KeyOutOption), result->key);
    }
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

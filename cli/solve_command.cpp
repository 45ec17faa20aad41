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
#include "input_files.h"
#include "options.h"
#include "output_writer.h"
#include "platform.h"
#include "solve_report.h"
#include "solver/ciphertext.h"
#include "solver/detection.h"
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
    "no-blanks",
    "The plaintext was cleaned without word gaps: \"/\" never occurs (default: detected).");
const QCommandLineOption SolveNoPeriodsOption(
    "no-periods",
    "The plaintext was cleaned without full stops: \".\" never occurs (default: detected).");
const QCommandLineOption SolveBlanksOption(
    "blanks", "The plaintext was cleaned with word gaps, whatever the detection says.");
const QCommandLineOption SolvePeriodsOption(
    "periods", "The plaintext was cleaned with full stops, whatever the detection says.");
const QCommandLineOption FixOption(
    "fix", "Keeps the given codes at the given symbols, e.g. 17=E,42=/ (the rest is searched).",
    "LIST");
const QCommandLineOption ConfidenceOption(
    "confidence",
    "Lists every code of the ciphertext on standard error with the share of the restarts near "
    "the best that agree on its symbol, marking the uncertain ones.");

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
QString modelPath(const QCommandLineParser& parser) {
    return parser.isSet(ModelOption) ? parser.value(ModelOption) : kBuiltInModel;
}

// The model of one cleaning, every error naming the file. Reading any variant checks the whole
// file, so a damaged model is refused before the ciphertext is read, whatever the cleaning.
template <typename Read>
auto fromModelFile(const QString& path, const QByteArray& bytes, CleanOptions cleaning, Read read) {
    try {
        return read(
            std::span<const char>(bytes.constData(), static_cast<std::size_t>(bytes.size())),
            cleaning);
    } catch (const std::runtime_error& error) {
        throw CliError(quoted(path).toStdString() + ": " + error.what());
    }
}

void checkModelFile(const QString& path, const QByteArray& bytes) {
    fromModelFile(path, bytes, CleanOptions{}, solver::countsFromModelFile);
}

solver::LanguageModel modelFrom(const QString& path, const QByteArray& bytes,
                                CleanOptions cleaning) {
    return fromModelFile(path, bytes, cleaning, solver::LanguageModel::fromFile);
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

// Solved only when restarts agreed: a search that stopped without that may have found a key
// that scores well and is still wrong.
QString summaryLine(const SolveResult& r, std::size_t groups, std::size_t agreementNeeded,
                    const solver::Confidence& confidence) {
    const bool certain =
        r.reason == solver::StopReason::Agreement || r.agreement >= agreementNeeded;
    const auto uncertain = std::count_if(confidence.codes.begin(), confidence.codes.end(),
                                         [](const auto& c) { return !c.sure(); });
    return QString("%1 %2 in %3 s (%4): %5 on %6, score %7, agreement %8, %9 of %10 uncertain")
        .arg(certain ? "solved" : "not solved with certainty")
        .arg(counted(groups, "code group"))
        .arg(r.elapsedSeconds, 0, 'f', 2)
        .arg(reasonText(r.reason))
        .arg(counted(r.restarts, "restart"))
        .arg(counted(r.threads, "thread"))
        .arg(r.score, 0, 'f', 1)
        .arg(r.agreement)
        .arg(uncertain)
        .arg(counted(confidence.codes.size(), "code"));
}

bool fixesSymbol(const std::vector<solver::FixedCode>& fixed, char symbol) {
    return std::any_of(fixed.begin(), fixed.end(),
                       [&](const solver::FixedCode& f) { return f.symbol == symbol; });
}

// A cleaning given both ways, on the command line or by a fixed "/" or ".".
void rejectContradictions(const QCommandLineParser& parser,
                          const std::vector<solver::FixedCode>& fixed) {
    const auto check = [&](const QCommandLineOption& off, const QCommandLineOption& on,
                           char symbol) {
        if (parser.isSet(off) && (parser.isSet(on) || fixesSymbol(fixed, symbol))) {
            throw UsageError("--" + off.names().first().toStdString() + " excludes " +
                             (parser.isSet(on) ? "--" + on.names().first().toStdString()
                                               : std::string("a fixed \"") + symbol + "\""));
        }
    };
    check(SolveNoBlanksOption, SolveBlanksOption, kWordGap);
    check(SolveNoPeriodsOption, SolvePeriodsOption, kFullStop);
}

// The cleaning the model is to expect: what the options say, else what the fixed codes imply,
// else what the ciphertext shows.
CleaningChoice cleaningFrom(const QCommandLineParser& parser,
                            const solver::CleaningDetection& shown,
                            const std::vector<solver::FixedCode>& fixed) {
    const auto fixes = [&](char symbol) { return fixesSymbol(fixed, symbol); };
    const auto choose = [&](const QCommandLineOption& off, const QCommandLineOption& on,
                            char symbol, bool detected, bool& given) {
        given = parser.isSet(off) || parser.isSet(on) || fixes(symbol);
        return given ? !parser.isSet(off) : detected;
    };
    CleaningChoice choice;
    choice.cleaning.keepBlanks = choose(SolveNoBlanksOption, SolveBlanksOption, kWordGap,
                                        shown.cleaning.keepBlanks, choice.blanksGiven);
    choice.cleaning.keepPeriods = choose(SolveNoPeriodsOption, SolvePeriodsOption, kFullStop,
                                         shown.cleaning.keepPeriods, choice.periodsGiven);
    return choice;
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
    SolveOptions options = solveOptionsFrom(parser);
    if (parser.isSet(FixOption)) {
        options.fixed = fixedCodesFrom(parser.value(FixOption));
    }
    rejectContradictions(parser, options.fixed);
    const QString modelFileName = modelPath(parser);
    const QByteArray modelFile = modelBytes(modelFileName);  // a wrong --model before any work
    checkModelFile(modelFileName, modelFile);
    InputFiles input(parser.positionalArguments());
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
    const solver::CleaningDetection detection = solver::detectCleaning(ciphertext.codes);
    const CleaningChoice cleaning = cleaningFrom(parser, detection, options.fixed);
    printMessage(cleaningLine(cleaning, detection));
    const solver::LanguageModel model = modelFrom(modelFileName, modelFile, cleaning.cleaning);

    std::optional<solver::Solver> found;
    try {
        found.emplace(model, ciphertext, options);
    } catch (const std::invalid_argument& error) {
        throw CliError(std::string("--fix: ") + error.what());
    }
    solver::Solver& solver = *found;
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
    const solver::Confidence confidence = solver.confidence();
    if (parser.isSet(ConfidenceOption)) {
        printText(stderr, confidenceTable(confidence));
    }
    printMessage(summaryLine(result, ciphertext.codes.size(), solver.progress().agreementNeeded,
                             confidence));
    return 0;
}

}  // namespace

Command solveCommand() {
    return {"solve",
            "Recovers the key set and the plaintext of the ciphertext on standard input from "
            "the ciphertext alone.",
            {ThreadsOption, SecondsOption, RestartsOption, SeedOption, KeyOutOption, FixOption,
             ConfidenceOption, SolveNoBlanksOption, SolveBlanksOption, SolveNoPeriodsOption,
             SolvePeriodsOption, ModelOption, QuietOption, EncodingOption},
            solve,
            Command::Operands::Files};
}

}  // namespace homophon::cli

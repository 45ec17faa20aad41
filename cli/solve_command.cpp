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
#include <string_view>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#endif
#include "chunk_reader.h"
#include "cipher/code_groups.h"
#include "cipher/decryption.h"
#include "cipher/keyset.h"
#include "command.h"
#include "encoding.h"
#include "errors.h"
#include "exit_status.h"
#include "input_files.h"
#include "lesson/attack_limits.h"
#include "options.h"
#include "output_writer.h"
#include "platform.h"
#include "solve_report.h"
#include "solver/builtin_model.h"
#include "solver/cipher_kind.h"
#include "solver/ciphertext.h"
#include "solver/detection.h"
#include "solver/language_model.h"
#include "solver/solve_run.h"
#include "solver/solver.h"
#include "stream.h"

namespace homophon::cli {

namespace {

using solver::SolveOptions;
using solver::SolveResult;

const QCommandLineOption ThreadsOption("threads", QString(), "N");
const QCommandLineOption SecondsOption("seconds", QString(), "S");
const QCommandLineOption RestartsOption("restarts", QString(), "R");
const QCommandLineOption KeyOutOption("key-out", QString(), "FILE");
const QCommandLineOption ModelOption("model", QString(), "FILE");
const QCommandLineOption QuietOption("quiet", QString());
const QCommandLineOption SolveNoBlanksOption("no-blanks", QString());
const QCommandLineOption SolveNoPeriodsOption("no-periods", QString());
const QCommandLineOption SolveBlanksOption("blanks", QString());
const QCommandLineOption SolvePeriodsOption("periods", QString());
const QCommandLineOption FixOption("fix", QString(), "LIST");
const QCommandLineOption ConfidenceOption("confidence", QString());

constexpr auto kProgressInterval = std::chrono::milliseconds(200);
constexpr std::size_t kPreviewLength = 40;

// What a stop signal (Ctrl+C, SIGTERM, SIGHUP) does depends on the phase. While the search runs,
// the first asks it to stop with the best key so far and a second ends the tool at once; in every
// other phase (opening and reading the input, which may wait for ever on a FIFO or a pipe, and
// writing the result) the signal ends the tool at once, with a line that says where. The key
// file is written before the plaintext, so that an end while writing keeps it. The handler may
// do nothing but set a flag, write its line and end the process.
enum Phase : int { kReading, kSearching, kWriting };
volatile std::sig_atomic_t phase = kReading;
volatile std::sig_atomic_t interrupted = 0;

// The lines the handler writes, by phase (the search's for a second signal).
constexpr std::array<std::string_view, 3> kEndedLines = {
    "homophon-cli: interrupted while reading the ciphertext: no key set was found\n",
    "homophon-cli: interrupted again: ended at once, no key set written\n",
    "homophon-cli: interrupted while writing the result: the plaintext is cut short\n",
};

extern "C" void onStopSignal(int signal) {
    if (phase == kSearching && interrupted == 0) {
        interrupted = 1;
        return;
    }
    const std::string_view line = kEndedLines[static_cast<std::size_t>(phase)];
    writeFromSignalHandler(line.data(), line.size());
    std::_Exit(kSignalStatusBase + signal);
}

// The signals that stop a search: the portable ones, and SIGHUP where the system has it.
constexpr std::array kStopSignals = {SIGINT, SIGTERM,
#ifdef SIGHUP
                                     SIGHUP
#endif
};

// Installs onStopSignal for the stop signals while it lives, in the reading phase; a signal the
// tool was started ignoring stays ignored. A file size limit (ulimit -f) then fails the key
// file's write with an error instead of ending the tool, and a reader that left standard output
// (`| head`) fails the next write with an error, after the key file was written, instead of
// ending the tool without a word.
class StopSignals {
  public:
    StopSignals() {
        interrupted = 0;
        phase = kReading;
#ifdef SIGXFSZ
        std::signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef SIGPIPE
        previousPipe_ = std::signal(SIGPIPE, SIG_IGN);
#endif
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            previous_[i] = std::signal(kStopSignals[i], onStopSignal);
            if (previous_[i] == SIG_IGN) {
                std::signal(kStopSignals[i], SIG_IGN);  // as nohup or a shell's `&` asked
            }
        }
    }
    ~StopSignals() {
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            std::signal(kStopSignals[i], previous_[i]);
        }
#ifdef SIGPIPE
        std::signal(SIGPIPE, previousPipe_);
#endif
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static void enter(Phase next) {
        phase = next;
    }

  private:
    std::array<void (*)(int), kStopSignals.size()> previous_{};
#ifdef SIGPIPE
    void (*previousPipe_)(int) = SIG_DFL;
#endif
};

SolveOptions solveOptionsFrom(const QCommandLineParser& parser) {
    SolveOptions options;
    options.timeLimit = lesson::kAttackLimits.timeLimit;
    if (parser.isSet(ThreadsOption)) {
        options.threads = static_cast<unsigned>(
            wholeNumberFrom(parser, ThreadsOption, {1, solver::kMostThreads}));
    }
    if (parser.isSet(SecondsOption) && parser.isSet(RestartsOption)) {
        throw UsageError("--seconds and --restarts exclude each other");
    }
    if (parser.isSet(SecondsOption)) {
        options.timeLimit = std::chrono::duration<double>(
            decimalNumberFrom(parser, SecondsOption, {0.001, solver::kLongestSeconds}));
    }
    if (parser.isSet(RestartsOption)) {
        options.restarts = wholeNumberFrom(parser, RestartsOption, {1, solver::kMostRestarts});
        options.timeLimit.reset();
    }
    options.seed = seedFrom(parser).value_or(solver::randomSeed());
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

// The model of one cleaning from a model file's bytes, every error naming the file.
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

// The --model file, read and checked whole before the ciphertext is: reading any variant
// checks every one. None for the model built in.
std::optional<QByteArray> modelFileFrom(const QCommandLineParser& parser) {
    if (!parser.isSet(ModelOption)) {
        return std::nullopt;
    }
    const QString path = parser.value(ModelOption);
    QByteArray bytes = modelBytes(path);
    fromModelFile(path, bytes, CleanOptions{}, solver::countsFromModelFile);
    return bytes;
}

// The model of the cleaning variant: from the --model file, or the one built in.
std::shared_ptr<const solver::LanguageModel> modelFor(const QCommandLineParser& parser,
                                                      const std::optional<QByteArray>& file,
                                                      CleanOptions cleaning) {
    if (!file) {
        return solver::builtInModel(cleaning);
    }
    return std::make_shared<const solver::LanguageModel>(
        fromModelFile(parser.value(ModelOption), *file, cleaning, solver::LanguageModel::fromFile));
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

// Solved only when the stop rule accepted the answer (restarts agreed on the last sample): a
// search that stopped without that may have found a key that scores well and is still wrong.
// The counts are the whole ciphertext's; the sample the restarts searched and the longer
// beginning that placed the codes it lacks are named apart.
QString summaryLine(const SolveResult& r, std::size_t groups,
                    const solver::Confidence& confidence) {
    QString line =
        QString("%1 %2 in %3 s (%4): %5 on %6, score %7, agreement %8, %9 of %10 uncertain")
            .arg(r.agreed ? "solved" : "not solved with certainty")
            .arg(counted(groups, "code group"))
            .arg(r.elapsedSeconds, 0, 'f', 2)
            .arg(reasonText(r.reason))
            .arg(counted(r.restarts, "restart"))
            .arg(counted(r.threads, "thread"))
            .arg(r.score, 0, 'f', 1)
            .arg(r.agreement)
            .arg(solver::uncertainCodes(confidence))
            .arg(counted(confidence.codes.size(), "code"));
    if (r.sampleCodes < groups) {
        line += QString(", searched on the first %1").arg(counted(r.sampleCodes, "group"));
    }
    if (r.searchedCodes > r.sampleCodes) {
        line += QString(", completed on the first %1").arg(counted(r.searchedCodes, "group"));
    }
    return line;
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

// The fixed codes checked against the model and the ciphertext before the search begins.
void checkFixedCodes(const solver::LanguageModel& model, const solver::Ciphertext& ciphertext,
                     const std::vector<solver::FixedCode>& fixed, solver::CipherKind cipher) {
    try {
        const solver::Problem problem(model, ciphertext.codes, fixed, {}, cipher);
    } catch (const std::invalid_argument& error) {
        throw CliError(std::string("--fix: ") + error.what());
    }
}

// --key-out onto a regular file that the input reads would replace the ciphertext with the key
// set: refused before anything is read. A pipe or a device is written into, never replaced.
void refuseKeyFileOntoInput(const QCommandLineParser& parser) {
    if (!parser.isSet(KeyOutOption) || !QFileInfo(parser.value(KeyOutOption)).isFile()) {
        return;
    }
    const QString key = parser.value(KeyOutOption);
    QStringList names = parser.positionalArguments();
    if (names.isEmpty()) {
        names << "-";
    }
    for (const QString& name : names) {
        const bool standardInput = name == "-";
        if (standardInput ? isFileOfStream(key, stdin) : isSameFile(key, name)) {
            throw CliError(
                "--key-out " + quoted(key).toStdString() + " is the input " +
                (standardInput ? std::string("on standard input") : quoted(name).toStdString()) +
                ": the key set would replace the ciphertext");
        }
    }
}

// However long the input, the search reads this much of its text (some four million code
// groups, far more than any sample grows to); the rest is decrypted as it streams past, so that
// memory stays flat.
constexpr std::size_t kSearchedBeginningBytes = std::size_t{12} << 20;

// The decoded beginning of the input that the search reads, cut after a gap between groups so
// that no group is split between it and the rest.
struct Beginning {
    std::string text;
    std::string cutOff;  // what followed the cut in the chunk read last
    bool more = false;   // the input goes on after it
};

Beginning readBeginning(ChunkReader& reader, Encoding encoding) {
    Beginning beginning;
    std::string chunk;
    std::string decoded;
    for (bool first = true; beginning.text.size() < kSearchedBeginningBytes; first = false) {
        beginning.more = reader.read(chunk);
        decoded.clear();
        decodeChunk(chunk, first, !beginning.more, encoding, decoded);
        beginning.text += decoded;
        if (!beginning.more) {
            return beginning;
        }
    }
    if (const std::size_t gap = beginning.text.find_last_of(kGroupGaps); gap != std::string::npos) {
        beginning.cutOff.assign(beginning.text, gap + 1);
        beginning.text.resize(gap + 1);
    }
    return beginning;
}

// The codes of the whole ciphertext, counted as it streams past, read as the solver reads them.
class CodeTally {
  public:
    void append(std::string_view text) {
        reader_.append(
            text, [this](char a, char b) { count(a, b); }, [](std::string_view) {});
    }
    void finish() {
        reader_.finish([this](char a, char b) { count(a, b); }, [](std::string_view) {});
    }
    const solver::CodeOccurrences& occurrences() const { return occurrences_; }
    std::size_t codes() const { return codes_; }

  private:
    void count(char first, char second) {
        if (const std::size_t code = codeOfGroup(first, second); code != kNotACode) {
            ++occurrences_[code];
            ++codes_;
        }
    }

    CodeGroupReader reader_;
    solver::CodeOccurrences occurrences_{};
    std::size_t codes_ = 0;
};

// Writes the symbols of the whole ciphertext as decryption with `key` writes them: the beginning,
// then the rest of the input as it streams, counting its codes. Returns false when a stop signal
// during the search ended it after the beginning.
bool writePlaintext(const Beginning& beginning, ChunkReader& reader, Encoding encoding,
                    const KeyCodeArray& key, CodeTally& tally) {
    const CodeLookup lookup(keyCellsFromText(keySetText(key)));
    GroupDecoder decoder(lookup);
    useAsBinaryStream(stdout);
    OutputWriter output(stdout, encoding);
    std::string plaintext;
    const auto pass = [&](std::string_view text) {
        plaintext.clear();
        decoder.append(text, plaintext);
        output.write(plaintext);
        tally.append(text);
    };
    pass(beginning.text);
    pass(beginning.cutOff);
    std::string chunk;
    std::string decoded;
    bool more = beginning.more;
    while (more && interrupted == 0) {
        more = reader.read(chunk);
        decoded.clear();
        decodeChunk(chunk, false, !more, encoding, decoded);
        pass(decoded);
    }
    tally.finish();
    output.endLine();
    return !more;
}

// Writes the key file, before anything else is written; the failure's message, empty when none.
std::string keyFileFault(const QCommandLineParser& parser, const KeyCodeArray& key) {
    if (!parser.isSet(KeyOutOption)) {
        return {};
    }
    try {
        writeKeyFile(parser.value(KeyOutOption), key);
    } catch (const CliError& error) {
        return error.what();
    }
    return {};
}

// Refuses a ciphertext too short or with too few distinct codes to be encrypted prose, and says
// what is odd about one it takes.
void checkCiphertext(const solver::Ciphertext& ciphertext) {
    const QString verdict = QString::fromStdString(verdictMessage(ciphertext));
    if (solver::verdictFor(ciphertext) == solver::Verdict::Refused) {
        throw CliError(verdict.toStdString());
    }
    if (const std::size_t distinct = solver::distinctCodes(ciphertext.codes);
        distinct < solver::kFewestDistinctCodes) {
        throw CliError(QString("only %1 in %2: encrypted German text shows at least %3, so "
                               "there is nothing to search")
                           .arg(counted(distinct, "distinct code"))
                           .arg(counted(ciphertext.codes.size(), "code group"))
                           .arg(solver::kFewestDistinctCodes)
                           .toStdString());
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
}

int solve(const QCommandLineParser& parser) {
    // From the start: a signal while the input is opened or read ends the tool at once.
    const StopSignals stopSignals;
    const Encoding encoding = encodingFrom(parser);
    SolveOptions options = solveOptionsFrom(parser);
    if (parser.isSet(FixOption)) {
        options.fixed = fixedCodesFrom(parser.value(FixOption));
    }
    rejectContradictions(parser, options.fixed);
    refuseKeyFileOntoInput(parser);
    const std::optional<QByteArray> modelFile = modelFileFrom(parser);  // before any work

    InputFiles input(parser.positionalArguments());
    ChunkReader reader(input, encoding);
    const Beginning beginning = readBeginning(reader, encoding);
    // From here a signal stops the search before it begins, or while it runs.
    StopSignals::enter(kSearching);
    solver::Ciphertext ciphertext = solver::readCiphertext(beginning.text);
    checkCiphertext(ciphertext);
    // A one-to-one substitution is searched as one: one code a symbol, no homophones.
    const solver::CipherRecognition recognition = solver::recogniseCipher(ciphertext.codes);
    options.cipher = recognition.kind;
    if (recognition.kind == solver::CipherKind::OneToOne) {
        printMessage(QString("cipher: one-to-one substitution, recognised from the code counts "
                             "(%1 different codes, one a symbol)")
                         .arg(recognition.distinct));
    }
    const solver::CleaningDetection detection =
        recognition.kind == solver::CipherKind::OneToOne
            ? solver::detectOneToOneCleaning(ciphertext.codes)
            : solver::detectCleaning(ciphertext.codes);
    const CleaningChoice cleaning = cleaningFrom(parser, detection, options.fixed);
    printMessage(cleaningLine(cleaning, detection));
    std::shared_ptr<const solver::LanguageModel> model =
        modelFor(parser, modelFile, cleaning.cleaning);
    checkFixedCodes(*model, ciphertext, options.fixed, options.cipher);

    const bool quiet = parser.isSet(QuietOption) || !isTerminal(stderr);
    solver::SolveRun run(
        std::move(ciphertext), [&model] { return model; }, options);
    const std::optional<SolveResult> result = search(run, !quiet);
    if (!result || result->restarts == 0) {
        throw CliError(QString("%1 before any restart finished: no key set was found")
                           .arg(noKeyReason(run))
                           .toStdString());
    }
    StopSignals::enter(kWriting);
    // The key file first: whatever becomes of standard output (a reader that leaves early, a
    // full disk), the key set found is kept.
    const std::string keyFault = keyFileFault(parser, result->key);
    CodeTally tally;
    bool whole = false;
    try {
        whole = writePlaintext(beginning, reader, encoding, result->key, tally);
    } catch (const CliError& error) {
        throw CliError(error.what() + (keyFault.empty() && parser.isSet(KeyOutOption)
                                           ? "; the key set was written to " +
                                                 quoted(parser.value(KeyOutOption)).toStdString()
                                           : std::string()));
    }
    if (!whole) {
        printMessage("interrupted: the plaintext ends with the ciphertext searched");
    }
    const solver::Confidence confidence = solver::wholeTextConfidence(
        run.confidence(), tally.occurrences(), solver::assignmentOf(result->key));
    if (parser.isSet(ConfidenceOption)) {
        printText(stderr, confidenceTable(confidence));
    }
    printMessage(summaryLine(*result, tally.codes(), confidence));
    if (!keyFault.empty()) {
        throw CliError(keyFault);
    }
    return exitCode(result->agreed ? ExitStatus::Success : ExitStatus::NotSolved);
}

}  // namespace

Command solveCommand() {
    return {"solve",
            {ThreadsOption, SecondsOption, RestartsOption, SeedOption, KeyOutOption, FixOption,
             ConfidenceOption, SolveNoBlanksOption, SolveBlanksOption, SolveNoPeriodsOption,
             SolvePeriodsOption, ModelOption, QuietOption, EncodingOption},
            solve,
            Command::Operands::Files};
}

}  // namespace homophon::cli

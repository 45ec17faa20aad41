#include <algorithm>

#include "cipher/decryption.h"
#include "cipher/keyset.h"
#include "command.h"
#include "errors.h"
#include "exit_status.h"
#include "key_file.h"
#include "options.h"
#include "solver/german_reading.h"
#include "stream.h"
#include "text/utf8.h"

namespace homophon::cli {

namespace {

// Enough of the output to tell whether it reads as German; the rest passes untouched.
constexpr std::size_t kJudgedSymbols = 4000;

// Passes the decrypted pieces on as they are and keeps the first kJudgedSymbols symbols.
class OutputHead : public TextFilter {
  public:
    OutputHead() : TextFilter({.writesAscii = true}) {}
    void append(std::string& piece, ChunkPlace /*place*/, std::string& out) override {
        head_.append(piece, 0, std::min(piece.size(), kJudgedSymbols - head_.size()));
        out.swap(piece);
    }
    const std::string& head() const { return head_; }

  private:
    std::string head_;
};

// The warnings on what decryption gave: groups that matched no key cell, and an output that does
// not read as German (a whole key set, but not this ciphertext's, matches every group). Returns
// the exit status: nothing decrypted when groups were read and none matched.
int judgedOutcome(const DecryptFilter& filter, const OutputHead& head) {
    if (filter.unmatchedGroups() > 0) {
        printMessage(QString("warning: %1 of %2 code groups matched no key cell and show as \"%3\"")
                         .arg(filter.unmatchedGroups())
                         .arg(filter.groups())
                         .arg(kUnmatchedMarker));
    }
    if (filter.groups() > 0 && filter.unmatchedGroups() == filter.groups()) {
        printMessage("nothing was decrypted: no code group matched a key cell");
        return exitCode(ExitStatus::NothingDecrypted);
    }
    if (const solver::GermanReading reading = solver::readAsGerman(head.head());
        !reading.readsAsGerman) {
        printMessage(QString("warning: the output does not read as German (%1 nats per symbol "
                             "over its first %2 symbols, German prose about %3): the key set "
                             "may not be this ciphertext's")
                         .arg(reading.natsPerSymbol, 0, 'f', 2)
                         .arg(reading.symbols)
                         .arg(solver::kGermanProseNatsPerSymbol, 0, 'f', 1));
    }
    return exitCode(ExitStatus::Success);
}

int decrypt(const QCommandLineParser& parser) {
    const QString keyFile = keyFileFrom(parser);
    const Encoding encoding = encodingFrom(parser);
    const KeyFileText key = readKeyFile(keyFile, encoding);
    const std::string& keySetLine = key.line;
    // Decryption reads any text by position; only say that this one will hardly fit.
    if (const KeySetParse parse = parseKeySet(keySetLine); !parse.codes) {
        printMessage("warning: " +
                     escaped(keyFile + ": not a whole key set, its cells are used as they stand: " +
                             QString::fromStdString(text::utf8Of(parse.fault))));
    }
    warnOfKeySetFaults(keyFile, key);
    GroupAligner aligner;
    DecryptFilter filter(keyCellsFromText(keySetLine));
    OutputHead head;
    streamInput(parser.positionalArguments(), encoding, {&aligner, &filter, &head});
    return judgedOutcome(filter, head);
}

}  // namespace

Command decryptCommand() {
    return {"decrypt", {KeyOption, EncodingOption}, decrypt, Command::Operands::Files};
}

}  // namespace homophon::cli

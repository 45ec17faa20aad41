#include "cipher/keyset.h"
#include "command.h"
#include "errors.h"
#include "filters.h"
#include "key_file.h"
#include "options.h"
#include "stream.h"
#include "text/utf8.h"

namespace homophon::cli {

namespace {

const QCommandLineOption OneToOneOption("one-to-one", QString());

int encrypt(const QCommandLineParser& parser) {
    const QString keyFile = keyFileFrom(parser);
    const auto seed = seedFrom(parser);
    const bool oneToOne = parser.isSet(OneToOneOption);
    if (oneToOne && seed) {
        throw UsageError("--one-to-one draws nothing and takes no --seed");
    }
    const CleanOptions cleanOptions = cleanOptionsFrom(parser);
    const Encoding encoding = encodingFrom(parser);
    // A broken key would give a ciphertext that nobody can read back: refuse it.
    const KeyFileText file = readKeyFile(keyFile, encoding);
    const KeySetParse key = parseKeySet(file.line);
    if (!key.codes) {
        throw CliError(escaped(keyFile + ": not a whole key set: " +
                               QString::fromStdString(text::utf8Of(key.fault)))
                           .toStdString());
    }
    // Its first line is a key set; what follows it, the window would not take for one.
    warnOfKeySetFaults(keyFile, file);
    CleanFilter clean(cleanOptions);
    if (oneToOne) {
        OneToOneFilter substitute(*key.codes);
        streamInput(parser.positionalArguments(), encoding, {&clean, &substitute});
        return 0;
    }
    SegmentAligner segments;
    EncryptFilter encrypt(*key.codes, seed ? *seed : unpredictableSeed());
    streamInput(parser.positionalArguments(), encoding, {&clean, &segments, &encrypt});
    return 0;
}

}  // namespace

Command encryptCommand() {
    return {
        "encrypt",
        {KeyOption, SeedOption, OneToOneOption, NoBlanksOption, NoPeriodsOption, EncodingOption},
        encrypt,
        Command::Operands::Files};
}

}  // namespace homophon::cli

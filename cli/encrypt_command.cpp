#include "cipher/keyset.h"
#include "command.h"
#include "errors.h"
#include "key_file.h"
#include "options.h"
#include "stream.h"
#include "text/utf8.h"

namespace homophon::cli {

namespace {

int encrypt(const QCommandLineParser& parser) {
    const QString keyFile = keyFileFrom(parser);
    const auto seed = seedFrom(parser);
    const CleanOptions cleanOptions = cleanOptionsFrom(parser);
    const Encoding encoding = encodingFrom(parser);
    // A broken key would give a ciphertext that nobody can read back: refuse it.
    const KeySetParse key = parseKeySet(readKeySetLine(keyFile, encoding));
    if (!key.codes) {
        throw CliError(escaped(keyFile + ": not a whole key set: " +
                               QString::fromStdString(text::utf8Of(key.fault)))
                           .toStdString());
    }
    CleanFilter clean(cleanOptions);
    SegmentAligner segments;
    EncryptFilter encrypt(*key.codes, seed ? *seed : unpredictableSeed());
    streamInput(parser.positionalArguments(), encoding, {&clean, &segments, &encrypt});
    return 0;
}

}  // namespace

Command encryptCommand() {
    return {"encrypt",
            "Cleans the text on standard input and encrypts it under the key set of FILE.",
            {KeyOption, SeedOption, NoBlanksOption, NoPeriodsOption, EncodingOption},
            encrypt,
            Command::Operands::Files};
}

}  // namespace homophon::cli

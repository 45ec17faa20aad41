#include "encrypt_command.h"

#include "cipher/keyset.h"
#include "errors.h"
#include "filters.h"
#include "key_file.h"
#include "options.h"
#include "text/utf8.h"

namespace homophon::cli {

EncryptCommand::EncryptCommand()
    : Command("encrypt",
              "Cleans the text on standard input and encrypts it under the key set of FILE.") {}

QList<QCommandLineOption> EncryptCommand::options() const {
    return {KeyOption, SeedOption, NoBlanksOption, NoPeriodsOption, EncodingOption};
}

int EncryptCommand::run(const QCommandLineParser& parser) {
    const QString keyFile = keyFileFrom(parser);
    const auto seed = seedFrom(parser);
    const CleanOptions cleanOptions = cleanOptionsFrom(parser);
    const Encoding encoding = encodingFrom(parser);
    // A broken key would give a ciphertext that nobody can read back: refuse it.
    const KeySetParse key = parseKeySet(readKeySetLine(keyFile, encoding));
    if (!key.codes) {
        throw CliError(keyFile.toStdString() + ": not a whole key set: " + text::utf8Of(key.fault));
    }
    CleanFilter clean(cleanOptions);
    BlockAligner blocks;
    EncryptFilter encrypt(*key.codes, seed ? *seed : unpredictableSeed());
    streamStandardInput(encoding, {&clean, &blocks, &encrypt});
    return 0;
}

}  // namespace homophon::cli

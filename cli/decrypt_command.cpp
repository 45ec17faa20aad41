#include "cipher/decryption.h"
#include "cipher/keyset.h"
#include "command.h"
#include "errors.h"
#include "key_file.h"
#include "options.h"
#include "stream.h"
#include "text/utf8.h"

namespace homophon::cli {

namespace {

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
    streamInput(parser.positionalArguments(), encoding, {&aligner, &filter});
    if (filter.unmatchedGroups() > 0) {
        printMessage(QString("%1 of %2 code groups matched no key cell and show as \"%3\"")
                         .arg(filter.unmatchedGroups())
                         .arg(filter.groups())
                         .arg(kUnmatchedMarker));
    }
    return 0;
}

}  // namespace

Command decryptCommand() {
    return {"decrypt",
            "Decrypts the ciphertext on standard input with the key cells of FILE.",
            {KeyOption, EncodingOption},
            decrypt,
            Command::Operands::Files};
}

}  // namespace homophon::cli

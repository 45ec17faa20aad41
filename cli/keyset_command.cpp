/*
 * Draws a random key set, seeding the generator from --seed or else from the clock, and writes it
 * to standard output with a newline. The seeding has to come before the state goes to drawKeySet.
 */
#include <cstdio>

#include "cipher/keyset.h"
#include "cipher/state.h"
#include "command.h"
#include "options.h"
#include "output_writer.h"
#include "platform.h"

namespace homophon::cli {

namespace {

int drawKeySetText(const QCommandLineParser& parser) {
    CipherState state;
    if (const auto seed = seedFrom(parser)) {
        state.Random.seed(*seed);
    } else {
        state.Random.seedFromClock();
    }
    useAsBinaryStream(stdout);
    OutputWriter output(stdout, Encoding::Utf8);  // the key-set text is ASCII
    output.write(drawKeySet(state));
    output.endLine();
    return 0;
}

}  // namespace

Command keySetCommand() {
    return {"keyset", {SeedOption}, drawKeySetText};
}

}  // namespace homophon::cli

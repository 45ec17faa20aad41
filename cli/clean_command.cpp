/*
 * Defines the command that streams its input through a single CleanFilter, which is built from the
 * parsed options and lives until the stream has ended.
 */
#include "command.h"
#include "options.h"
#include "stream.h"

namespace homophon::cli {

namespace {

int clean(const QCommandLineParser& parser) {
    CleanFilter filter(cleanOptionsFrom(parser));
    streamInput(parser.positionalArguments(), encodingFrom(parser), {&filter});
    return 0;
}

}  // namespace

Command cleanCommand() {
    return {"clean",
            {NoBlanksOption, NoPeriodsOption, EncodingOption},
            clean,
            Command::Operands::Files};
}

}  // namespace homophon::cli

/*
 * Streams the named files through one GroupFilter, created afresh for each run because its blocks_
 * carries over between pieces.
 */
#include "command.h"
#include "options.h"
#include "stream.h"

namespace homophon::cli {

namespace {

int group(const QCommandLineParser& parser) {
    GroupFilter filter;
    streamInput(parser.positionalArguments(), encodingFrom(parser), {&filter});
    return 0;
}

}  // namespace

Command groupCommand() {
    return {"group", {EncodingOption}, group, Command::Operands::Files};
}

}  // namespace homophon::cli

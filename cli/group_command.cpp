#include "group_command.h"

#include "filters.h"
#include "options.h"

namespace homophon::cli {

GroupCommand::GroupCommand()
    : Command("group", "Cuts the cleaned text on standard input into blocks of five characters.") {}

QList<QCommandLineOption> GroupCommand::options() const {
    return {EncodingOption};
}

int GroupCommand::run(const QCommandLineParser& parser) {
    GroupFilter filter;
    streamStandardInput(encodingFrom(parser), {&filter});
    return 0;
}

}  // namespace homophon::cli

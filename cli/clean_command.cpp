#include "clean_command.h"

#include "filters.h"
#include "options.h"

namespace homophon::cli {

CleanCommand::CleanCommand()
    : Command("clean", "Cleans a German text on standard input into the cipher alphabet.") {}

QList<QCommandLineOption> CleanCommand::options() const {
    return {NoBlanksOption, NoPeriodsOption, EncodingOption};
}

int CleanCommand::run(const QCommandLineParser& parser) {
    CleanFilter filter(cleanOptionsFrom(parser));
    streamStandardInput(encodingFrom(parser), {&filter});
    return 0;
}

}  // namespace homophon::cli

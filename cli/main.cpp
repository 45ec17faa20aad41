#include <QCoreApplication>
#include <array>
#include <cstdio>

#include "command.h"
#include "errors.h"
#include "platform.h"
#include "tool.h"

namespace {

// Says which standard stream is closed, on standard error if that one is still open.
int refuseClosedStream(homophon::cli::StandardStream stream) {
    static constexpr std::array<const char*, 3> kNames = {"standard input", "standard output",
                                                          "standard error"};
    std::fprintf(stderr, "%s%s is closed\n", homophon::cli::kMessagePrefix,
                 kNames[static_cast<std::size_t>(stream)]);
    return homophon::cli::kExitFailure;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Before Qt opens its first descriptor, which would fill the gap a closed stream leaves.
    if (const auto closed = homophon::cli::firstClosedStandardStream()) {
        return refuseClosedStream(*closed);
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("homophon-cli");
    QCoreApplication::setApplicationVersion(HOMOPHON_VERSION);
    // Our own decoding of the arguments keeps file names that are not UTF-8.
    return homophon::cli::runTool(homophon::cli::argumentsOf(argc, argv));
}

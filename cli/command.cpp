#include "command.h"

#include <cstdio>

#include "errors.h"

namespace homophon::cli {

namespace {

const QCommandLineOption HelpOption(QStringList{"h", "help"}, "Shows this help.");

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace

void printMessage(const QString& message) {
    print(stderr, kMessagePrefix + message + '\n');
}

QString Command::helpText(QCommandLineParser& parser) const {
    // Qt's usage line names the program only; the command belongs after it.
    return parser.helpText().replace("[options]", name_ + " [options]");
}

int Command::execute(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description_);
    parser.addOption(HelpOption);
    parser.addOptions(options());
    const auto usageError = [&](const QString& message) {
        printMessage(message);
        print(stderr, helpText(parser));
        return kExitUsage;
    };
    if (!parser.parse(arguments)) {
        return usageError(parser.errorText());
    }
    if (parser.isSet(HelpOption)) {
        print(stdout, helpText(parser));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return usageError("unexpected argument \"" + parser.positionalArguments().first() + '"');
    }
    try {
        return run(parser);
    } catch (const UsageError& error) {
        return usageError(QString::fromStdString(error.what()));
    } catch (const CliError& error) {
        printMessage(QString::fromUtf8(error.what()));
        return kExitFailure;
    }
}

}  // namespace homophon::cli

#include "command.h"

#include "errors.h"
#include "output_writer.h"
#include "platform.h"

namespace homophon::cli {

const QCommandLineOption HelpOption(QStringList{"h", "help"}, "Shows this help.");

bool printText(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return writeWhole(stream, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

void printMessage(const QString& message) {
    printText(stderr, kMessagePrefix + message + '\n');
}

int printInformation(const QString& text) {
    if (!printText(stdout, text)) {
        printMessage(QString::fromStdString("cannot write the output: " + lastSystemError()));
        return kExitFailure;
    }
    return 0;
}

QString Command::helpText(QCommandLineParser& parser) const {
    // Qt's usage line names the program only; the command belongs after it.
    return parser.helpText().replace("[options]", name_ + " [options]");
}

int Command::execute(const QStringList& arguments) const {
    QCommandLineParser parser;
    parser.setApplicationDescription(description_);
    parser.addOption(HelpOption);
    parser.addOptions(options_);
    const auto usageError = [&](const QString& message) {
        printMessage(message);
        printText(stderr, helpText(parser));
        return kExitUsage;
    };
    if (!parser.parse(arguments)) {
        return usageError(escaped(parser.errorText()));
    }
    if (parser.isSet(HelpOption)) {
        return printInformation(helpText(parser));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return usageError("unexpected argument " + quoted(parser.positionalArguments().first()));
    }
    try {
        return run_(parser);
    } catch (const UsageError& error) {
        return usageError(QString::fromStdString(error.what()));
    } catch (const CliError& error) {
        printMessage(QString::fromUtf8(error.what()));
        return kExitFailure;
    }
}

}  // namespace homophon::cli

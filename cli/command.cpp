/*
 * Runs a subcommand from raw arguments to exit status and holds the message and help helpers it
 * shares with the rest of the tool. Command::execute builds a fresh Qt parser, rejects malformed
 * or repeated options, answers a help request, and then calls the command's function. Failures
 * come back as UsageError or CliError and end as one prefixed message on standard error plus an
 * exit status.
 */
#include "command.h"

#include <algorithm>

#include "errors.h"
#include "output_writer.h"
#include "platform.h"
#include "reference.h"

namespace homophon::cli {

// The description stays empty here because its text depends on the command; describedFor fills it
// in on a copy.
const QCommandLineOption HelpOption(QStringList{"h", "help"}, QString());

QCommandLineOption describedFor(const QString& command, const QCommandLineOption& option) {
    QCommandLineOption described = option;
    // The reference page is looked up by the option's last name, so the long name must come last
    // in its list: "help", not "h".
    described.setDescription(reference::optionHelp(command, option.names().constLast()));
    return described;
}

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

int usageError(const QString& message) {
    printMessage(message);
    printText(stderr, "Try 'homophon-cli --help' for more information.\n");
    return kExitUsage;
}

QString parserError(const QCommandLineParser& parser) {
    // Escaping comes first, since Qt's text can quote what the user typed. "Unknown option 'x'."
    // ends up as "unknown option 'x'".
    QString message = escaped(parser.errorText());
    if (message.endsWith('.')) {
        message.chop(1);
    }
    if (!message.isEmpty()) {
        message[0] = message[0].toLower();
    }
    return message;
}

QString repeatedOption(const QCommandLineParser& parser, const QList<QCommandLineOption>& options) {
    const QStringList given = parser.optionNames();  // one entry for every time one was given
    for (const QCommandLineOption& option : options) {
        // Matching against all names of the option adds up its spellings, so a short and a long
        // form given together count as two.
        const auto times = std::count_if(given.begin(), given.end(), [&](const QString& name) {
            return option.names().contains(name);
        });
        if (times > 1) {
            return "option --" + option.names().constLast() + " given more than once";
        }
    }
    return {};
}

QString helpTextOf(const QCommandLineParser& parser, const QString& command) {
    QString help = parser.helpText();
    const QString usage = "Usage: ";
    if (help.startsWith(usage)) {
        const qsizetype programEnd = help.indexOf(' ', usage.size());
        help.replace(0, programEnd,
                     usage + "homophon-cli" + (command.isEmpty() ? "" : ' ' + command));
    }
    return help;
}

QString Command::description() const {
    return reference::commandSummary(name_);
}

QString Command::helpText(QCommandLineParser& parser) const {
    const QString examples = reference::commandExamples(name_);
    return helpTextOf(parser, name_) + '\n' + (examples.isEmpty() ? "" : examples + '\n') +
           exitStatusHelp();
}

int Command::execute(const QStringList& arguments) const {
    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    parser.addOption(describedFor(name_, HelpOption));
    for (const QCommandLineOption& option : options_) {
        parser.addOption(describedFor(name_, option));
    }
    if (operands_ == Operands::Files) {
        parser.addPositionalArgument(
            "FILE", "Read the files in order as one input; - or none: standard input.",
            "[FILE...]");
    }
    // parse() only reports a failure, where process() would print Qt's own message and exit.
    if (!parser.parse(arguments)) {
        return usageError(parserError(parser));
    }
    if (const QString repeated = repeatedOption(parser, options_); !repeated.isEmpty()) {
        return usageError(repeated);
    }
    // Help is answered before operands and option values are checked, so a bad value doesn't block
    // it, but an unknown or repeated option does.
    if (parser.isSet(HelpOption)) {
        return printInformation(helpText(parser));
    }
    if (operands_ == Operands::None && !parser.positionalArguments().isEmpty()) {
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

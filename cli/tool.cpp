/*
 * Reads only the options in front of the command's name, answers help and version itself and
 * leaves the rest of the line to the command that matches. runTool goes through its cases in a
 * fixed order, and the first that applies returns the exit status. The help text and the lookup
 * use the same list of commands, so they cannot drift apart.
 */
#include "tool.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <vector>

#include "command.h"
#include "errors.h"
#include "reference.h"

namespace homophon::cli {

namespace {

const QCommandLineOption VersionOption("version", QString());

// Below the version, as GNU tools print it.
constexpr const char* kLicenceLine =
    "License MIT <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

QString toolHelp(const QCommandLineParser& parser, const std::vector<Command>& commands) {
    // If helpTextOf words its usage line differently, replace finds nothing and the second
    // "[options]" is missing without any error.
    QString help =
        helpTextOf(parser, {}).replace("[options] command", "[options] command [options]");
    help += "\nCommands:\n";
    for (const auto& command : commands) {
        help += QString("  %1 %2\n").arg(command.name(), -9).arg(command.description());
    }
    help += "\n" + exitStatusHelp();
    help += "\nRun \"homophon-cli COMMAND --help\" for a command's options and examples.\n";
    return help;
}

// "clean, group, ... or decrypt."
QString commandChoice(const std::vector<Command>& commands) {
    QStringList names;
    for (const Command& command : commands) {
        names << command.name();
    }
    // takeLast needs a non-empty list, so there must be at least one command.
    const QString last = names.takeLast();
    return names.join(", ") + " or " + last + '.';
}

}  // namespace

int runTool(const QStringList& arguments) {
    const std::vector<Command> commands = allCommands();
    QCommandLineParser parser;
    parser.setApplicationDescription(reference::toolSummary());
    parser.addOption(describedFor({}, HelpOption));
    parser.addOption(describedFor({}, VersionOption));
    parser.addPositionalArgument("command", commandChoice(commands));
    // Everything from the command on is the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // parse only records an error, where process would print it and exit, so the wording and the
    // exit status stay with the tool.
    if (!parser.parse(arguments)) {
        return usageError(parserError(parser));
    }
    // Comes before the isSet checks, so that a repeated option ends as a usage error rather than
    // being answered.
    if (const QString repeated = repeatedOption(parser, {HelpOption, VersionOption});
        !repeated.isEmpty()) {
        return usageError(repeated);
    }
    if (parser.isSet(HelpOption)) {
        return printInformation(toolHelp(parser, commands));
    }
    if (parser.isSet(VersionOption)) {
        return printInformation(QCoreApplication::applicationName() + ' ' +
                                QCoreApplication::applicationVersion() + '\n' + kLicenceLine);
    }
    const QStringList rest = parser.positionalArguments();
    if (rest.isEmpty()) {
        return usageError("no command given");
    }
    for (const Command& command : commands) {
        if (command.name() == rest.first()) {
            // The command's name stays first in `rest`: "homophon-cli stats --json a.txt" passes
            // on "stats", "--json", "a.txt".
            return command.execute(rest);
        }
    }
    return usageError("unknown command " + quoted(rest.first()));
}

}  // namespace homophon::cli

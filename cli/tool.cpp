#include "tool.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <vector>

#include "clean_command.h"
#include "decrypt_command.h"
#include "encrypt_command.h"
#include "errors.h"
#include "group_command.h"
#include "keyset_command.h"
#include "solve_command.h"

namespace homophon::cli {

namespace {

const QCommandLineOption HelpOption(QStringList{"h", "help"}, "Shows this help.");
const QCommandLineOption VersionOption("version", "Shows the version.");

std::vector<std::unique_ptr<Command>> makeCommands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<CleanCommand>());
    commands.push_back(std::make_unique<GroupCommand>());
    commands.push_back(std::make_unique<KeySetCommand>());
    commands.push_back(std::make_unique<EncryptCommand>());
    commands.push_back(std::make_unique<DecryptCommand>());
    commands.push_back(std::make_unique<SolveCommand>());
    return commands;
}

QString toolHelp(const QCommandLineParser& parser,
                 const std::vector<std::unique_ptr<Command>>& commands) {
    QString help = parser.helpText().replace("[options] command", "[options] command [options]");
    help += "\nCommands:\n";
    for (const auto& command : commands) {
        help += QString("  %1 %2\n").arg(command->name(), -9).arg(command->description());
    }
    help += "\nRun \"homophon-cli COMMAND --help\" for a command's options.\n";
    return help;
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

}  // namespace

int runTool(const QStringList& arguments) {
    const auto commands = makeCommands();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Homophonic substitution cipher on German text, for scripts and texts of any size.");
    parser.addOption(HelpOption);
    parser.addOption(VersionOption);
    parser.addPositionalArgument("command", "clean, group, keyset, encrypt, decrypt or solve.");
    // Everything from the command on is the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const auto usageError = [&](const QString& message) {
        print(stderr, kMessagePrefix + message + '\n' + toolHelp(parser, commands));
        return kExitUsage;
    };
    if (!parser.parse(arguments)) {
        return usageError(parser.errorText());
    }
    if (parser.isSet(HelpOption)) {
        print(stdout, toolHelp(parser, commands));
        return 0;
    }
    if (parser.isSet(VersionOption)) {
        print(stdout, QCoreApplication::applicationName() + ' ' +
                          QCoreApplication::applicationVersion() + '\n');
        return 0;
    }
    const QStringList rest = parser.positionalArguments();
    if (rest.isEmpty()) {
        return usageError("no command given");
    }
    for (const auto& command : commands) {
        if (command->name() == rest.first()) {
            return command->execute(rest);
        }
    }
    return usageError("unknown command \"" + rest.first() + '"');
}

}  // namespace homophon::cli

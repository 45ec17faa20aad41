// A subcommand of the tool: its name, its options and what it does; and the tool's commands.
// What a command and its options are for is told by the reference page (cli/reference.h).
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <vector>

namespace homophon::cli {

class Command {
  public:
    // Runs the command on a command line that parsed. Throws UsageError for an option value it
    // cannot take and CliError for a failure; returns the exit status otherwise.
    using Run = int (*)(const QCommandLineParser& parser);

    // Whether the command reads files named on its command line (its positional arguments).
    enum class Operands { None, Files };

    Command(QString name, QList<QCommandLineOption> options, Run run,
            Operands operands = Operands::None)
        : name_(std::move(name)), options_(std::move(options)), run_(run), operands_(operands) {}

    const QString& name() const { return name_; }
    // The line that the tool's help lists for it.
    QString description() const;

    // Parses the command's arguments (the first is the command's name), validates them, runs
    // the command and returns the exit status; reports every failure itself.
    int execute(const QStringList& arguments) const;

  private:
    QString helpText(QCommandLineParser& parser) const;

    QString name_;
    QList<QCommandLineOption> options_;
    Run run_;
    Operands operands_;
};

// The tool's commands, each defined in a .cpp of its own (clean_command.cpp, ...).
Command cleanCommand();
Command groupCommand();
Command keySetCommand();
Command encryptCommand();
Command decryptCommand();
Command solveCommand();
Command statsCommand();

// In the order the tool's help lists them.
inline std::vector<Command> allCommands() {
    return {cleanCommand(),   groupCommand(), keySetCommand(), encryptCommand(),
            decryptCommand(), solveCommand(), statsCommand()};
}

// The help option of the tool and of every command.
extern const QCommandLineOption HelpOption;

// The option as the help shows it, with its line from the reference page for `command` ("" for
// the tool itself).
QCommandLineOption describedFor(const QString& command, const QCommandLineOption& option);

// What every message of the tool on standard error starts with.
inline constexpr const char* kMessagePrefix = "homophon-cli: ";

// Writes a whole text in UTF-8 and flushes; false when the stream refused it.
bool printText(std::FILE* stream, const QString& text);

// One line on standard error, after the prefix.
void printMessage(const QString& message);

// A wrong command line: one line saying what is wrong and where the help is. Returns the exit
// status for it.
int usageError(const QString& message);

// What Qt's parser found wrong, in the style of the tool's own messages (lower case, no full
// stop).
QString parserError(const QCommandLineParser& parser);

// An error for the first option given more than once, if one was: the tool takes each once.
QString repeatedOption(const QCommandLineParser& parser, const QList<QCommandLineOption>& options);

// Qt's help text with the usage line naming the program as `homophon-cli` (Qt names the path it
// was started from), followed by `command` where there is one.
QString helpTextOf(const QCommandLineParser& parser, const QString& command);

// Writes the help or version text to standard output; reports a failed write, as every other
// output of the tool does. Returns the exit status.
int printInformation(const QString& text);

}  // namespace homophon::cli

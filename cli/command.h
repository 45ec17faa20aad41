// One subcommand of the tool: its name, its options and what it does.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

namespace homophon::cli {

class Command {
  public:
    Command(QString name, QString description)
        : name_(std::move(name)), description_(std::move(description)) {}
    virtual ~Command() = default;

    const QString& name() const { return name_; }
    const QString& description() const { return description_; }

    // Parses the command's arguments (the first is the command's name), validates them, runs
    // the command and returns the exit status; reports every failure itself.
    int execute(const QStringList& arguments);

  protected:
    virtual QList<QCommandLineOption> options() const = 0;

    // Runs the command on a command line that parsed. Throws UsageError for an option value it
    // cannot take and CliError for a failure; returns the exit status otherwise.
    virtual int run(const QCommandLineParser& parser) = 0;

  private:
    QString helpText(QCommandLineParser& parser) const;

    QString name_;
    QString description_;
};

// What every message of the tool on standard error starts with.
inline constexpr const char* kMessagePrefix = "homophon-cli: ";

// One line on standard error, after the prefix.
void printMessage(const QString& message);

}  // namespace homophon::cli

/*
 * Looks up help texts in constant tables by linear search and returns them as QStrings. Each
 * lookup goes through findIn, which yields the first matching row, and named, which compares whole
 * strings. A key without a row gives an empty string, not an error, so callers must test for that
 * themselves.
 */
#include "reference.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace homophon::cli::reference {

namespace {

struct CommandText {
    const char* command;
    const char* summary;
    const char* examples;
};

// A row with an empty command holds an option of the tool itself.
struct OptionText {
    const char* command;
    const char* option;
    const char* help;
};

struct StatusText {
    const char* status;
    const char* meaning;
};

#include "reference_texts.inc"

// The table must be a plain array: callers take the result as a pointer and compare it with
// std::end before reading it.
template <class Table, class Matches>
auto findIn(const Table& table, Matches matches) {
    return std::find_if(std::begin(table), std::end(table), matches);
}

bool named(const char* name, const QString& wanted) {
    return QString::fromUtf8(name) == wanted;
}

const CommandText* commandText(const QString& command) {
    const auto* found = findIn(
        kCommandTexts, [&](const CommandText& text) { return named(text.command, command); });
    return found == std::end(kCommandTexts) ? nullptr : found;
}

QString ownOptionHelp(const QString& command, const QString& option) {
    const auto* found = findIn(kOptionTexts, [&](const OptionText& text) {
        return named(text.command, command) && named(text.option, option);
    });
    return found == std::end(kOptionTexts) ? QString() : QString::fromUtf8(found->help);
}

}  // namespace

QString toolSummary() {
    return QString::fromUtf8(kToolSummary);
}

QString commandSummary(const QString& command) {
    const CommandText* text = commandText(command);
    return text == nullptr ? QString() : QString::fromUtf8(text->summary);
}

QString commandExamples(const QString& command) {
    const CommandText* text = commandText(command);
    return text == nullptr ? QString() : QString::fromUtf8(text->examples);
}

QString optionHelp(const QString& command, const QString& option) {
    const QString own = ownOptionHelp(command, option);
    // A command's own row wins over the tool's. The {} is a null QString, which Qt compares equal
    // to "", so it matches the rows with an empty command.
    return own.isEmpty() ? ownOptionHelp({}, option) : own;
}

// Statuses are compared as text, not as numbers: "130" does not match a row "128+N".
QString exitStatusMeaning(const QString& status) {
    const auto* found =
        findIn(kStatusTexts, [&](const StatusText& text) { return named(text.status, status); });
    return found == std::end(kStatusTexts) ? QString() : QString::fromUtf8(found->meaning);
}

}  // namespace homophon::cli::reference

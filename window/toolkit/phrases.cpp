/*
 * Turns the lesson library's texts and numbers into QStrings for the window. Language, wording and
 * number format are decided there on each call, and nothing is kept here between calls.
 */
#include "window/toolkit/phrases.h"

#include <string>
#include <vector>

#include "lesson/numbers.h"
#include "lesson/texts.h"

namespace homophon::toolkit {

namespace {

// Passes the length along, since a string_view need not end in a null character.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString phrase(std::string_view id) {
    return fromUtf8(lesson::text(id));
}

QString phrase(std::string_view id, std::initializer_list<QString> values) {
    std::vector<std::string> utf8;
    utf8.reserve(values.size());
    for (const QString& value : values) {
        // fill() is handed std::string values, so each QString becomes UTF-8 first, in the order
        // given.
        utf8.push_back(value.toStdString());
    }
    return QString::fromStdString(lesson::fill(lesson::text(id), utf8));
}

QString countText(std::uint64_t count) {
    return QString::fromStdString(lesson::formatCount(count));
}

QString decimalText(double value, int decimals) {
    return QString::fromStdString(lesson::formatDecimal(value, decimals));
}

QString percentText(double share, int decimals) {
    return QString::fromStdString(lesson::formatPercent(share, decimals));
}

}  // namespace homophon::toolkit

/*
 * Defines the options that several commands share and turns their parsed text into checked values.
 * Numeric options go through numberFrom, which tests the spelling before it converts and the range
 * afterwards, so a misspelt number and one out of range get different messages. A value that
 * cannot be taken ends in a UsageError that quotes it. A missing --key is an error too, while a
 * missing --seed is an ordinary result.
 */
#include "options.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "cipher/seed.h"
#include "errors.h"
#include "text/utf8.h"

namespace homophon::cli {

const QCommandLineOption EncodingOption("encoding", QString(), "NAME", "utf-8");
const QCommandLineOption SeedOption("seed", QString(), "N|WORD");
const QCommandLineOption NoBlanksOption("no-blanks", QString());
const QCommandLineOption NoPeriodsOption("no-periods", QString());
const QCommandLineOption KeyOption("key", QString(), "FILE");

Encoding encodingFrom(const QCommandLineParser& parser) {
    // Without --encoding this is the option's default, utf-8, so the lookup below needs no case
    // for an absent option.
    const QString name = parser.value(EncodingOption);
    const auto encoding = encodingNamed(name.toStdString());
    if (!encoding) {
        throw UsageError("unknown encoding " + quoted(name).toStdString() +
                         "; use utf-8 or windows-1252");
    }
    return *encoding;
}

namespace {

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string shown(std::uint64_t value) {
    return std::to_string(value);
}

std::string shown(double value) {
    // At most 15 significant digits without trailing zeros, so a limit of 0.1 reads as 0.1 and not
    // as the longer binary value behind it.
    return QString::number(value, 'g', 15).toStdString();
}

// Digits, and for a decimal number one point between digits; nothing else.
bool isPlainNumber(std::string_view text, bool whole) {
    // A whole number never looks for a point, so "1.5" is tested in one piece and fails at the
    // point.
    const std::size_t point = whole ? std::string_view::npos : text.find('.');
    const auto digits = [](std::string_view part) {
        // all_of is true for an empty range, so without the first test "", ".5" and "5." would
        // pass as numbers.
        return !part.empty() && std::all_of(part.begin(), part.end(), isDecimalDigit);
    };
    if (point == std::string_view::npos) {
        return digits(text);
    }
    // The split is at the first point only: "1.2.3" leaves "2.3" as the second part, which fails
    // on its own point.
    return digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

// The one reading of every numeric option: the text must be a plain number, and its value in
// the range.
template <class Number>
Number numberFrom(const QCommandLineParser& parser, const QCommandLineOption& option,
                  Range<Number> range) {
    constexpr bool whole = std::is_integral_v<Number>;
    const std::string name = "--" + option.names().constLast().toStdString();
    const std::string text = parser.value(option).toStdString();
    const std::string rangeText = "from " + shown(range.least) + " to " + shown(range.most);
    const std::string given = ", not " + quoted(parser.value(option)).toStdString();
    if (!isPlainNumber(text, whole)) {
        throw UsageError(name + " takes " + (whole ? "a whole number " : "a number ") + rangeText +
                         given);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves the value at 0 when the number does not fit its type, so
    // 99999999999999999999 would slip into a range that starts at 0 if the error were not tested.
    if (error != std::errc() || end != text.data() + text.size() || value < range.least ||
        value > range.most) {
        throw UsageError(name + " must be " + rangeText + given);
    }
    return value;
}

}  // namespace

std::uint64_t wholeNumberFrom(const QCommandLineParser& parser, const QCommandLineOption& option,
                              Range<std::uint64_t> range) {
    return numberFrom(parser, option, range);
}

double decimalNumberFrom(const QCommandLineParser& parser, const QCommandLineOption& option,
                         Range<double> range) {
    return numberFrom(parser, option, range);
}

std::optional<std::uint32_t> seedFrom(const QCommandLineParser& parser) {
    // nullopt means only that the option was not given, which lets the caller seed in its own way;
    // a value that yields no seed throws below.
    if (!parser.isSet(SeedOption)) {
        return std::nullopt;
    }
    const QString value = parser.value(SeedOption);
    const SpokenSeed read = seedOfSpoken(text::windows1252OfUtf8(value.toStdString()));
    if (!read.seed) {
        throw UsageError("--seed takes a whole number from 0 to 4294967295 or a word, not " +
                         quoted(value).toStdString());
    }
    return read.seed;
}

CleanOptions cleanOptionsFrom(const QCommandLineParser& parser) {
    // The switches are negative and the fields positive: --no-blanks alone gives keepBlanks false
    // and keepPeriods true.
    return {.keepBlanks = !parser.isSet(NoBlanksOption),
            .keepPeriods = !parser.isSet(NoPeriodsOption)};
}

QString keyFileFrom(const QCommandLineParser& parser) {
    if (!parser.isSet(KeyOption)) {
        throw UsageError("--key FILE is required");
    }
    return parser.value(KeyOption);
}

}  // namespace homophon::cli

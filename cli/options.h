// Options that several commands share, and reading their values.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdint>
#include <optional>

#include "cipher/cleaning.h"
#include "encoding.h"

namespace homophon::cli {

extern const QCommandLineOption EncodingOption;
extern const QCommandLineOption SeedOption;
extern const QCommandLineOption NoBlanksOption;
extern const QCommandLineOption NoPeriodsOption;
extern const QCommandLineOption KeyOption;

// The values that a numeric option takes, both ends included.
template <class Number>
struct Range {
    Number least;
    Number most;
};

// The value of a numeric option as a whole number (decimal digits only: no sign, blank,
// exponent or base prefix, which looser parses take) or as a decimal number (digits with at most
// one decimal point). Both throw UsageError naming the range for any other text and for a value
// outside the range.
std::uint64_t wholeNumberFrom(const QCommandLineParser& parser, const QCommandLineOption& option,
                              Range<std::uint64_t> range);
double decimalNumberFrom(const QCommandLineParser& parser, const QCommandLineOption& option,
                         Range<double> range);

// The following throw UsageError for a value they cannot take.
Encoding encodingFrom(const QCommandLineParser& parser);
std::optional<std::uint32_t> seedFrom(const QCommandLineParser& parser);
CleanOptions cleanOptionsFrom(const QCommandLineParser& parser);
QString keyFileFrom(const QCommandLineParser& parser);

}  // namespace homophon::cli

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

// The following throw UsageError for a value they cannot take.
Encoding encodingFrom(const QCommandLineParser& parser);
std::optional<std::uint32_t> seedFrom(const QCommandLineParser& parser);
CleanOptions cleanOptionsFrom(const QCommandLineParser& parser);
QString keyFileFrom(const QCommandLineParser& parser);

}  // namespace homophon::cli

#include "options.h"

#include <cctype>
#include <charconv>
#include <string>

#include "errors.h"

namespace homophon::cli {

const QCommandLineOption EncodingOption(
    "encoding", "Encoding of standard input and output: utf-8 (the default) or windows-1252.",
    "NAME", "utf-8");
const QCommandLineOption SeedOption(
    "seed", "Seeds the random source with N (0 to 4294967295), so that the output repeats.", "N");
const QCommandLineOption NoBlanksOption("no-blanks",
                                        "Drops blanks and line breaks instead of writing \"/\".");
const QCommandLineOption NoPeriodsOption("no-periods", "Drops full stops.");
const QCommandLineOption KeyOption("key", "Key-set file; its first line is the key-set text.",
                                   "FILE");

Encoding encodingFrom(const QCommandLineParser& parser) {
    const QString name = parser.value(EncodingOption);
    const auto encoding = encodingNamed(name.toStdString());
    if (!encoding) {
        throw UsageError("unknown encoding " + quoted(name).toStdString() +
                         "; use utf-8 or windows-1252");
    }
    return *encoding;
}

std::optional<std::uint32_t> seedFrom(const QCommandLineParser& parser) {
    if (!parser.isSet(SeedOption)) {
        return std::nullopt;
    }
    const std::string text = parser.value(SeedOption).toStdString();
    // Decimal digits and nothing else: no sign, blank or base prefix that a looser parse takes.
    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())) ||
        error != std::errc() || stop != end) {
        throw UsageError("--seed takes a whole number from 0 to 4294967295, not " +
                         quoted(parser.value(SeedOption)).toStdString());
    }
    return value;
}

CleanOptions cleanOptionsFrom(const QCommandLineParser& parser) {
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

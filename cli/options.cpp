#include "options.h"

#include <limits>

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
    const QString text = parser.value(SeedOption);
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok || value > std::numeric_limits<std::uint32_t>::max() || text.startsWith('+')) {
        throw UsageError("--seed takes a whole number from 0 to 4294967295, not " +
                         quoted(text).toStdString());
    }
    return static_cast<std::uint32_t>(value);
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

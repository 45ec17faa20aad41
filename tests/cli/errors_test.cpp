// How messages show text from outside.
#include <gtest/gtest.h>

#include <QString>

#include "errors.h"

namespace {

// Runs escaped() and quoted() on a table of texts, comparing each result with the exact string
// expected.
struct EscapeCase {
    const char* name;
    QString text;
    QString shown;
};

// GoogleTest finds this by argument-dependent lookup; without it, a failure would dump the
// struct's raw bytes.
void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

class Escaped : public testing::TestWithParam<EscapeCase> {};

TEST_P(Escaped, LeavesOnePrintableLine) {
    EXPECT_EQ(homophon::cli::escaped(GetParam().text), GetParam().shown);
    // Quotation marks inside the text stay unescaped: PrintableStays holds "x" and expects it
    // unchanged between the outer pair.
    EXPECT_EQ(homophon::cli::quoted(GetParam().text), '"' + GetParam().shown + '"');
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Escaped,
    testing::Values(
        EscapeCase{"PrintableStays", QString::fromUtf8("Öl für 5 € \"x\" \xf0\x9f\x98\x80"),
                   QString::fromUtf8("Öl für 5 € \"x\" \xf0\x9f\x98\x80")},
        EscapeCase{"Empty", "", ""}, EscapeCase{"TerminalReset", "\033c", "\\x1bc"},
        EscapeCase{"Nul", QString::fromLatin1("a\0b", 3), "a\\0b"},
        EscapeCase{"LineBreaksAndTab", "a\r\nb\tc", "a\\x0d\\x0ab\\x09c"},
        EscapeCase{"Delete", "\x7f", "\\x7f"},
        EscapeCase{"C1ControlSequenceIntroducer", QString(QChar(0x9b)) + "2J", "\\x9b2J"},
        EscapeCase{"BackslashStaysUnambiguous", "\\x1b", "\\\\x1b"},
        EscapeCase{"DirectionOverride", QString(QChar(0x202e)) + "abc", "\\u202eabc"},
        EscapeCase{"LineSeparator", QString(QChar(0x2028)), "\\u2028"},
        EscapeCase{"FormatCharacterOutsideTheBmp", QString::fromUcs4(U"\U000E0001", 1),
                   "\\U000e0001"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "cipher/keyset_check.h"

#include <gtest/gtest.h>

#include <string>

#include "cipher/keyset.h"

namespace homophon {
namespace {

using namespace std::string_literals;

const std::string kKeySet = keySetText(identityKeyCodes());

std::vector<unsigned> codesFrom(unsigned first, unsigned last) {
    std::vector<unsigned> codes;
    for (unsigned code = first; code <= last; ++code) {
        codes.push_back(code);
    }
    return codes;
}

struct CheckCase {
    const char* name;
    std::string text;
    KeySetFaults faults;
};

class KeySetCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(KeySetCheck, NamesEveryFault) {
    const KeySetFaults found = keySetFaults(GetParam().text);
    EXPECT_EQ(found, GetParam().faults);
    EXPECT_EQ(found.whole(), GetParam().faults == KeySetFaults{});
}

// The shapes of key file that the window warned of and the tool and the page took in silence.
INSTANTIATE_TEST_SUITE_P(
    Table, KeySetCheck,
    testing::Values(
        CheckCase{"Whole", kKeySet, {}}, CheckCase{"WholeWithItsLineBreak", kKeySet + "\r\n", {}},
        CheckCase{"TwoLineBreaksAfterIt", kKeySet + "\r\n\r\n", {.length = 302}},
        CheckCase{"TwoMoreCodes", kKeySet + " 00 01", {.length = 306}},
        CheckCase{"Empty", "", {.length = 0, .missingCodes = codesFrom(0, 99)}},
        CheckCase{"NulInAnEntry",
                  "0\0"s + kKeySet.substr(2),
                  {.entriesWithoutCode = {1}, .missingCodes = {0}}},
        CheckCase{
            "CodeTwice", "01" + kKeySet.substr(2), {.missingCodes = {0}, .repeatedCodes = {1}}},
        CheckCase{"LastBlankMissing", kKeySet.substr(0, 299), {.length = 299}},
        CheckCase{"LastCodeCut", kKeySet.substr(0, 298), {.length = 298, .missingCodes = {99}}},
        CheckCase{
            "Binary",
            "\x89PNG\r\n\x1a\n\0\0"s,
            {.length = 10, .entriesWithoutCode = {1, 2, 3}, .missingCodes = codesFrom(0, 99)}}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace homophon

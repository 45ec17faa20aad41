// The solver's ciphertext reader. Input: any bytes, read as a ciphertext. Checks it against a
// plain restatement (split at blanks, tabs and line breaks; a group of two digits is a code),
// the statistics' tally against it, and that the verdict follows the number of codes alone.
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/statistics.h"
#include "fuzz_support.h"
#include "solver/ciphertext.h"

namespace {

using homophon::solver::Ciphertext;

struct Reference {
    std::vector<std::uint8_t> codes;
    std::size_t skipped = 0;
    std::string firstSkipped;
};

Reference referenceRead(std::string_view text) {
    Reference r;
    std::string group;
    const auto endGroup = [&] {
        if (group.empty()) {
            return;
        }
        if (group.size() == 2 && std::isdigit(static_cast<unsigned char>(group[0])) &&
            std::isdigit(static_cast<unsigned char>(group[1]))) {
            r.codes.push_back(static_cast<std::uint8_t>(std::stoi(group)));
        } else {
            if (r.skipped++ == 0) {
                r.firstSkipped = group.substr(0, 20);
            }
        }
        group.clear();
    };
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            endGroup();
        } else {
            group.push_back(c);
        }
    }
    endGroup();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Ciphertext read = homophon::solver::readCiphertext(text);
    const Reference expected = referenceRead(text);
    FUZZ_REQUIRE(read.codes == expected.codes);
    FUZZ_REQUIRE(read.skippedGroups == expected.skipped);
    FUZZ_REQUIRE(read.firstSkipped == expected.firstSkipped);
    for (const std::uint8_t code : read.codes) {
        FUZZ_REQUIRE(code < 100);
    }
    // The statistics read the same groups, also from pieces cut inside a group.
    std::array<homophon::Count, homophon::kCodeCount> codes{};
    for (const std::uint8_t code : read.codes) {
        ++codes[code];
    }
    homophon::CodeTally tally(homophon::Pairs::Skipped);
    tally.append(text.substr(0, size / 3));
    tally.append(text.substr(size / 3, size / 3));
    tally.append(text.substr(2 * (size / 3)));
    FUZZ_REQUIRE(tally.counts() == codes);
    FUZZ_REQUIRE(tally.otherGroups() == read.skippedGroups);
    const auto verdict = homophon::solver::verdictFor(read);
    FUZZ_REQUIRE((verdict == homophon::solver::Verdict::Refused) ==
                 (read.codes.size() < homophon::solver::kMinimumGroups));
    FUZZ_REQUIRE(homophon::solver::verdictMessage(read).empty() ==
                 (verdict == homophon::solver::Verdict::Fine));
    return 0;
}

#include "ciphertext.h"

#include "cipher/code_groups.h"

namespace homophon::solver {

Ciphertext readCiphertext(std::string_view text) {
    Ciphertext result;
    const auto skip = [&result](std::string_view shown) {
        if (result.skippedGroups++ == 0) {
            result.firstSkipped = shown;
        }
    };
    const auto two = [&](char first, char second) {
        if (const std::size_t code = codeOfGroup(first, second); code != kNotACode) {
            result.codes.push_back(static_cast<std::uint8_t>(code));
        } else {
            const char group[] = {first, second};
            skip(std::string_view(group, 2));
        }
    };
    CodeGroupReader reader;
    reader.append(text, two, skip);
    reader.finish(two, skip);
    return result;
}

Verdict verdictFor(const Ciphertext& ciphertext) {
    if (ciphertext.codes.size() < kMinimumGroups) {
        return Verdict::Refused;
    }
    return ciphertext.codes.size() < kReliableGroups ? Verdict::Unreliable : Verdict::Fine;
}

std::string verdictMessage(const Ciphertext& ciphertext) {
    const std::string groups = std::to_string(ciphertext.codes.size());
    switch (verdictFor(ciphertext)) {
        case Verdict::Refused:
            return "only " + groups + " code groups; the solver needs at least " +
                   std::to_string(kMinimumGroups) + ", as shorter ciphertexts fit many plaintexts";
        case Verdict::Unreliable:
            return "only " + groups + " code groups; below " + std::to_string(kReliableGroups) +
                   " the recovered text may be partly wrong";
        case Verdict::Fine:
            break;
    }
    return {};
}

}  // namespace homophon::solver

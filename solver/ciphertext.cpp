#include "ciphertext.h"

namespace homophon::solver {

namespace {

constexpr bool isGap(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

Ciphertext readCiphertext(std::string_view text) {
    Ciphertext result;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isGap(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !isGap(text[end])) {
            ++end;
        }
        const std::string_view group = text.substr(at, end - at);
        if (group.size() == 2 && isDigit(group[0]) && isDigit(group[1])) {
            result.codes.push_back(
                static_cast<std::uint8_t>((group[0] - '0') * 10 + group[1] - '0'));
        } else {
            if (result.skippedGroups == 0) {
                result.firstSkipped = group.substr(0, 20);
            }
            ++result.skippedGroups;
        }
        at = end;
    }
    return result;
}

Verdict verdictFor(const Ciphertext& ciphertext) {
    if (ciphertext.codes.size() < kMinimumGroups) {
        return Verdict::Refused;
    }
    return ciphertext.codes.size() < kReliableGroups ? Verdict::Unreliable : Verdict::Fine;
}

}  // namespace homophon::solver

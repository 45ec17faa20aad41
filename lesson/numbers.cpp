/*
 * Formats numbers by hand with the separators of the chosen language, so the system's locale plays
 * no part. formatPercent adjusts its value and passes it to formatDecimal, which shares the
 * grouping of thousands with formatCount.
 */
#include "numbers.h"

#include <cmath>

namespace homophon::lesson {

namespace {

char thousandsSeparator(Language language) {
    return language == Language::German ? '.' : ',';
}

char decimalSeparator(Language language) {
    return language == Language::German ? ',' : '.';
}

std::string grouped(std::uint64_t whole, Language language) {
    std::string digits = std::to_string(whole);
    // Works from the right so that earlier insertions do not shift later positions: 1234567 gets a
    // separator at 4, then at 1. The signed index may fall below 0, which ends the loop.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, thousandsSeparator(language));
    }
    return digits;
}

}  // namespace

std::string formatCount(std::uint64_t count, Language language) {
    return grouped(count, language);
}

std::string formatDecimal(double value, int decimals, Language language) {
    if (!std::isfinite(value)) {
        return "–";
    }
    const double scale = std::pow(10.0, decimals);
    // Rounds the magnitude as a whole number of smallest units, so a carry reaches the whole part:
    // 2.996 with two places becomes 300 units, thus 3.00. The sign is added afterwards, and only
    // if units remain, so -0.04 with one place shows as 0.0.
    const double scaled = std::round(std::fabs(value) * scale);
    const auto units = static_cast<std::uint64_t>(scaled);
    const auto perWhole = static_cast<std::uint64_t>(scale);
    std::string out = (value < 0 && units != 0) ? "-" : "";
    out += grouped(units / perWhole, language);
    if (decimals > 0) {
        const std::string fraction = std::to_string(units % perWhole);
        out += decimalSeparator(language);
        // Restores the leading zeros that to_string drops: 3.05 with two places leaves the
        // fraction 5, which is padded to 05.
        out.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        out += fraction;
    }
    return out;
}

std::string formatPercent(double share, int decimals, Language language) {
    double percent = share * 100.0;
    const double step = std::pow(10.0, -decimals);
    // Rounding must not make "not all" read as "all", nor "some" as "none".
    if (share < 1.0 && percent > 100.0 - step / 2) {
        percent = 100.0 - step;
    } else if (share > 0.0 && percent < step / 2) {
        // A share of 0.0003 with one place is 0.03 per cent, below half a step of 0.1, and is
        // raised to 0.1.
        percent = step;
    }
    const std::string number = formatDecimal(percent, decimals, language);
    return language == Language::German ? number + " %" : number + "%";
}

}  // namespace homophon::lesson

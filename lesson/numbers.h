// Numbers as a class reads them, in either language: "9.938" and "2,17" in German, "9,938" and
// "2.17" in English. The window, the page and the solver's sentences all format through here.
#pragma once

#include <cstdint>
#include <string>

#include "language.h"

namespace homophon::lesson {

// A count with its thousands grouped: "9.938", "1.000.000" / "9,938".
std::string formatCount(std::uint64_t count, Language language = currentLanguage());

// A decimal with `decimals` places, rounded half away from zero: "2,17" / "2.17". Negative
// numbers carry a minus sign; a value that rounds to zero shows no sign.
std::string formatDecimal(double value, int decimals, Language language = currentLanguage());

// A share (0.156) as per cent with `decimals` places: "15,6 %" / "15.6%". A share shows as 100
// only when it is 1: 0.9996 with one place is "99,9 %", never "100,0 %", since a class reads
// "100 %" as "all right". Likewise a share above 0 never shows as 0.
std::string formatPercent(double share, int decimals, Language language = currentLanguage());

}  // namespace homophon::lesson

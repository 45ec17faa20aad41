// German sample text of any size, generated the same way on every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace homophon::bench {

// `bytes` characters of Windows-1252 German prose: sentences with umlauts, sharp s, digits and
// punctuation, cut into lines by CR LF, drawn from a fixed list with a fixed seed.
std::string germanText(std::size_t bytes, std::uint32_t seed = 1);

}  // namespace homophon::bench

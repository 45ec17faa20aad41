// The window's way to the catalogue of texts (lesson/texts.h): every caption, hint and message a
// window shows is phrase("id"), in the language chosen under "Sprache / Language".
#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace homophon::toolkit {

// The text of `id` in the current language.
QString phrase(std::string_view id);
// The same with its places %1, %2, ... filled with `values`.
QString phrase(std::string_view id, std::initializer_list<QString> values);

// Numbers as the catalogue writes them in the current language ("9.938", "2,17", "15,6 %").
QString countText(std::uint64_t count);
QString decimalText(double value, int decimals);
QString percentText(double share, int decimals);

}  // namespace homophon::toolkit

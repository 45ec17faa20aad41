// The two languages the program speaks. German is the default whatever the system's locale: the
// program is made for German classes; English is chosen by the user and kept by each edition.
#pragma once

#include <optional>
#include <string_view>

namespace homophon::lesson {

enum class Language { German, English };

inline constexpr Language kLanguages[] = {Language::German, Language::English};

// The language the texts are given in when none is named; German until set.
Language currentLanguage();
void setCurrentLanguage(Language language);

// "de" and "en", as the settings and the page's storage keep them.
std::string_view languageTag(Language language);
std::optional<Language> languageOfTag(std::string_view tag);

}  // namespace homophon::lesson

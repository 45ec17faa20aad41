#include "language.h"

#include <atomic>

namespace homophon::lesson {

namespace {

// Read by worker threads that format a sentence, written by the view's thread on a switch.
std::atomic<Language>& current() {
    static std::atomic<Language> language{Language::German};
    return language;
}

}  // namespace

Language currentLanguage() {
    return current().load(std::memory_order_relaxed);
}

void setCurrentLanguage(Language language) {
    current().store(language, std::memory_order_relaxed);
}

std::string_view languageTag(Language language) {
    return language == Language::German ? "de" : "en";
}

std::optional<Language> languageOfTag(std::string_view tag) {
    for (const Language language : kLanguages) {
        if (tag == languageTag(language)) {
            return language;
        }
    }
    return std::nullopt;
}

}  // namespace homophon::lesson

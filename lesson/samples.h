// The sample texts that the input area can start with: German prose of our own, carried inside
// every edition as data files (lesson/data), so that the window and the page start alike.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace homophon::lesson {

struct SampleText {
    std::string_view id;     // stable name, as settings and tests know it
    std::string_view title;  // the catalogue's id of its title
    std::string_view utf8;   // the text, LF line breaks
};

// Every sample text; the first is the one the input area starts with.
std::span<const SampleText> sampleTexts();

// The text the input area starts with, as the core takes it.
std::string startingSampleBytes();

// A sample's text as the core takes it: Windows-1252 bytes with CR LF line breaks.
std::string sampleBytes(const SampleText& sample);

}  // namespace homophon::lesson

// What "Schritt für Schritt" shows, from the lesson room natively, for the browser tests to hold
// the page to: steps_oracle encrypt SEED COUNT LANGUAGE < TEXT cleans the text (word gaps and
// full stops kept), draws the key set as the page's "Startwert" SEED does and steps through the
// encryption that "Encrypt" with that seed writes; steps_oracle decrypt KEYFILE COUNT LANGUAGE <
// CIPHERTEXT steps through its decryption. Both print one JSON object: the key set, the first
// COUNT steps' sentences, the sentence and the output at the end (rows joined without breaks).
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/keyset.h"
#include "cipher/state.h"
#include "lesson/language.h"
#include "lesson/step_texts.h"
#include "lesson/steps.h"
#include "text/line_breaks.h"
#include "text/utf8.h"

namespace {

using namespace homophon;

std::string quoted(std::string_view utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string readAll(std::istream& in) {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The page's text as the core takes it.
std::string coreText(std::string_view utf8) {
    return text::withCrLf(text::windows1252OfUtf8(utf8));
}

void print(const std::string& keySet, lesson::Steps steps, std::size_t count) {
    std::cout << "{\"key\":" << quoted(keySet) << ",\"sentences\":[";
    for (std::size_t i = 0; i < count && steps.forward(); ++i) {
        std::cout << (i > 0 ? "," : "") << quoted(lesson::stepSentence(&steps));
    }
    steps.toEnd();
    std::cout << "],\"last\":" << quoted(lesson::stepSentence(&steps))
              << ",\"count\":" << steps.count()
              << ",\"output\":" << quoted(text::utf8Of(lesson::visibleUnits(steps.output())))
              << "}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: steps_oracle encrypt SEED|decrypt KEYFILE COUNT LANGUAGE < TEXT\n";
        return 2;
    }
    const std::string mode = argv[1];
    const auto count = static_cast<std::size_t>(std::strtoul(argv[3], nullptr, 10));
    lesson::setCurrentLanguage(lesson::languageOfTag(argv[4]).value_or(lesson::Language::German));
    const std::string input = coreText(readAll(std::cin));
    if (mode == "encrypt") {
        const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
        CipherState state;
        state.Random.seed(seed);
        const std::string keySet = drawKeySet(state);
        const std::string plain = cleanedText(input, CleanOptions{true, true});
        print(keySet, lesson::Steps::encryption(plain, {state.KeyCodes, {}, seed}), count);
        return 0;
    }
    std::ifstream keyFile(argv[2], std::ios::binary);
    const std::string keySet = coreText(readAll(keyFile));
    print(keySet, lesson::Steps::decryption(input, keySet), count);
    return 0;
}

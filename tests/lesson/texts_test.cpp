// The catalogue: every phrase in both languages with the same places, no id twice, and the
// filling of places as the views rely on it.
#include "lesson/texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace homophon::lesson {
namespace {

// Holds the phrase table to its rules and tests looking up, filling and exporting phrases.
// placesOf collects the marks %1 to %9 of a text into a multiset, so two languages may order them
// differently but must repeat them equally often. A doubled percent is stepped over as a pair.
std::multiset<std::string> placesOf(std::string_view text) {
    std::multiset<std::string> places;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] == '%') {
            // Skips the second sign too, so "%%1" reads as a percent sign and a 1, not as the
            // place %1.
            ++i;
        } else if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
            places.insert(std::string(text.substr(i, 2)));
        }
    }
    return places;
}

TEST(Catalogue, EveryPhraseHasBothLanguagesWithTheSamePlaces) {
    // An empty catalogue would let the loop pass without checking anything.
    ASSERT_FALSE(catalogue().empty());
    for (const Phrase& phrase : catalogue()) {
        SCOPED_TRACE(std::string(phrase.id));
        EXPECT_FALSE(phrase.german.empty());
        EXPECT_FALSE(phrase.english.empty());
        EXPECT_EQ(placesOf(phrase.german), placesOf(phrase.english));
    }
}

TEST(Catalogue, NoIdTwiceAndEveryIdIsADottedPath) {
    std::set<std::string_view> seen;
    for (const Phrase& phrase : catalogue()) {
        EXPECT_TRUE(seen.insert(phrase.id).second) << "twice: " << phrase.id;
        EXPECT_NE(phrase.id.find('.'), std::string_view::npos) << phrase.id;
        EXPECT_EQ(phrase.id.find(' '), std::string_view::npos) << phrase.id;
    }
}

TEST(Catalogue, GivesEachLanguageAndTheIdForAnUnknownPhrase) {
    EXPECT_EQ(text("common.yes", Language::German), "JA");
    EXPECT_EQ(text("common.yes", Language::English), "YES");
    EXPECT_FALSE(knows("no.such.phrase"));
    EXPECT_EQ(text("no.such.phrase", Language::English), "no.such.phrase");
}

TEST(Catalogue, FollowsTheCurrentLanguage) {
    setCurrentLanguage(Language::English);
    EXPECT_EQ(text("common.no"), "NO");
    // Also leaves German set for tests that run later in the same process.
    setCurrentLanguage(Language::German);
    EXPECT_EQ(text("common.no"), "NEIN");
}

struct FillCase {
    const char* pattern;
    // Does not own its elements: the arrays live as long as `cases`, so a copy must not outlive
    // it.
    std::initializer_list<std::string_view> values;
    const char* expected;
};

TEST(Catalogue, FillsPlacesInAnyOrderAndKeepsADoublePercent) {
    const FillCase cases[] = {
        {"%1 von %2", {"3", "28"}, "3 von 28"},
        {"%2, then %1", {"a", "b"}, "b, then a"},
        {"15,6 %% of %1", {"E"}, "15,6 % of E"},
        {"%1 and %3", {"x"}, "x and "},  // a place without a value stays empty
        {"100 %", {}, "100 %"},          // a lone % before a blank is text
    };
    for (const FillCase& c : cases) {
        EXPECT_EQ(fill(c.pattern, c.values), c.expected) << c.pattern;
    }
}

TEST(Catalogue, GivesThePageValidJsonOfEveryPhrase) {
    const std::string json = catalogueJson(Language::German);
    // Stops here on an empty string, where front() and back() are undefined.
    ASSERT_GE(json.size(), 2U);
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
    EXPECT_NE(json.find(R"("common.yes":"JA")"), std::string::npos);
    // fill hands the quotation mark back unescaped, so escaping for JSON is not its work.
    EXPECT_EQ(fill("%1", {"a\"b"}), "a\"b");
}

}  // namespace
}  // namespace homophon::lesson

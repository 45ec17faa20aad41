// The guide in both languages: the same sections and the lesson plan's seven phases, and only the
// few elements that its Markdown sources (docs/anleitung.md, docs/guide.md) give.
#include "lesson/help.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace homophon::lesson {
namespace {

// Counts matches that don't overlap, since each search resumes behind the last match. The searched
// text must not be empty, or the position would never advance.
std::size_t occurrences(std::string_view text, std::string_view what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, at + what.size())) {
        ++count;
    }
    return count;
}

TEST(Guide, BothLanguagesHoldTheSameSectionsAndTheLessonPlan) {
    const std::string_view german = guideHtml(Language::German);
    const std::string_view english = guideHtml(Language::English);
    EXPECT_NE(german.find("Unterrichtsentwurf: 45 Minuten"), std::string_view::npos);
    EXPECT_NE(german.find("Von Hand brechen"), std::string_view::npos);
    EXPECT_NE(english.find("Lesson plan: 45 minutes"), std::string_view::npos);
    // Equal counts of the tags stand in for equal structure, as the wording differs between the
    // languages. A tag with an attribute would not be counted, which is why the test below rules
    // attributes out.
    for (const std::string_view tag : {"<h2>", "<p>", "<tr>", "<td>", "<b>"}) {
        EXPECT_EQ(occurrences(german, tag), occurrences(english, tag)) << tag;
    }
    EXPECT_EQ(occurrences(german, "<tr>"), 8u) << "a head row and seven phases";
    // The phases join without a gap from 0 to 45, the length named in the heading. They are
    // written with an en dash, so a plain hyphen in the guide would fail.
    for (const std::string_view phase :
         {"0–5", "5–12", "12–20", "20–28", "28–38", "38–43", "43–45"}) {
        EXPECT_NE(german.find(phase), std::string_view::npos) << phase;
        EXPECT_NE(english.find(phase), std::string_view::npos) << phase;
    }
}

TEST(Guide, UsesOnlyElementsThatMarkdownGives) {
    const std::set<std::string> allowed{"h2", "h3", "p", "b", "i", "table", "tr", "th", "td"};
    // The group captures the bare name of opening and closing tags alike; digits are allowed for
    // h2 and h3.
    const std::regex tag("</?([a-zA-Z0-9]+)[^>]*>");
    for (const Language language : kLanguages) {
        // The iterators point into this string, so it must live as long as the loop.
        const std::string html(guideHtml(language));
        for (auto it = std::sregex_iterator(html.begin(), html.end(), tag);
             it != std::sregex_iterator(); ++it) {
            EXPECT_TRUE(allowed.count((*it)[1].str())) << (*it)[0].str();
            EXPECT_EQ((*it)[0].str().find(' '), std::string::npos) << "no attributes";
        }
    }
}

}  // namespace
}  // namespace homophon::lesson

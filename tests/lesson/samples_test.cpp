// The sample texts reach the core as Windows-1252 with CR LF, whole, each with a title.
#include "lesson/samples.h"

#include <gtest/gtest.h>

#include "cipher/cleaning.h"
#include "cipher/state.h"
#include "lesson/texts.h"

namespace homophon::lesson {
namespace {

TEST(Samples, EachIsWholeWindows1252WithCrLfAndHasATitle) {
    ASSERT_FALSE(sampleTexts().empty());
    for (const SampleText& sample : sampleTexts()) {
        SCOPED_TRACE(std::string(sample.id));
        EXPECT_TRUE(knows(sample.title));
        const std::string bytes = sampleBytes(sample);
        ASSERT_FALSE(bytes.empty());
        EXPECT_NE(bytes.back(), '\n');  // the data file's last line break is no part of it
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ASSERT_GT(i, 0U);
                EXPECT_EQ(bytes[i - 1], '\r');
            }
        }
    }
}

// The short texts are for a lesson's own ciphertext: long enough for the machine to break
// (past the unicity distance, about 140 groups), short enough to break by hand.
TEST(Samples, TheShortOnesCleanToTwoToFourHundredGroups) {
    for (const SampleText& sample : sampleTexts().subspan(1)) {
        CipherState state;
        cleanInput(state, sampleBytes(sample), {});
        EXPECT_GE(state.CleanLength, 200U) << sample.id;
        EXPECT_LE(state.CleanLength, 400U) << sample.id;
    }
}

TEST(Samples, TheStartingTextIsTheNewsReportInWindows1252) {
    const std::string bytes = startingSampleBytes();
    EXPECT_EQ(bytes.rfind("Neue Lahnbr\xFC"
                          "cke nach drei Jahren Bauzeit er\xF6"
                          "ffnet\r\n",
                          0),
              0U);
    EXPECT_NE(bytes.find("\x84gro\xDF"
                         "en Tag"),
              std::string::npos);  // „ and ß as one byte each
    EXPECT_TRUE(bytes.ends_with("J\xF6rg Pfeiffer)"));
}

}  // namespace
}  // namespace homophon::lesson

// Input the window must survive: characters outside Windows-1252, and a text whose cleaned form
// is too large for the input area.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "form_driver.h"
#include "window/toolkit/memo.h"

namespace homophon::test {
namespace {

struct PasteCase {
    const char* name;
    const char* pasted;  // UTF-8, as the clipboard delivers it
    const char* cleaned;
    int characters;  // what the user sees as characters, CR LF counted as two
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

class ForeignCharacters : public FormTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(ForeignCharacters, AreCleanedAwayAndCountedOnceEach) {
    const PasteCase& c = GetParam();
    ui.click("BitBtn1");
    ui.paste("Memo1", QString::fromUtf8(c.pasted));
    ui.click("BitBtn2");
    EXPECT_EQ(ui.memoText("Memo1"), c.cleaned);
    const QString raw = QString::number(c.characters);
    EXPECT_EQ(ui.text("Edit1"), raw);
    EXPECT_EQ(ui.panel(3), raw);
    EXPECT_EQ(ui.text("Edit2"), QString::number(std::string(c.cleaned).size()));
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForeignCharacters,
    testing::Values(PasteCase{"Cyrillic", "Привет Welt", "/WELT", 11},
                    PasteCase{"EmojiOutsideTheBasicPlane", "A😀B 😀", "AB/", 5},
                    PasteCase{"CombiningAccent", "x\u0301y", "XY", 3},
                    PasteCase{"Chinese", "東京 5.", "/FUENF.", 5},
                    PasteCase{"AllMixedOverLines", "Привет, Welt 😀\né x\u0301!", "/WELT///X", 21}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

using TooLarge = FormTest;

// Every "7" becomes "SIEBEN" and every line break "/": lines of sevens that clean into one
// character more than the area takes.
std::string inputCleaningBeyondCapacity() {
    constexpr std::size_t kSevens = 999;
    const std::string line = std::string(kSevens, '7') + "\r\n";
    const std::size_t cleanedPerLine = 6 * kSevens + 1;
    const std::size_t lines = toolkit::kMemoCapacity / cleanedPerLine + 1;
    std::string text;
    text.reserve(lines * line.size());
    for (std::size_t i = 0; i < lines; ++i) {
        text += line;
    }
    return text;
}

TEST_F(TooLarge, CleaningBeyondTheCapacityShowsTheErrorBoxAndKeepsTheInput) {
    const std::string input = inputCleaningBeyondCapacity();
    ui.memo("Memo1").SetText(input);
    ui.click("BitBtn2");
    EXPECT_EQ(errors,
              std::vector<QString>{QString::fromUtf8("Text überschreitet Memo-Kapazität.")});
    EXPECT_TRUE(ui.memoText("Memo1") == input) << "the user's text is still there";

    // The handler ended at the failure; the window goes on from where it stopped.
    ui.clickAll({"BitBtn3", "BitBtn1"});
    ui.type("Memo1", "Weiter geht's.");
    ui.click("BitBtn2");
    EXPECT_EQ(ui.memoText("Memo1"), "WEITER/GEHTS.");
    EXPECT_EQ(errors.size(), 1U);
}

}  // namespace
}  // namespace homophon::test

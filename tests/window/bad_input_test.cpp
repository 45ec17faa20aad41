// Input the window must survive: characters outside Windows-1252, and a text whose cleaned form
// is too large for the input area.
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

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
                    PasteCase{"NoBreakSpaceIsNoBlank", "5\u00A0km", "FUENFKM", 4},
                    PasteCase{"Chinese", "東京 5.", "/FUENF.", 5},
                    // Characters Unicode calls "default ignorable": zero-width space, byte order
                    // mark, joiners, direction marks, a variation selector, the word joiner, a
                    // tag character; each is one removable character, as the tool counts them.
                    PasteCase{"DefaultIgnorables",
                              "A\u200BB\uFEFF\u200D\u200C\u200E\u200F\uFE0F\u2060 C\U000E0001",
                              "AB/C", 13},
                    PasteCase{"AllMixedOverLines", "Привет, Welt 😀\né x\u0301!", "/WELT///X", 21}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// Every "7" becomes "SIEBEN" and every line break "/": lines of sevens that clean into more than
// `capacity` characters.
std::string inputCleaningBeyond(std::size_t capacity) {
    constexpr std::size_t kSevens = 999;
    const std::string line = std::string(kSevens, '7') + "\r\n";
    const std::size_t cleanedPerLine = 6 * kSevens + 1;
    const std::size_t lines = capacity / cleanedPerLine + 1;
    std::string text;
    text.reserve(lines * line.size());
    for (std::size_t i = 0; i < lines; ++i) {
        text += line;
    }
    return text;
}

class Paste : public FormTest {
  protected:
    // Fills the input area to three characters below `capacity`, then pastes four and three.
    void pasteUpTo(std::size_t capacity) {
        std::string nearlyFull;
        const std::string line = std::string(998, 'x') + "\r\n";
        while (nearlyFull.size() + line.size() <= capacity) {
            nearlyFull += line;
        }
        nearlyFull.append(capacity - nearlyFull.size() - 3, 'x');
        ui.memo("Memo1").SetText(nearlyFull);
        ui.memo("Memo1").moveCursor(QTextCursor::End);

        ui.paste("Memo1", "abcd");
        EXPECT_EQ(errors,
                  std::vector<QString>{QString::fromUtf8("Text überschreitet Memo-Kapazität.")});
        EXPECT_TRUE(ui.memoText("Memo1") == nearlyFull);
        ui.paste("Memo1", "abc");
        EXPECT_EQ(errors.size(), 1U) << "up to the capacity a paste is taken";
        EXPECT_EQ(ui.memoText("Memo1").size(), capacity);
    }
};

TEST_F(Paste, BeyondTheCapacityIsRefusedWithTheErrorBox) {
    ui.memo("Memo1").SetCapacity(kSmallCapacity);
    pasteUpTo(kSmallCapacity);
}

// The one case at the capacity the window's areas have (labelled large in CTest: "FullSize").
using FullSizePaste = Paste;

TEST_F(FullSizePaste, BeyondTheDefaultCapacityIsRefusedWithTheErrorBox) {
    ASSERT_EQ(ui.memo("Memo1").Capacity(), std::size_t{64} * 1024 * 1024);
    pasteUpTo(ui.memo("Memo1").Capacity());
}

// A handler whose result the text area cannot take: the error comes from inside the handler.
struct FailingCase {
    const char* name;
    std::function<void(CipherState&, const FormDriver&)> prepare;
    std::vector<std::string> clicks;
};

void PrintTo(const FailingCase& c, std::ostream* os) {
    *os << c.name;
}

class FailingHandler : public FormTest, public testing::WithParamInterface<FailingCase> {};

TEST_P(FailingHandler, ShowsTheErrorBoxKeepsTheTextsAndLeavesTheWindowUsable) {
    const FailingCase& c = GetParam();
    c.prepare(state, ui);
    const std::string areas[] = {ui.memoText("Memo1"), ui.memoText("Memo2"), ui.memoText("Memo3")};
    ui.clickAll(c.clicks);
    EXPECT_EQ(errors,
              std::vector<QString>{QString::fromUtf8("Text überschreitet Memo-Kapazität.")});
    EXPECT_TRUE(ui.memoText("Memo1") == areas[0]) << "the input area keeps its text";
    EXPECT_TRUE(ui.memoText("Memo2") == areas[1]);
    EXPECT_TRUE(ui.memoText("Memo3") == areas[2]);

    // The window goes on from wherever the handler stopped: reset and clear where they can.
    ui.clickAll({"BitBtn3", "BitBtn1"});
    ui.type("Memo1", "Weiter geht's.");
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    EXPECT_EQ(ui.memoText("Memo1"), "WEITER/GEHTS.");
    EXPECT_EQ(ui.memoText("Memo3").size(), 3 * std::string("WEITER/GEHTS.").size());
    EXPECT_EQ(errors.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailingHandler,
    testing::Values(FailingCase{"CleaningBeyondTheCapacity",
                                [](CipherState&, const FormDriver& ui) {
                                    ui.memo("Memo1").SetCapacity(kSmallCapacity);
                                    ui.memo("Memo1").SetText(inputCleaningBeyond(kSmallCapacity));
                                },
                                {"BitBtn2"}},
                    // Three characters of ciphertext per symbol.
                    FailingCase{"EncryptionBeyondTheCapacity",
                                [](CipherState& /*state*/, const FormDriver& ui) {
                                    ui.memo("Memo3").SetCapacity(kSmallCapacity);
                                    ui.memo("Memo1").SetText(
                                        std::string(kSmallCapacity / 3 + 1, 'E'));
                                    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7"});
                                },
                                {"BitBtn8"}},
                    // One blank per five characters.
                    FailingCase{"GroupViewBeyondTheCapacity",
                                [](CipherState& state, const FormDriver& ui) {
                                    ui.click("BitBtn2");
                                    ui.memo("Memo1").SetCapacity(kSmallCapacity);
                                    state.WorkText.assign(kSmallCapacity / 6 * 5 + 10, 'E');
                                },
                                {"BitBtn5"}}),
    [](const testing::TestParamInfo<FailingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace homophon::test

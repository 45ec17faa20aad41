// The form's face for the windows beside it: which area is which side on each road, the cleaning
// options, whether the plaintext is symbols already, the signal on every change, and the one
// writer.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

#include "form_driver.h"
#include "window/sides.h"
#include "window/toolkit/encoding.h"

namespace homophon::test {
namespace {

using window::Road;
using window::Sides;

// Compares what the form's face reports with what the areas on screen hold. Texts from the face
// are turned into Windows-1252 first, because the driver hands out the areas' bytes in that form.
class Face : public FormTest {
  protected:
    window::Face& face() const { return window->form->face(); }

    std::string bytes(const QString& written) const { return toolkit::toWindows1252(written); }

    // Checks the whole answer of sides() against the named areas. The key set has no parameter, as
    // it is read from Memo2 on both roads.
    void expectSides(Road road, const char* plainArea, bool plainIsCleaned,
                     const char* cipherArea) const {
        const Sides sides = face().sides();
        EXPECT_EQ(sides.road, road);
        EXPECT_EQ(face().road(), road);
        EXPECT_EQ(bytes(sides.plain), ui.memoText(plainArea));
        EXPECT_EQ(sides.plainIsCleaned, plainIsCleaned);
        EXPECT_EQ(bytes(sides.cipher), ui.memoText(cipherArea));
        EXPECT_EQ(bytes(sides.keySet), ui.memoText("Memo2"));
    }
};

TEST_F(Face, GivesTheSidesOfEachRoadAsTheAreasHoldThem) {
    expectSides(Road::Encryption, "Memo1", false, "Memo3");
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    // Without this guard two empty texts would compare equal and the check of the cipher side
    // would prove nothing.
    ASSERT_FALSE(ui.memoText("Memo3").empty());
    expectSides(Road::Encryption, "Memo1", false, "Memo3");
    // Cleaning and encrypting leave Memo1 marked as not cleaned; the mark comes only with this
    // step.
    ui.click("BitBtn5");
    expectSides(Road::Encryption, "Memo1", true, "Memo3");

    // Taken out before the road changes, since Memo1 and Memo2 are filled anew with these texts
    // for the decryption.
    const QString ciphertext = ui.copyAll("Memo3");
    const QString keySet = QString::fromStdString(ui.memoText("Memo2"));
    ui.clickAll({"RadioGroup1Item1", "BitBtn3"});
    ui.paste("Memo1", ciphertext);
    ui.paste("Memo2", keySet);
    ui.clickAll({"BitBtn9", "BitBtn8"});
    ASSERT_FALSE(ui.memoText("Memo3").empty());
    // The sides have swapped areas: the plaintext is now the output in Memo3, which consists of
    // symbols already, and the ciphertext is the input in Memo1.
    expectSides(Road::Decryption, "Memo3", true, "Memo1");
}

TEST_F(Face, CarriesTheCleaningOptions) {
    EXPECT_TRUE(face().sides().cleaning.keepBlanks);
    EXPECT_TRUE(face().sides().cleaning.keepPeriods);
    ui.click("CheckBox1");
    EXPECT_FALSE(face().sides().cleaning.keepBlanks);
    EXPECT_TRUE(face().sides().cleaning.keepPeriods);
    ui.click("CheckBox2");
    EXPECT_FALSE(face().sides().cleaning.keepPeriods);
}

TEST_F(Face, SignalsEveryChangeOfAnAreaAnOptionOrTheRoad) {
    QSignalSpy changed(&face(), &window::Face::changed);
    // Clears the spy before the step, so that the count belongs to that step alone. The checks ask
    // for more than zero because one step may signal several times.
    const auto changesAfter = [&](auto&& step) {
        changed.clear();
        step();
        return changed.count();
    };
    EXPECT_GT(changesAfter([&] { ui.type("Memo1", "x"); }), 0);
    EXPECT_GT(changesAfter([&] { ui.type("Memo2", "1"); }), 0);
    EXPECT_GT(changesAfter([&] { ui.memo("Memo3").SetText("12 "); }), 0);
    EXPECT_GT(changesAfter([&] { ui.click("CheckBox2"); }), 0);
    EXPECT_GT(changesAfter([&] { ui.click("RadioGroup1Item1"); }), 0);
    EXPECT_EQ(changesAfter([&] { (void)face().sides(); }), 0) << "reading changes nothing";
    // A text read once and changed since is read anew.
    (void)face().sides();
    // The road is still decryption from the click above, so Memo1 is the cipher side here.
    ui.type("Memo1", "Neu");
    EXPECT_EQ(bytes(face().sides().cipher), ui.memoText("Memo1"));
}

TEST_F(Face, WritesAKeySetTextIntoTheKeySetAreaAlone) {
    ui.click("RadioGroup1Item1");
    // The areas named in the call are left out of the snapshot, so it covers the rest of the
    // window and must stay equal.
    const std::string before = ui.snapshot({"text Memo2"});
    // Hyphens hold no code number, so this shows that the text goes into the area as given.
    const std::string keySet(300, '-');
    QSignalSpy changed(&face(), &window::Face::changed);
    face().writeKeySet(keySet);
    EXPECT_EQ(ui.memoText("Memo2"), keySet);
    EXPECT_EQ(bytes(face().sides().keySet), keySet);
    EXPECT_GT(changed.count(), 0);
    EXPECT_EQ(ui.snapshot({"text Memo2"}), before);
}

}  // namespace
}  // namespace homophon::test

// Saving and loading through the tool bar and the menu (the dialogs answered by their test
// seams): byte-for-byte round trips, the command-line tool reading a saved key set, the input
// area's UTF-8 and Windows-1252 files, failed writes that keep the old file, and dropped files.
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cipher/cleaning.h"
#include "file_helpers.h"
#include "form_driver.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/memo.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace homophon::test {
namespace {

using namespace std::string_literals;
using toolkit::TSaveDialog;

// Filter numbers for a save answer. With 0 the name stays as typed; 1 adds .txt to a name without
// extension, and so does 2 on the encryption road.
constexpr int kAllFiles = 0;
constexpr int kTxtFiles = 1;
constexpr int kRowsOfGroups = 2;  // the output on the encryption road only

class Files : public FormTest {
  protected:
    // A fatal failure here keeps the test body from running, so no test works with paths in a
    // folder that does not exist.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Clean, draw, confirm, encrypt: key set and ciphertext to save.
    void encrypt() const { ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"}); }

    // Must be called before the click that opens the dialog. The answer waits until a save dialog
    // takes it, even if other saves run without asking in between.
    static void answerSave(const QString& fileName, int filter = kAllFiles) {
        TSaveDialog::setNextAnswer(TSaveDialog::Answer{fileName, filter});
    }
    static void answerOpen(const QString& fileName) {
        toolkit::TOpenDialog::setNextAnswer(fileName);
    }

    // What the command-line tool writes for `arguments` with `input` as its standard input.
    static std::string toolOutput(const QStringList& arguments, const QString& input) {
        // Standard input is a file, so the tool meets the end of its input by itself. A timeout
        // after 30 seconds or an exit code other than 0 fails the test, but the output so far is
        // still returned.
        QProcess tool;
        tool.setStandardInputFile(input);
        tool.start(QStringLiteral(HOMOPHON_CLI_PATH), arguments);
        EXPECT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return tool.readAllStandardOutput().toStdString();
    }

    // Each test has a folder of its own, which is removed with its contents when the fixture is
    // destroyed. Tests can therefore compare the full list of names in it.
    QTemporaryDir dir;
};

// The teacher's round trip with files only: key set and ciphertext saved here, loaded into a
// fresh window, decrypted there; and the command-line tool reads the same key file.
TEST_F(Files, KeySetAndCiphertextSavedHereDecryptInAFreshWindowAndWithTheTool) {
    encrypt();
    const std::string keySet = ui.memoText("Memo2");
    const std::string ciphertext = ui.memoText("Memo3");
    // Decryption gives back the cleaned text rather than the text as typed, so this is the value
    // to compare with later.
    const std::string cleaned = state.WorkText;
    // The name has no extension; the filter completes it, and the key set is read back below from
    // schluessel.txt.
    answerSave(path("schluessel"), kTxtFiles);
    ui.click("SpeedButton1");
    answerSave(path("geheim.txt"));
    ui.click("SpeedButton6");
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    EXPECT_EQ(readBytes(path("schluessel.txt")), keySet) << "exactly the area's bytes";
    EXPECT_EQ(readBytes(path("geheim.txt")), ciphertext);

    const OpenWindow recipient;
    const FormDriver& there = recipient.ui;
    // The road is chosen before loading, so that the input area takes the file as ciphertext.
    there.click("RadioGroup1Item1");
    answerOpen(path("geheim.txt"));
    there.click("SpeedButton5");
    answerOpen(path("schluessel.txt"));
    there.click("SpeedButton2");
    EXPECT_EQ(there.memoText("Memo1"), ciphertext);
    EXPECT_EQ(there.memoText("Memo2"), keySet);
    there.clickAll({"BitBtn9", "BitBtn8"});
    EXPECT_EQ(there.memoText("Memo3"), cleaned);
    EXPECT_TRUE(errors.empty());

    EXPECT_EQ(
        toolOutput({QStringLiteral("decrypt"), QStringLiteral("--key"), path("schluessel.txt")},
                   path("geheim.txt")),
        cleaned + "\n");
}

// The other way: key set and ciphertext made by the tool, whose ciphertext ends in a blank and a
// line break. That break is no group: the window decrypts the groups the tool decrypts, no "?"
// after them; and the counts of an encryption before are gone on the decryption road.
TEST_F(Files, TheToolsCiphertextDecryptsHereToWhatTheToolDecrypts) {
    writeBytes(path("klar.txt"), "Der Ball ist rund.\n");
    // The seed fixes the key set. The encryption below gets no seed, so the expected text is taken
    // from the tool's own decryption instead of being written out here.
    writeBytes(path("schluessel.txt"),
               toolOutput({QStringLiteral("keyset"), QStringLiteral("--seed"), QStringLiteral("7")},
                          path("klar.txt")));
    const QStringList withKey = {QStringLiteral("--key"), path("schluessel.txt")};
    writeBytes(path("geheim.txt"),
               toolOutput(QStringList{QStringLiteral("encrypt")} + withKey, path("klar.txt")));
    const std::string decrypted =
        toolOutput(QStringList{QStringLiteral("decrypt")} + withKey, path("geheim.txt"));
    // Makes sure that the file really has the ending this test is about; without it the checks
    // below could pass for the wrong reason.
    ASSERT_TRUE(readBytes(path("geheim.txt")).ends_with(" \n"));

    encrypt();  // counts of an encryption, which the decryption road must not keep
    ui.click("RadioGroup1Item1");
    answerOpen(path("geheim.txt"));
    ui.click("SpeedButton5");
    // The encryption above filled these two fields and the two panels below with its counts.
    // Loading a ciphertext on the other road must leave them empty.
    EXPECT_EQ(ui.text("Edit1"), "");
    EXPECT_EQ(ui.text("Edit2"), "");
    EXPECT_EQ(ui.panel(3), "");
    EXPECT_EQ(ui.panel(5), "");
    ui.click("BitBtn3");  // "Wiederholen", as a window that has drawn a key set asks
    answerOpen(path("geheim.txt"));
    ui.click("SpeedButton5");
    answerOpen(path("schluessel.txt"));
    ui.click("SpeedButton2");
    ui.clickAll({"BitBtn9", "BitBtn8"});
    // The tool ends its output with a line break and the area does not, so one is added before
    // comparing.
    EXPECT_EQ(ui.memoText("Memo3") + "\n", decrypted);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
}

// "15 Gruppen pro Zeile": the rows the area shows, each ending in a line break, which a fresh
// window, decrypt and stats --codes read as the same code groups as the one line.
TEST_F(Files, CiphertextSavedInRowsReadsAsTheLineInAFreshWindowAndWithTheTool) {
    encrypt();
    const std::string line = ui.memoText("Memo3");
    const std::string cleaned = state.WorkText;
    answerSave(path("schluessel.txt"));
    ui.click("SpeedButton1");
    answerSave(path("zeile.txt"));
    ui.click("SpeedButton6");
    answerSave(path("reihen"), kRowsOfGroups);
    ui.click("SpeedButton6");
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    const std::string rows = readBytes(path("reihen.txt"));
    const std::size_t firstBreak = rows.find("\r\n");
    // A group is two digits and a blank, so 15 groups take 45 characters. The break replaces the
    // last blank, which puts its CR at index 44.
    ASSERT_EQ(firstBreak, 15 * 3 - 1) << "15 groups, then the break in place of the blank";
    EXPECT_EQ(rows.substr(0, firstBreak), line.substr(0, firstBreak));
    // The last row ends in a break too, however many groups it has.
    EXPECT_EQ(rows.substr(rows.size() - 2), "\r\n");

    const OpenWindow recipient;
    const FormDriver& there = recipient.ui;
    there.click("RadioGroup1Item1");
    answerOpen(path("reihen.txt"));
    there.click("SpeedButton5");
    answerOpen(path("schluessel.txt"));
    there.click("SpeedButton2");
    there.clickAll({"BitBtn9", "BitBtn8"});
    EXPECT_EQ(there.memoText("Memo3"), cleaned);
    EXPECT_TRUE(errors.empty());

    const QStringList decrypt = {QStringLiteral("decrypt"), QStringLiteral("--key"),
                                 path("schluessel.txt")};
    EXPECT_EQ(toolOutput(decrypt, path("reihen.txt")), cleaned + "\n");
    const QStringList stats = {QStringLiteral("stats"), QStringLiteral("--codes")};
    // The statistics of both files must agree, so a break between rows may neither split a group
    // nor count as one.
    EXPECT_EQ(toolOutput(stats, path("reihen.txt")), toolOutput(stats, path("zeile.txt")));
}

TEST_F(Files, OnTheDecryptionRoadTheOutputSavesAsItsBytesWhateverTheFilter) {
    ui.click("RadioGroup1Item1");
    ui.paste("Memo1", "00 01 96 98");
    ui.paste("Memo2", "00 01 02");
    ui.clickAll({"BitBtn9", "BitBtn8"});
    answerSave(path("klartext"), kRowsOfGroups);  // not offered here
    ui.click("SpeedButton6");
    EXPECT_EQ(readBytes(path("klartext")), "AA??");
}

TEST_F(Files, OutputOfADecryptionSavesAsItsBytes) {
    ui.click("RadioGroup1Item1");
    ui.paste("Memo1", "00 01 96 98");
    ui.paste("Memo2", "00 01 02");
    ui.clickAll({"BitBtn9", "BitBtn8"});
    answerSave(path("klartext.txt"));
    ui.click("SpeedButton6");
    // Compared with the area and, below, with the literal text, so that an empty area and an empty
    // file cannot pass together.
    EXPECT_EQ(readBytes(path("klartext.txt")), ui.memoText("Memo3"));
    EXPECT_EQ(readBytes(path("klartext.txt")), "AA??");
}

TEST_F(Files, KeySetAreaWithLinesAndHighBytesRoundTripsByteForByte) {
    // The five high bytes are not valid UTF-8, so a save or load that went through UTF-8 would
    // change them. The text also holds CR LF, which must not be doubled.
    const std::string text = "12 34\r\n\x80\x84\xE4\xDF\xFF\r\nEnde";
    ui.memo("Memo2").SetText(text);
    answerSave(path("k.txt"));
    ui.trigger("Speichern1");
    EXPECT_EQ(readBytes(path("k.txt")), text);
    // The area is emptied first; otherwise the text from before the save would satisfy the last
    // check even if nothing were loaded.
    ui.memo("Memo2").SetText("");
    answerOpen(path("k.txt"));
    ui.click("SpeedButton2");
    EXPECT_EQ(ui.memoText("Memo2"), text);
}

// One row of the name table: what the user types, the filter chosen, and the file name expected in
// the folder.
struct NameCase {
    const char* name;
    const char* typed;
    int filter;
    const char* saved;
};

// GoogleTest finds this by the argument's type and shows the case name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveNames : public Files, public testing::WithParamInterface<NameCase> {};

TEST_P(SaveNames, TxtFilterCompletesANameWithoutExtension) {
    const NameCase& c = GetParam();
    ui.type("Memo2", "01 02 ");
    answerSave(path(c.typed), c.filter);
    ui.click("SpeedButton1");
    // Compares the whole folder, so a second file under the name as typed would fail as well.
    EXPECT_EQ(namesIn(dir.path()), QStringList{c.saved});
    EXPECT_EQ(readBytes(path(c.saved)), "01 02 ");
}

// The last argument turns the name of each case into the test's suffix. GoogleTest needs these
// names to be unique and made of letters and digits, without blanks or hyphens.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveNames,
    testing::Values(NameCase{"TxtFilterAddsTxt", "schluessel", kTxtFiles, "schluessel.txt"},
                    NameCase{"AllFilesAddsNothing", "schluessel", kAllFiles, "schluessel"},
                    NameCase{"OwnExtensionStays", "schluessel.key", kTxtFiles, "schluessel.key"},
                    NameCase{"TxtStaysOnce", "schluessel.txt", kTxtFiles, "schluessel.txt"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// "Speichern" asks once and then saves to that file; "Speichern unter..." always asks, and its
// file is the one "Speichern" uses from then on.
TEST_F(Files, SpeichernAsksOnceAndSpeichernUnterAlways) {
    ui.type("Memo2", "erster");
    answerSave(path("a.txt"));
    ui.trigger("Speichern1");
    ui.type("Memo2", " zweiter");
    // Nothing takes this answer at the next click, since that save goes to a.txt without a dialog.
    // It is still waiting when "Speichern unter..." opens one further down.
    answerSave(path("b.txt"));  // for the next dialog that opens
    ui.click("SpeedButton1");
    EXPECT_EQ(readBytes(path("a.txt")), "erster zweiter") << "saved without asking";
    EXPECT_EQ(namesIn(dir.path()), QStringList{"a.txt"});
    ui.trigger("Speichernunter2");
    EXPECT_EQ(readBytes(path("b.txt")), "erster zweiter") << "asked and took b.txt";
    // Typing appends, so the text grows to "erster zweiter dritter". Only b.txt may get the third
    // word, which shows that the file of the last dialog has replaced a.txt.
    ui.type("Memo2", " dritter");
    ui.trigger("Speichern1");
    EXPECT_EQ(readBytes(path("b.txt")), "erster zweiter dritter");
    EXPECT_EQ(readBytes(path("a.txt")), "erster zweiter");
    EXPECT_TRUE(errors.empty());
}

// If the file were still remembered, the second save would write "neu" over a.txt without asking.
// The content of b.txt also shows that the area was emptied, as it is "neu" and not "altneu".
TEST_F(Files, NeuForgetsTheKeySetFile) {
    ui.type("Memo2", "alt");
    answerSave(path("a.txt"));
    ui.trigger("Speichern1");
    ui.trigger("Neu1");
    ui.type("Memo2", "neu");
    answerSave(path("b.txt"));
    ui.trigger("Speichern1");
    EXPECT_EQ(readBytes(path("a.txt")), "alt");
    EXPECT_EQ(readBytes(path("b.txt")), "neu");
}

TEST_F(Files, CancellingASaveWritesNothingAndChangesNothing) {
    encrypt();
    const std::string before = ui.snapshot();
    for (const char* control : {"SpeedButton1", "SpeedButton6"}) {
        // No value means that the dialog was cancelled. It is set again for each control, because
        // an answer serves one dialog.
        TSaveDialog::setNextAnswer(std::nullopt);
        ui.click(control);
    }
    TSaveDialog::setNextAnswer(std::nullopt);
    ui.trigger("Speichernunter2");
    EXPECT_EQ(ui.snapshot(), before);
    EXPECT_TRUE(namesIn(dir.path()).isEmpty());
    EXPECT_TRUE(errors.empty());
}

// One way for a save to fail. The preparation runs before the snapshot, so whatever it creates
// belongs to the state that must be kept.
struct FailCase {
    const char* name;
    // Prepares the place to save to and returns its name; empty to skip on this system.
    QString (*prepare)(const QTemporaryDir& dir);
    bool limitSize;  // writes fail after a few bytes
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.name;
}

// An existing folder used as a file name can be neither written nor read as a file, so the failing
// loads use it too.
QString aFolder(const QTemporaryDir& dir) {
    QDir(dir.path()).mkdir("Ordner");
    return dir.filePath("Ordner");
}

// The folder is made and removed again, so the name has a parent that does not exist.
QString inAVanishedFolder(const QTemporaryDir& dir) {
    QDir(dir.path()).mkdir("weg");
    const QString name = dir.filePath("weg/k.txt");
    QDir(dir.filePath("weg")).removeRecursively();
    return name;
}

QString inAReadOnlyFolder(const QTemporaryDir& dir) {
    QDir(dir.path()).mkdir("nurlesen");
    const QString folder = dir.filePath("nurlesen");
    writeBytes(folder + "/k.txt", "alter Keysatz");
    // Only the folder loses the right to write; k.txt keeps its own. The failure expected here
    // therefore comes from creating a new file beside it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // Whoever may write anyway (root) cannot try this here.
    QFile probe(folder + "/probe");
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return {};
    }
    return folder + "/k.txt";
}

// A writable file in a writable folder. The save fails here only through the size limit, which is
// set in its table row.
QString overAGoodFile(const QTemporaryDir& dir) {
    const QString name = dir.filePath("k.txt");
    writeBytes(name, "alter Keysatz");
    return name;
}

#if defined(__unix__) || defined(__APPLE__)
// Nobody reads from this FIFO, so a plain open for writing would wait for a reader. A save that
// tries it may show up as a hanging test rather than a failed check.
QString aFifo(const QTemporaryDir& dir) {
    const QString name = dir.filePath("fifo");
    EXPECT_EQ(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    return name;
}

QString aLinkToAFifo(const QTemporaryDir& dir) {
    const QString name = dir.filePath("link");
    EXPECT_TRUE(QFile::link(aFifo(dir), name));
    return name;
}

// A null device of this folder's own (only who may make device nodes can); never the system's.
QString aLinkToADevice(const QTemporaryDir& dir) {
    const QString device = dir.filePath("null");
    // Making a device node usually needs root. When it is refused, the empty name makes the test
    // skip this case.
    if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
        return {};
    }
    const QString name = dir.filePath("link");
    EXPECT_TRUE(QFile::link(device, name));
    return name;
}
#endif

class SaveFails : public Files, public testing::WithParamInterface<FailCase> {
  protected:
    // The folder needs its write permission back before the temporary folder is destroyed, or the
    // file in it could not be removed. In the cases without this folder the call has no effect.
    void TearDown() override {
        QFile::setPermissions(dir.filePath("nurlesen"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

TEST_P(SaveFails, ShowTheFileAndTheReasonAndKeepTheOldFile) {
    const FailCase& c = GetParam();
    const QString target = c.prepare(dir);
    if (target.isEmpty()) {
        GTEST_SKIP() << "not for this user on this system";
    }
    encrypt();
    const std::string before = ui.snapshot();
    // Follows links, and is false for a folder, a FIFO, a device and a missing file. Only a
    // regular file is read below, since reading the FIFO would block.
    const bool wasFile = QFileInfo(target).isFile();
    const std::string oldContent = wasFile ? readBytes(target) : std::string();
    // Lists the folder around the target, so a temporary file left behind by the failed save would
    // show up as an extra name.
    const QStringList oldNames = namesIn(QFileInfo(target).path());
    {
#if defined(__unix__) || defined(__APPLE__)
        // The limit applies to the whole process, so it lives only in this block and is gone
        // before the checks below run.
        std::optional<FileSizeLimit> limit;
        if (c.limitSize) {
            // The key set must be longer than 100 bytes for this to work: the first 100 can be
            // written and the rest fails.
            limit.emplace(100);
        }
#else
        if (c.limitSize) {
            GTEST_SKIP() << "no file size limit here";
        }
#endif
        answerSave(target);
        ui.click("SpeedButton1");
    }
    ASSERT_EQ(errors.size(), 1U);
    const QString prefix =
        QString::fromUtf8("Datei %1 kann nicht gespeichert werden: ").arg(target);
    EXPECT_TRUE(errors[0].startsWith(prefix)) << errors[0].toStdString();
    // The rest must be at least three characters long, so a closing period alone does not count as
    // a reason.
    EXPECT_GT(errors[0].size(), prefix.size() + 2) << "the system's reason follows";
    EXPECT_EQ(ui.snapshot(), before);
    EXPECT_EQ(namesIn(QFileInfo(target).path()), oldNames) << "no file left half-written";
    EXPECT_EQ(QFileInfo(target).isFile(), wasFile) << "a device or FIFO is never replaced";
    // After a write that broke off, the old key set must still be there in full, not cut to the
    // bytes that fitted.
    if (!oldContent.empty()) {
        EXPECT_EQ(readBytes(target), oldContent);
    }
}

// The rows are built in a function because some depend on the system, and preprocessor directives
// inside the arguments of a macro are undefined behaviour.
std::vector<FailCase> saveFailCases() {
    return {
        {"Folder", aFolder, false}, {"VanishedFolder", inAVanishedFolder, false},
            {"ReadOnlyFolder", inAReadOnlyFolder, false},
            {"DiskFullOverAGoodFile", overAGoodFile, true},
#if defined(__unix__) || defined(__APPLE__)
            {"Fifo", aFifo, false}, {"LinkToAFifo", aLinkToAFifo, false},
            {"LinkToADevice", aLinkToADevice, false},
#endif
    };
}

INSTANTIATE_TEST_SUITE_P(Table, SaveFails, testing::ValuesIn(saveFailCases()),
                         [](const testing::TestParamInfo<FailCase>& info) {
                             return std::string(info.param.name);
                         });

// The link stays; the file it points to, in another folder, takes the key set, and neither
// folder keeps a temporary file.
TEST_F(Files, SavingThroughALinkWritesTheFileItPointsTo) {
    QDir(dir.path()).mkdir("ziel");
    // The target lies in a folder of its own, so the two lists of names below can tell on which
    // side a stray file was left.
    const QString real = path("ziel/k.txt");
    writeBytes(real, "alter Keysatz");
    ASSERT_TRUE(QFile::link(real, path("link.txt")));
    ui.type("Memo2", "Keysatz");
    answerSave(path("link.txt"));
    ui.click("SpeedButton1");
    EXPECT_TRUE(errors.empty());
    // Still being a link is the point: renaming a finished temporary file onto link.txt would put
    // a regular file in its place and leave the old key set in ziel.
    EXPECT_EQ(QFileInfo(path("link.txt")).symLinkTarget(), real);
    EXPECT_EQ(readBytes(real), "Keysatz");
    EXPECT_EQ(namesIn(dir.path()), (QStringList{"link.txt", "ziel"}));
    EXPECT_EQ(namesIn(path("ziel")), QStringList{"k.txt"});
}

// The first answer names a folder, so that save fails. Its name must not be remembered, or the
// second "Speichern" would try the folder again instead of taking k.txt from the dialog.
TEST_F(Files, AfterAFailedFirstSaveSpeichernAsksAgain) {
    ui.type("Memo2", "Keysatz");
    answerSave(aFolder(dir));
    ui.trigger("Speichern1");
    answerSave(path("k.txt"));
    ui.trigger("Speichern1");
    EXPECT_EQ(readBytes(path("k.txt")), "Keysatz");
    // The one error is from the first attempt; the second adds none.
    EXPECT_EQ(errors.size(), 1U);
}

// One input file as bytes and the text the area must show for it.
struct InputCase {
    const char* name;
    std::string file;
    std::string shown;  // Memo1's text afterwards, as Windows-1252 bytes with CR LF
};

void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

class InputLoads : public Files, public testing::WithParamInterface<InputCase> {};

TEST_P(InputLoads, TakeUtf8WhereValidElseWindows1252) {
    const InputCase& c = GetParam();
    writeBytes(path("text.txt"), c.file);
    // The input area is left out of the snapshot, as its text is meant to change.
    const std::vector<std::string> theInputArea = {"text Memo1"};
    const std::string before = ui.snapshot(theInputArea);
    answerOpen(path("text.txt"));
    ui.click("SpeedButton5");
    EXPECT_EQ(ui.memoText("Memo1"), c.shown);
    EXPECT_EQ(ui.snapshot(theInputArea), before) << "no button or other text changes";
    EXPECT_TRUE(errors.empty());
}

// The choice is made for the file as a whole. In the almost valid case C3 96 would be a letter in
// UTF-8, but the lone E4 at the end is not valid, so each byte is kept as Windows-1252. A byte
// order mark is dropped, a character outside the code page becomes 1A, and a lone CR or LF becomes
// CR LF.
INSTANTIATE_TEST_SUITE_P(
    Table, InputLoads,
    testing::Values(
        InputCase{"Utf8", "\xC3\x96l und Ma\xC3\x9F \xE2\x82\xAC\n", "\xD6l und Ma\xDF \x80\r\n"},
        InputCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF\xC3\xA4", "\xE4"},
        InputCase{"Windows1252", "\xD6l und Ma\xDF \x80\n", "\xD6l und Ma\xDF \x80\r\n"},
        InputCase{"Windows1252ThatLooksAlmostUtf8", "\xC3\x96l \xE4", "\xC3\x96l \xE4"},
        InputCase{"Ascii", "12 34 56", "12 34 56"},
        InputCase{"CrLfAndCrLineEnds", "a\r\nb\rc\n", "a\r\nb\r\nc\r\n"},
        InputCase{"Utf8OutsideTheCodePage", "\xE4\xB8\xAD", "\x1A"}, InputCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST_F(Files, OeffnenLoadsIntoTheInputAreaAsTheButtonDoes) {
    // The literal is split before the "e" because a hex escape takes in all hex digits that
    // follow, so 9F and the letter would be read as one number.
    writeBytes(path("text.txt"),
               "Gr\xC3\xBC\xC3\x9F"
               "e");
    answerOpen(path("text.txt"));
    ui.trigger("ffnen1");
    EXPECT_EQ(ui.memoText("Memo1"),
              "Gr\xFC\xDF"
              "e");
}

// One file that the input area must refuse, and which of the two boxes tells why.
struct InputFailCase {
    const char* name;
    QString (*prepare)(const QTemporaryDir& dir);
    bool capacity;  // the capacity box rather than the open box
};

void PrintTo(const InputFailCase& c, std::ostream* os) {
    *os << c.name;
}

QString aMissingFile(const QTemporaryDir& dir) {
    return dir.filePath("fehlt.txt");
}

// Resizing gives a file of zeros one byte longer than the capacity, without building the text in
// memory.
QString zerosOverCapacity(const QTemporaryDir& dir) {
    const QString name = dir.filePath("gross.txt");
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) &&
                file.resize(static_cast<qint64>(kSmallCapacity) + 1));
    return name;
}

// The file itself fits, but its text does not. With a capacity of 100 it has 2 + 50 = 52 bytes;
// once loaded, the letter takes 1 byte and each of the 50 breaks 2, which makes 101. This works
// only for an even capacity, as the division rounds down.
QString utf8OverCapacityOnceLinesBreakAsCrLf(const QTemporaryDir& dir) {
    const QString name = dir.filePath("zeilen.txt");
    std::string text = "\xC3\xA4";  // valid UTF-8
    text += std::string(kSmallCapacity / 2, '\n');
    writeBytes(name, text);
    return name;
}

class InputLoadFails : public Files, public testing::WithParamInterface<InputFailCase> {};

TEST_P(InputLoadFails, ShowTheBoxAndKeepTheText) {
    const InputFailCase& c = GetParam();
    const QString name = c.prepare(dir);
    // The small capacity is set before the snapshot and the load, so that small files are enough
    // to exceed it.
    ui.memo("Memo1").SetCapacity(kSmallCapacity);
    const std::string before = ui.snapshot();
    answerOpen(name);
    ui.click("SpeedButton5");
    // For the open box the expected reason comes from opening the same file again, so the test
    // does not depend on the system's language.
    const QString expected =
        c.capacity ? QString::fromUtf8("Text überschreitet Memo-Kapazität.") : cannotOpen(name);
    EXPECT_EQ(errors, std::vector<QString>{expected});
    EXPECT_EQ(ui.snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputLoadFails,
    testing::Values(InputFailCase{"MissingFile", aMissingFile, false},
                    InputFailCase{"Folder", aFolder, false},
                    InputFailCase{"ZerosOverCapacity", zerosOverCapacity, true},
                    InputFailCase{"Utf8OverCapacityOnceLinesBreakAsCrLf",
                                  utf8OverCapacityOnceLinesBreakAsCrLf, true}),
    [](const testing::TestParamInfo<InputFailCase>& info) { return std::string(info.param.name); });

// The two areas read differently. Memo1 decodes UTF-8, so C3 BC becomes FC; Memo2 takes the bytes
// as they are, so E4 stays E4. Both turn a single LF into CR LF.
TEST_F(Files, DroppedFilesLoadAsTheirButtonsLoadThem) {
    writeBytes(path("geheim.txt"),
               "Gr\xC3\xBC\xC3\x9F"
               "e\n");
    writeBytes(path("schluessel.txt"), "\xE4 01\n02");
    const std::vector<std::string> theAreas = {"text Memo1", "text Memo2"};
    const std::string before = ui.snapshot(theAreas);
    EXPECT_TRUE(dropFile(ui.get("Memo1"), path("geheim.txt")));
    EXPECT_TRUE(dropFile(ui.get("Memo2"), path("schluessel.txt")));
    EXPECT_EQ(ui.memoText("Memo1"),
              "Gr\xFC\xDF"
              "e\r\n")
        << "UTF-8, as Ciphertext laden reads it";
    EXPECT_EQ(ui.memoText("Memo2"), "\xE4 01\r\n02") << "bytes, as the key-set load reads them";
    EXPECT_EQ(ui.snapshot(theAreas), before);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Files, DroppedFilesThatCannotBeLoadedShowTheBoxAndKeepTheText) {
    ui.type("Memo2", "bleibt");
    const std::string before = ui.snapshot();
    for (const char* area : {"Memo1", "Memo2"}) {
        // The result of the drop is not checked, since what counts is the box and the unchanged
        // text.
        dropFile(ui.get(area), path("fehlt.txt"));
    }
    const QString missing = cannotOpen(path("fehlt.txt"));
    // One box for each area, so the same message is expected twice.
    EXPECT_EQ(errors, (std::vector<QString>{missing, missing}));
    EXPECT_EQ(ui.snapshot(), before);
}

// The "Startwert" draws the key set and the ciphertext of `homophon-cli keyset/encrypt --seed`
// for the same word, so that a class that types one word has one key set and one ciphertext;
// the tool ends its output with a line break, the areas hold none.
TEST_F(Files, StartwertGivesTheToolsKeySetAndCiphertext) {
    // The umlauts matter: the window gets this text by pasting and the tool reads it as UTF-8 from
    // a file, and both must reach the same symbols before drawing.
    const std::string text = "Grüße aus Köln an die Lahnbrücke.";
    writeBytes(path("klartext.txt"), text);
    ui.click("BitBtn1");
    ui.paste("Memo1", QString::fromStdString(text));
    ui.get<QLineEdit>("Edit3").setText(QStringLiteral("Lahnbrücke"));  // keys know no umlaut
    encrypt();
    ASSERT_TRUE(errors.empty() && warnings.empty());
    const std::string keySet = toolOutput({"keyset", "--seed", "Lahnbrücke"}, path("klartext.txt"));
    EXPECT_EQ(ui.memoText("Memo2") + "\n", keySet);
    // The tool's own key set is used for the encryption. It equals the window's by the check
    // above, so a difference below points to how the ciphertext is drawn.
    writeBytes(path("key.txt"), keySet);
    EXPECT_EQ(ui.memoText("Memo3") + "\n",
              toolOutput({"encrypt", "--key", path("key.txt"), "--seed", "Lahnbrücke"},
                         path("klartext.txt")));
}

// A "Startwert" that is no seed draws nothing and says why; an empty one draws at random.
TEST_F(Files, StartwertThatIsNoSeedDrawsNothing) {
    // Seeds run from 0 to 4294967295, the largest unsigned 32-bit number, so -1 is out of range
    // and the warning must name the upper limit.
    ui.type("Edit3", QStringLiteral("-1"));
    ui.clickAll({"BitBtn2", "BitBtn6"});
    EXPECT_EQ(ui.memoText("Memo2"), "");
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("4294967295")));
}

}  // namespace
}  // namespace homophon::test

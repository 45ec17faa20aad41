// The built program, run on files and through pipes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "cipher/cleaning.h"
#include "cipher/grouping.h"
#include "cipher/keyset.h"
#include "cipher/seed.h"
#include "cipher/state.h"
#include "cipher/statistics.h"
#include "command.h"
#include "exit_status.h"
#include "segment_scheme.h"
#include "solver/ciphertext.h"
#include "solver/solver.h"
#include "stream_support.h"
#include "tool_process.h"

namespace {

using homophon::test::kNotSolved;
using homophon::test::Outcome;
using homophon::test::runTool;

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder of its
// own, and files of the same name in two tests never meet.
class Tool : public testing::Test {
  protected:
    // Writes without text mode, so CR LF, NUL and invalid UTF-8 reach the program byte for byte.
    // An existing file of that name is replaced. The file closes when the function returns, before
    // the caller can hand the path to a process, so the call may stand directly in an argument
    // list.
    QString writeFile(const QString& name, const std::string& content) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
        return path;
    }

    // Draws a key set in this process, without the newline that the keyset command adds. The text
    // is 300 characters long: 100 entries of two digits and a separator. Entry n therefore starts
    // at offset 3 * (n - 1), which the tests below use to damage single entries.
    std::string keySetText(std::uint32_t seed) {
        homophon::CipherState state;
        state.Random.seed(seed);
        return homophon::drawKeySet(state);
    }

    // Deletes the folder with everything in it when the fixture is destroyed, including key files
    // that the program wrote there.
    QTemporaryDir dir_;
};

// The blank and the inner line break both become "/", 5 is spelt out as FUENF and the umlaut
// becomes OE. The final line break is dropped rather than turned into "/", and the one newline in
// the output is the program's own.
TEST_F(Tool, CleansDigitsUmlautsFullStopsAndLineBreaks) {
    const Outcome run = runTool({"clean"}, "Raumfahrt 5.\n\xc3\x96l\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "RAUMFAHRT/FUENF./OEL\n");
    EXPECT_EQ(run.err, "");
}

// One run of a text command that must succeed. The name becomes part of the test's name, so it has
// to be unique and made of letters and digits. The input is a std::string because a case with a
// NUL byte needs an explicit length.
struct TextCase {
    const char* name;
    QStringList arguments;
    std::string input;
    std::string output;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it, a failing
// case would be shown as a dump of the object's bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class Texts : public Tool, public testing::WithParamInterface<TextCase> {};

// Standard error is shown when the status is wrong but not compared, so a case here does not prove
// that a command stays silent.
TEST_P(Texts, GiveTheirResultAndOneNewline) {
    const Outcome run = runTool(GetParam().arguments, GetParam().input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().output);
}

// In the line-break case CR LF counts as one break but LF CR as two, hence "D//E". An emoji is
// four bytes in UTF-8 yet one character: it fills the fifth place of "ABCD", and the blank comes
// before E. Literals are split after some hex escapes because such an escape swallows every hex
// digit that follows: "\x9f" directly before "e" would be read as one longer number.
INSTANTIATE_TEST_SUITE_P(
    Commands, Texts,
    testing::Values(
        TextCase{"CleanOptionsOff",
                 {"clean", "--no-blanks", "--no-periods"},
                 "Raumfahrt 5.\n\xc3\x96l\n",
                 "RAUMFAHRTFUENFOEL\n"},
        TextCase{"CleanEveryLineBreakKind", {"clean"}, "a\nb\rc\r\nd\n\re", "A/B/C/D//E\n"},
        TextCase{"CleanEmpty", {"clean"}, "", "\n"},
        TextCase{"CleanOnlyTheFinalBreak", {"clean"}, "\n", "\n"},
        TextCase{"CleanNulBytes", {"clean"}, std::string("a\0b", 3), "AB\n"},
        TextCase{"CleanInvalidUtf8", {"clean"}, "a\xff\xc3(b\xe2\x82", "AB\n"},
        TextCase{"CleanOutsideCodePage",
                 {"clean"},
                 "\xc5\x81"
                 "odz \xf0\x9f\x98\x80.",
                 "ODZ/.\n"},
        TextCase{"CleanWindows1252",
                 {"clean", "--encoding", "windows-1252"},
                 "Stra\xdf"
                 "e \xdc"
                 "bel\r\n",
                 "STRASZE/UEBEL\n"},
        TextCase{"CleanWindows1252TakesUtf8AsBytes",
                 {"clean", "--encoding", "windows-1252"},
                 "\xc3\x96l",
                 "L\n"},  // "Ã" and a dash, both removable
        TextCase{"Group", {"group"}, "RAUMFAHRT/FUENF./OEL\n", "RAUMF AHRT/ FUENF ./OEL\n"},
        TextCase{"GroupEmpty", {"group"}, "", "\n"},
        TextCase{"GroupKeepsUtf8",
                 {"group"},
                 "\xc3\x84\xc3\x84\xc3\x84\xc3\x84\xc3\x84\xe2\x82\xac",
                 "\xc3\x84\xc3\x84\xc3\x84\xc3\x84\xc3\x84 \xe2\x82\xac\n"},
        TextCase{"GroupWindows1252",
                 {"group", "--encoding", "windows-1252"},
                 "\xc4\xc4\xc4\xc4\xc4\x80",
                 "\xc4\xc4\xc4\xc4\xc4 \x80\n"},
        TextCase{"GroupCountsAnUnknownCharacterOnce",
                 {"group"},
                 "ABCD\xf0\x9f\x98\x80"
                 "E",
                 "ABCD\x1a E\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The key set is drawn without a seed, so this runs with another key and other codes each time.
// The result must not depend on them. Decryption is compared with the cleaned text, since cleaning
// drops case and some characters for good.
TEST_F(Tool, RoundTripGivesWhatCleanPrinted) {
    const std::string text =
        "Die Stra\xc3\x9f"
        "e f\xc3\xbchrt \xc3\xbc"
        "ber 25 Br\xc3\xbc"
        "cken.\r\n"
        "\xe2\x80\x9eGr\xc3\xbc\xc3\x9f"
        "e\xe2\x80\x9c \xe2\x80\x93 7 Tage!\n\n\xc3\x96l.";
    const Outcome keyset = runTool({"keyset"});
    ASSERT_EQ(keyset.exitCode, 0);
    const QString key = writeFile("key.txt", keyset.out);
    const Outcome clean = runTool({"clean"}, text);
    const Outcome encrypt = runTool({"encrypt", "--key", key}, text);
    ASSERT_EQ(encrypt.exitCode, 0) << encrypt.err;
    // Each cleaned symbol becomes two digits and a separator. The cleaned output's newline is
    // taken off first and the ciphertext's own is added: OEL gives 3 * 3 + 1 = 10 bytes.
    EXPECT_EQ(encrypt.out.size(), 3 * (clean.out.size() - 1) + 1);
    const Outcome decrypt = runTool({"decrypt", "--key", key}, encrypt.out);
    EXPECT_EQ(decrypt.exitCode, 0);
    EXPECT_EQ(decrypt.err, "");
    EXPECT_EQ(decrypt.out, clean.out);
}

TEST_F(Tool, SeedReproducesKeySetAndCiphertext) {
    // 4294967295 is the largest seed a 32-bit number holds; the next number up is among the
    // failures below.
    const Outcome first = runTool({"keyset", "--seed", "4294967295"});
    EXPECT_EQ(first.exitCode, 0);
    // Ties the command to the library: a seed typed on the command line must give the same key set
    // as the same number put into the generator in this process.
    EXPECT_EQ(first.out, keySetText(4294967295U) + "\n");
    EXPECT_EQ(runTool({"keyset", "--seed", "4294967295"}).out, first.out);
    EXPECT_NE(runTool({"keyset", "--seed", "0"}).out, first.out);
    // Blanks around a seed do not count, as in the window's and the page's "Startwert".
    EXPECT_EQ(runTool({"keyset", "--seed", " 5 "}).out, runTool({"keyset", "--seed", "5"}).out);
    // A word said aloud: its cleaned letters, hashed, however it is written.
    const std::string word = runTool({"keyset", "--seed",
                                      "Lahnbr\xc3\xbc"
                                      "cke"})
                                 .out;
    EXPECT_EQ(runTool({"keyset", "--seed", "LAHNBRUECKE"}).out, word);
    // Shows that a word is no separate kind of seed. Its hash, typed as a plain number, has to
    // lead to the same key set as the word.
    const QString hash = QString::number(homophon::seedOfLetters("LAHNBRUECKE"));
    EXPECT_EQ(runTool({"keyset", "--seed", hash}).out, word);
    // Without a seed two runs must differ; two equal draws are possible in principle but far too
    // unlikely to matter.
    EXPECT_NE(runTool({"keyset"}).out, runTool({"keyset"}).out);

    const QString key = writeFile("key.txt", first.out);
    const std::string text = "Heute ist ein sch\xc3\xb6ner Tag.";
    // Key and text stay the same through these three runs, so the seed alone decides which of a
    // symbol's codes are picked: 17 repeats the ciphertext, 18 changes it.
    const Outcome encrypted = runTool({"encrypt", "--key", key, "--seed", "17"}, text);
    EXPECT_EQ(encrypted.exitCode, 0);
    EXPECT_EQ(runTool({"encrypt", "--key", key, "--seed", "17"}, text).out, encrypted.out);
    EXPECT_NE(runTool({"encrypt", "--key", key, "--seed", "18"}, text).out, encrypted.out);
}

TEST_F(Tool, OneToOneGivesEachSymbolOneCodeAndDecryptsUnderTheSameKey) {
    const QString key = writeFile("key.txt", keySetText(9));
    const Outcome encrypt = runTool({"encrypt", "--key", key, "--one-to-one"}, "Anna, Anna.");
    ASSERT_EQ(encrypt.exitCode, 0) << encrypt.err;
    // Four symbols of three characters each make up ANNA, so it fills offsets 0 to 11. The "/"
    // takes 12 to 14, and the second ANNA starts at 15. The comma leaves no symbol behind.
    const std::string anna = encrypt.out.substr(0, 12);
    EXPECT_EQ(encrypt.out.substr(15, 12), anna) << encrypt.out;
    // The two N stand at offsets 3 and 6. Comparing them, and not just the two words, shows that
    // the code stays the same from one symbol to the next as well.
    EXPECT_EQ(anna.substr(3, 3), anna.substr(6, 3)) << "both N the same code";
    EXPECT_EQ(runTool({"decrypt", "--key", key}, encrypt.out).out, "ANNA/ANNA.\n");
    // With one fixed code per symbol there is no draw that a seed could steer, so the option is
    // refused as a wrong command line instead of being ignored.
    const Outcome seeded =
        runTool({"encrypt", "--key", key, "--one-to-one", "--seed", "3"}, "Anna");
    EXPECT_EQ(seeded.exitCode, 2);
    EXPECT_NE(seeded.err.find("takes no --seed"), std::string::npos) << seeded.err;
}

TEST_F(Tool, KeySetFileMayEndInCrLfAndCarryMoreLines) {
    const std::string keyText = keySetText(5);
    // The first line alone is the key set. Neither the CR before the line feed nor the line of
    // notes may count as part of it.
    const QString key = writeFile("key.txt", keyText + "\r\nnotes\n");
    // 299 characters leave out just the separator after the last entry, so all 100 codes are still
    // there.
    const QString trimmed = writeFile("key299.txt", keyText.substr(0, 299));
    // The fixed seed matters: two runs are comparable only if they pick the same codes, and then
    // equal ciphertexts prove that both files were read as the same key.
    const Outcome encrypt = runTool({"encrypt", "--key", key, "--seed", "1"}, "Oel");
    EXPECT_EQ(encrypt.exitCode, 0) << encrypt.err;
    EXPECT_EQ(runTool({"encrypt", "--key", trimmed, "--seed", "1"}, "Oel").out, encrypt.out);
    EXPECT_EQ(runTool({"decrypt", "--key", key}, encrypt.out).out, "OEL\n");
}

TEST_F(Tool, KeySetFileMayOpenWithAByteOrderMark) {
    // The mark is three bytes, as long as one entry. If it were taken for key text, every code
    // would move to the next slot.
    const QString key = writeFile("bom.txt", "\xef\xbb\xbf" + keySetText(6) + "\r\n");
    const Outcome encrypt = runTool({"encrypt", "--key", key},
                                    "Br\xc3\xbc"
                                    "cke");
    EXPECT_EQ(encrypt.exitCode, 0) << encrypt.err;
    const Outcome decrypt = runTool({"decrypt", "--key", key}, encrypt.out);
    // Empty standard error shows that the mark is not counted as extra characters either, which
    // would bring the warning about a key file of the wrong length.
    EXPECT_EQ(decrypt.err, "");
    EXPECT_EQ(decrypt.out, "BRUECKE\n");
}

TEST_F(Tool, EmptyInputGivesAnEmptyLine) {
    const QString key = writeFile("key.txt", keySetText(2));
    for (const QStringList& arguments :
         {QStringList{"encrypt", "--key", key}, QStringList{"decrypt", "--key", key}}) {
        // All three inputs hold no text once a final line break is dropped, so the output is the
        // program's newline alone. Decrypting nothing is a success with status 0, unlike
        // decrypting groups that match no key cell.
        for (const std::string input : {"", "\n", "\r\n"}) {
            const Outcome run = runTool(arguments, input);
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(run.out, "\n") << arguments.first().toStdString();
            EXPECT_EQ(run.err, "");
        }
    }
}

TEST_F(Tool, DecryptWarnsOfABrokenKeySetAndCountsUnmatchedGroups) {
    // Only the first two entries: "A" is the code of slot 0, the rest matches nothing.
    const std::string keyText = keySetText(8);
    // The first line holds two entries of three characters. The whole key set below it must not be
    // used to fill up the 98 that are absent.
    const QString key = writeFile("short.txt", keyText.substr(0, 6) + "\n" + keyText);
    const std::string code = keyText.substr(0, 2);
    // The input also varies what stands between the codes: a hyphen and a double blank. The first
    // code must still come out as A, and the total of four groups is checked. How many of them
    // went unmatched is left open.
    const Outcome run = runTool({"decrypt", "--key", key}, code + " 99-" + code + "  " + code);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.substr(0, 2), "A?");
    EXPECT_NE(run.err.find("homophon-cli: warning: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("not a whole key set"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("of 4 code groups matched no key cell"), std::string::npos) << run.err;
}

// A script tells from decrypt's status alone whether anything was decrypted, and from its warning
// when a whole key set is not the ciphertext's (every group matches, the text is no German).
TEST_F(Tool, DecryptSaysWhenNothingDecryptedAndWhenTheOutputIsNoGerman) {
    // The path is a macro that the build must define; the tests that use the excerpt read it
    // afresh each time.
    QFile excerpt(HOMOPHON_HELDOUT_PATH);
    ASSERT_TRUE(excerpt.open(QIODevice::ReadOnly));
    const QString key = writeFile("key.txt", keySetText(4));
    const Outcome encrypt = runTool({"encrypt", "--key", key}, excerpt.readAll().toStdString());
    ASSERT_EQ(encrypt.exitCode, 0);
    const QString cipher = writeFile("cipher.txt", encrypt.out);

    const Outcome right = runTool({"decrypt", "--key", key, cipher});
    EXPECT_EQ(right.exitCode, 0);
    // Silence with the right key set is half of the test: a warning about text that is no German
    // would be worthless if it also came for real text.
    EXPECT_EQ(right.err, "");
    const Outcome wrong =
        runTool({"decrypt", "--key", writeFile("other.txt", keySetText(5)), cipher});
    EXPECT_EQ(wrong.exitCode, 0);
    // Both key sets hold all 100 codes, so under the wrong one each group still turns into some
    // symbol. Length and status are the same as for the right key, and the warning is the one sign
    // of the mistake.
    EXPECT_EQ(wrong.out.size(), right.out.size());
    EXPECT_NE(wrong.err.find("homophon-cli: warning: the output does not read as German ("),
              std::string::npos)
        << wrong.err;

    // Three groups that are not two digits match nothing. Each shows as "?" in the output, so the
    // text is still written although the status reports that nothing was decrypted.
    const Outcome nothing = runTool({"decrypt", "--key", key}, "ab cd 1x\n");
    EXPECT_EQ(nothing.exitCode, homophon::test::kNothingDecrypted);
    EXPECT_EQ(nothing.out, "???\n");
    EXPECT_EQ(nothing.err,
              "homophon-cli: warning: 3 of 3 code groups matched no key cell and show as \"?\"\n"
              "homophon-cli: nothing was decrypted: no code group matched a key cell\n");
}

// Too few distinct codes for encrypted prose (one code a thousand times, or nine): refused at
// once, before any detection claims a cleaning or any restart runs.
TEST_F(Tool, SolveRefusesACiphertextOfTooFewDistinctCodes) {
    // One code is the extreme case, and one below the limit is the nearest that must be refused.
    for (const std::size_t distinct :
         {std::size_t{1}, homophon::solver::kFewestDistinctCodes - 1}) {
        std::string text;
        for (std::size_t i = 0; i < 1000; ++i) {
            // Builds the codes "10", "11" and so on. They stay two digits long only while
            // `distinct` is at most 10; a higher limit in the solver would need another way to
            // form them.
            text += "1" + std::to_string(i % distinct) + " ";
        }
        // The long time limit lets a lost refusal show: the run would then go on searching instead
        // of returning at once.
        const Outcome run = runTool({"solve", "--seconds", "600"}, text);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        // The whole message is compared, with the plural chosen as the program must: "1 distinct
        // code", but "9 distinct codes" when the limit is 10.
        EXPECT_EQ(run.err, QString("homophon-cli: only %1 distinct code%2 in 1000 code groups: "
                                   "encrypted German text shows at least %3, so there is nothing "
                                   "to search\n")
                               .arg(distinct)
                               .arg(distinct == 1 ? "" : "s")
                               .arg(homophon::solver::kFewestDistinctCodes)
                               .toStdString());
    }
}

// The uncertain codes are the whole ciphertext's: a code the first 1,000 groups lack is listed
// and uncertain, and the summary names the sample and the longer beginning apart. The status is
// 0 exactly where the summary says "solved".
TEST_F(Tool, SolveRatesEveryCodeOfTheWholeCiphertext) {
    QFile excerpt(HOMOPHON_HELDOUT_PATH);
    ASSERT_TRUE(excerpt.open(QIODevice::ReadOnly));
    const QString key = writeFile("key.txt", keySetText(4));
    // The seed is fixed because the test depends on which codes first appear after group 1,000; a
    // random draw could change those counts from run to run.
    const Outcome encrypt =
        runTool({"encrypt", "--key", key, "--seed", "1"}, excerpt.readAll().toStdString());
    ASSERT_EQ(encrypt.exitCode, 0);
    // Counts with the solver's own reader, so that the expected numbers rest on the same idea of a
    // code group as the program's.
    const std::vector<std::uint8_t> codes = homophon::solver::readCiphertext(encrypt.out).codes;
    ASSERT_GT(codes.size(), 1500u);
    const std::size_t whole = homophon::solver::distinctCodes(codes);
    const std::size_t sampled = homophon::solver::distinctCodes(std::span(codes).first(1000));
    // Without a code that appears only after the sample, the checks below would pass without
    // testing anything, so this is required first.
    ASSERT_GT(whole, sampled) << "the excerpt should hold codes after its first 1,000 groups";

    const Outcome run = runTool(
        {"solve", "--restarts", "3", "--threads", "3", "--seed", "2", "--confidence", "--quiet"},
        encrypt.out);
    // Whether three restarts solve the text is not what is tested. Either answer is accepted, as
    // long as status and summary agree.
    const bool solved = run.err.find("homophon-cli: solved ") != std::string::npos;
    EXPECT_EQ(run.exitCode, solved ? 0 : homophon::test::kNotSolved) << run.err;
    std::size_t rows = 0;
    std::size_t unrated = 0;
    std::size_t uncertainRows = 0;
    for (const QString& line : QString::fromStdString(run.err).split('\n')) {
        // A table row is told by its shape: two blanks, then a digit, and more than four
        // characters in all. The header starts with a word and the messages with the program's
        // name, so neither is counted.
        const bool row = line.startsWith("  ") && line.size() > 4 && line[2].isDigit();
        rows += row ? 1 : 0;
        uncertainRows += row && line.contains("uncertain") ? 1 : 0;
        unrated += row && line.contains("placed after the sample") ? 1 : 0;
    }
    EXPECT_EQ(rows, whole) << run.err;
    // At least the codes absent from the sample must be marked as placed later. The bound is not
    // an equality, so the table may mark more.
    EXPECT_GE(unrated, whole - sampled) << run.err;
    // The three captures are the uncertain codes, all codes, and the groups used to complete the
    // key. The first two are checked against the rows counted above, so summary and table cannot
    // drift apart. The third must exceed the 1,000 groups of the sample.
    const QRegularExpressionMatch summary =
        QRegularExpression(
            " (\\d+) of (\\d+) codes uncertain, searched on the first 1000 groups, "
            "completed on the first (\\d+) groups\n")
            .match(QString::fromStdString(run.err));
    ASSERT_TRUE(summary.hasMatch()) << run.err;
    EXPECT_EQ(summary.captured(1).toULongLong(), uncertainRows);
    EXPECT_EQ(summary.captured(2).toULongLong(), whole);
    EXPECT_GT(summary.captured(3).toULongLong(), 1000u);
}

// The window's key-set check, in its words: on every key file that is no whole key set, whether
// the tool decrypts with it or (its first line a whole key set) encrypts with it.
TEST_F(Tool, WarnsOfAKeyFileThatIsNoWholeKeySetAsTheWindowDoes) {
    const std::string good = keySetText(5);
    std::string twice = good;
    // Entry 2 becomes a copy of entry 1: the first code now stands twice, and the one overwritten
    // is nowhere in the key set. The length is still 300, so the message must name codes and say
    // nothing about length.
    twice.replace(3, 2, good.substr(0, 2));
    const std::string lost = good.substr(3, 2);
    const struct {
        std::string content;
        std::string faults;
        bool encrypts;
        int decryptStatus;  // 4 where no group of "00 01" matches a key cell
    } cases[] = {
        {good + " 00 01\n", "Er hat 306 Zeichen statt 300.\n", true, 0},
        {good + "\n" + good, "Er hat 602 Zeichen statt 300.\n", true, 0},
        {good.substr(0, 150), "Er hat 150 Zeichen statt 300.\nEs fehlen die Codes ", false, 0},
        {twice, "Es fehlen die Codes " + lost + ".\nMehrfach stehen die Codes ", false, 0},
        {"\x89PNG\r\n\x1a\n" + std::string(1, '\0'), "Er hat 10 Zeichen statt 300.\n", false, 4},
    };
    for (const auto& c : cases) {
        // The same name is written anew in each round, which replaces the content of the round
        // before.
        const QString key = writeFile("key.txt", c.content);
        const std::string warning = "homophon-cli: warning: Die Datei " + key.toStdString() +
                                    " ist kein vollständiger Keysatz:\n" + c.faults;
        const std::string loaded =
            "Sie ist trotzdem geladen; Codes, die ihr fehlen, werden als "
            "„?“ entschlüsselt.\n";
        // A damaged key set does not stop decryption. The status depends on whether 00 or 01 is
        // still among the codes, so the expected values hold for the key set of seed 5 and would
        // have to be checked again for another.
        const Outcome decrypt = runTool({"decrypt", "--key", key}, "00 01");
        EXPECT_EQ(decrypt.exitCode, c.decryptStatus);
        EXPECT_NE(decrypt.err.find(warning), std::string::npos) << decrypt.err;
        EXPECT_NE(decrypt.err.find(loaded), std::string::npos) << decrypt.err;
        // Encryption needs a whole key set in the first line. The two cases that have one differ
        // from a good file only by what follows it, so they warn and still encrypt.
        if (c.encrypts) {
            const Outcome encrypt = runTool({"encrypt", "--key", key, "--seed", "1"}, "Text");
            EXPECT_EQ(encrypt.exitCode, 0);
            // The search from position 0 finds the text only at the very start, so nothing may be
            // printed before the warning.
            EXPECT_EQ(encrypt.err.rfind(warning, 0), 0U) << encrypt.err;
            EXPECT_FALSE(encrypt.out.empty());
        }
    }
    // The counterpart: a final CR LF is no part of the key set and must not bring the warning, or
    // files saved by common editors would be reported.
    const Outcome whole =
        runTool({"decrypt", "--key", writeFile("whole.txt", good + "\r\n")}, "00 01");
    EXPECT_EQ(whole.err.find("Keysatz"), std::string::npos) << whole.err;
}

// A run that must fail. Parameters are created before any fixture exists, so the test's folder is
// not known yet and a marker stands in the arguments until the test runs.
struct Failure {
    const char* name;
    QStringList arguments;  // "@dir/" stands for the test's folder
    int exitCode;
    std::string message;  // part of the first line on standard error
};

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name;
}

// Puts one set of good and damaged files into the folder before each case, so that a case needs no
// more than arguments and an expected message. File names here and in the table of cases must
// match.
class Failures : public Tool, public testing::WithParamInterface<Failure> {
  protected:
    void SetUp() override {
        const std::string good = keySetText(3);
        writeFile("good.txt", good);
        std::string letter = good;
        // Offset 6 is the first digit of entry 3, as 2 * 3 = 6. The entry counts from 1 and the
        // slot from 0, which is why the message speaks of entry 3 and slot 2.
        letter[6] = 'x';  // entry 3
        writeFile("letter.txt", letter);
        std::string twice = good;
        twice.replace(3, 2, good.substr(0, 2));  // entry 2 repeats entry 1
        writeFile("twice.txt", twice);
        // 150 characters are 50 entries, so the first line breaks off just before entry 51. The
        // remaining entries on the second line must not be joined to it.
        writeFile("short.txt", good.substr(0, 150) + "\n" + good.substr(150));
        QDir(dir_.path()).mkdir("folder");
        // A model header and four cleaning variants without a 5-gram; one larger than any model.
        writeFile("nodata.ngrams", std::string("HOMOPHON-NGRAMS-1\n") + noFiveGrams(0) +
                                       noFiveGrams(1) + noFiveGrams(2) + noFiveGrams(3));
        QFile huge(writeFile("huge.ngrams", "HOMOPHON-NGRAMS-1\n"));
        // 65 shifted left by 20 is 68157440, the size that the message for this file has to name.
        // Changing one means changing the other.
        EXPECT_TRUE(huge.resize(std::int64_t{65} << 20));  // sparse: takes no room on disk
    }

    // Twelve bytes: the number of the variant, three zeros, and eight more zeros. The braces and
    // the explicit count keep the zero bytes, which a plain C string would lose at the first one.
    static std::string noFiveGrams(char slot) {
        return std::string{slot, 0, 0, 0} + std::string(8, '\0');
    }

    // Works on a copy, because the parameter belongs to the test suite and stays constant.
    // "@dir/none.txt" becomes the path of none.txt in this test's folder; arguments without the
    // marker pass unchanged.
    QStringList arguments() const {
        QStringList result = GetParam().arguments;
        result.replaceInStrings("@dir/", dir_.path() + "/");
        return result;
    }
};

// Each case gets the input "Text", which counts as one group that is no code; the case of a
// ciphertext too short to solve relies on exactly that. No output may have been written by the
// time the error is found.
TEST_P(Failures, ReportOneLineAndTheirStatus) {
    const Outcome run = runTool(arguments(), "Text");
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_EQ(run.out, "");
    // If there is no newline at all, this takes the whole of standard error. The last comparison
    // then fails, because it demands the newline.
    const std::string firstLine = run.err.substr(0, run.err.find('\n'));
    EXPECT_EQ(firstLine.rfind("homophon-cli: ", 0), 0U) << run.err;
    EXPECT_NE(firstLine.find(GetParam().message), std::string::npos) << run.err;
    // A wrong command line says where the help is, instead of all of it.
    const std::string rest =
        GetParam().exitCode == 2 ? "Try 'homophon-cli --help' for more information.\n" : "";
    // Rebuilding the complete text from its first line leaves no room for further lines, which a
    // search for the message alone would let through.
    EXPECT_EQ(run.err, firstLine + "\n" + rest);
}

// Status 1 stands for files and data that cannot be used, status 2 for a wrong command line. Where
// a range is tested, the values lie just outside it or are written in a form that must not be
// accepted, such as "1e3" or "0x5". Most messages are given in part, so that paths and system
// wording need not be repeated. Several model cases expect the model's error although the input is
// also too short, so the model has to be checked before the groups are counted.
INSTANTIATE_TEST_SUITE_P(
    Paths, Failures,
    testing::Values(
        Failure{"MissingKeyFile",
                {"encrypt", "--key", "@dir/none.txt"},
                1,
                "none.txt\": No such file or directory"},
        Failure{"KeyFileIsAFolder", {"decrypt", "--key", "@dir/folder"}, 1, "folder\": "},
        Failure{
            "KeyFileBelowAFile", {"decrypt", "--key", "@dir/good.txt/key"}, 1, "Not a directory"},
        Failure{"KeySetWithALetter",
                {"encrypt", "--key", "@dir/letter.txt"},
                1,
                "not a whole key set: entry 3 (slot 2"},
        Failure{"KeySetWithACodeTwice",
                {"encrypt", "--key", "@dir/twice.txt"},
                1,
                "stands twice, in entry 1 and entry 2"},
        Failure{"KeySetOverTwoLines",
                {"encrypt", "--key", "@dir/short.txt"},
                1,
                "the key set ends before entry 51"},
        Failure{"NoKey", {"encrypt"}, 2, "--key FILE is required"},
        Failure{"UnknownOption", {"clean", "--blanks"}, 2, ": unknown option 'blanks'"},
        Failure{"UnknownToolOption", {"--verbose"}, 2, ": unknown option 'verbose'"},
        Failure{"RepeatedOption",
                {"keyset", "--seed", "1", "--seed", "2"},
                2,
                "option --seed given more than once"},
        Failure{"RepeatedFlag",
                {"clean", "--no-blanks", "--no-blanks"},
                2,
                "option --no-blanks given more than once"},
        Failure{"UnknownCommand", {"scramble"}, 2, "unknown command \"scramble\""},
        Failure{"NoCommand", {}, 2, "no command given"},
        Failure{"StrayArgument", {"keyset", "text.txt"}, 2, "unexpected argument \"text.txt\""},
        Failure{"MissingInputFile",
                {"clean", "@dir/good.txt", "@dir/none.txt"},
                1,
                "cannot open \"" /* the folder */},
        Failure{"InputIsAFolder", {"group", "@dir/folder"}, 1, "folder\": Is a directory"},
        Failure{"SeedTooLarge", {"keyset", "--seed", "4294967296"}, 2, "from 0 to 4294967295"},
        Failure{"SeedNegative", {"keyset", "--seed", "-1"}, 2, "not \"-1\""},
        Failure{"SeedNotANumber",
                {"encrypt", "--key", "@dir/good.txt", "--seed", "12a"},
                2,
                "not \"12a\""},
        Failure{"SeedWithoutValue", {"keyset", "--seed"}, 2, ": missing value after '--seed'"},
        Failure{"SeedWithASign", {"keyset", "--seed", "+5"}, 2, "not \"+5\""},
        Failure{"SeedInHex", {"keyset", "--seed", "0x5"}, 2, "not \"0x5\""},
        Failure{"SeedEmpty", {"keyset", "--seed", ""}, 2, "not \"\""},
        Failure{"UnknownEncoding",
                {"clean", "--encoding", "latin-9"},
                2,
                "unknown encoding \"latin-9\""},
        Failure{"SolveTooShort",
                {"solve"},
                1,
                "only 0 code groups (1 other group skipped); the solver needs at least 50"},
        Failure{"SolveSecondsAndRestarts",
                {"solve", "--seconds", "1", "--restarts", "2"},
                2,
                "--seconds and --restarts exclude each other"},
        Failure{"SolveNoThreads",
                {"solve", "--threads", "0"},
                2,
                "--threads must be from 1 to 256, not \"0\""},
        Failure{"SolveThreadsAboveTheLimit",
                {"solve", "--threads", "100000"},
                2,
                "--threads must be from 1 to 256, not \"100000\""},
        Failure{"SolveThreadsWithAnExponent",
                {"solve", "--threads", "1e3"},
                2,
                "--threads takes a whole number from 1 to 256, not \"1e3\""},
        Failure{"SolveHalfARestart",
                {"solve", "--restarts", "1.5"},
                2,
                "--restarts takes a whole number from 1 to 1000000, not \"1.5\""},
        Failure{"SolveRestartsBeyondAnyNumber",
                {"solve", "--restarts", "99999999999999999999999"},
                2,
                "--restarts must be from 1 to 1000000"},
        Failure{"SolveSecondsWithAnExponent",
                {"solve", "--seconds", "1e-300"},
                2,
                "--seconds takes a number from 0.001 to 1000000, not \"1e-300\""},
        Failure{"SolveSecondsBelowTheLeast",
                {"solve", "--seconds", "0.0001"},
                2,
                "--seconds must be from 0.001 to 1000000, not \"0.0001\""},
        Failure{"SolveMissingModel", {"solve", "--model", "@dir/none.ngrams"}, 1, "none.ngrams"},
        Failure{"ModelIsAFolder",
                {"solve", "--model", "@dir/folder"},
                1,
                "folder\": not a regular file"},
        Failure{"ModelIsAKeySet",
                {"solve", "--model", "@dir/good.txt"},
                1,
                "good.txt\": not a language model file"},
        Failure{"ModelWithoutFiveGrams",
                {"solve", "--model", "@dir/nodata.ngrams"},
                1,
                "nodata.ngrams\": the language model has no 5-grams for text without word gaps"},
        Failure{"ModelLargerThanAnyModel",
                {"solve", "--model", "@dir/huge.ngrams"},
                1,
                "huge.ngrams\": 68157440 bytes, more than a language model holds"},
        Failure{"SolveMissingFile", {"solve", "@dir/none.txt"}, 1, "cannot open \""},
        Failure{"SolveFixWithoutSymbol", {"solve", "--fix", "17=E,42"}, 2, "not \"42\""},
        Failure{"SolveFixNoCode", {"solve", "--fix", "1=E"}, 2, "such as 17=E,42=/, not \"1=E\""},
        Failure{"SolveFixTwice", {"solve", "--fix", "17=E,17=n"}, 2, "code 17 is given twice"},
        Failure{"SolveGapsBothWays",
                {"solve", "--blanks", "--no-blanks"},
                2,
                "--no-blanks excludes --blanks"},
        Failure{"SolveFixedStopWithout",
                {"solve", "--no-periods", "--fix", "98=."},
                2,
                "--no-periods excludes a fixed \".\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Like cat: the named files in order as one input, "-" for standard input.
TEST_F(Tool, ReadsTheFilesItIsGivenInOrder) {
    const QString first = writeFile("first.txt", "Raumfahrt 5.\n");
    const QString second = writeFile("second.txt", "\xc3\x96l\n");
    // The three inputs are joined before cleaning. Each line break between them therefore becomes
    // "/", and just the one at the very end is dropped.
    EXPECT_EQ(runTool({"clean", first, "-", second}, "dazu\r\n").out,
              "RAUMFAHRT/FUENF./DAZU/OEL\n");
    // The reverse order must reverse the text; otherwise the program might be sorting the names or
    // reading them in some fixed order.
    EXPECT_EQ(runTool({"clean", second, first}).out, "OEL/RAUMFAHRT/FUENF.\n");
    const QString key = writeFile("key.txt", keySetText(4));
    const QString ciphertext =
        writeFile("cipher.txt", runTool({"encrypt", "--key", key, first}).out);
    EXPECT_EQ(runTool({"decrypt", "--key", key, ciphertext}).out, "RAUMFAHRT/FUENF.\n");
    // The absent file comes second on purpose. If files were opened one at a time as they are
    // read, the first one's text would already be in the output.
    const Outcome missing = runTool({"clean", first, dir_.filePath("none.txt")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");  // every file opens before anything is written
    EXPECT_EQ(missing.err, "homophon-cli: cannot open \"" +
                               dir_.filePath("none.txt").toStdString() +
                               "\": No such file or directory\n");
}

#ifndef _WIN32
// A FIFO without a writer would block the open for ever: it is refused unopened.
TEST_F(Tool, ModelThatIsAFifoIsRefusedUnopened) {
    const QString fifo = dir_.filePath("model.fifo");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // Two groups are far too few to solve, yet the model's error is expected, so the path has to
    // be refused before the ciphertext is judged. A build that opened the FIFO would hang here
    // instead of failing.
    const Outcome run = runTool({"solve", "--model", fifo}, "00 11");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "homophon-cli: \"" + fifo.toStdString() + "\": not a regular file\n");
}

// A name in another encoding than UTF-8 (here Latin-1 "k\xe9y.txt") opens by its bytes, and a
// message shows such bytes escaped. A shell passes the bytes, which QProcess cannot.
TEST_F(Tool, KeyFileNamesThatAreNotUtf8Open) {
    // The path is put together as bytes and opened with the C library, so that no conversion of
    // the name can change the byte 0xE9.
    const std::string name = dir_.path().toStdString() + "/k\xe9y.txt";
    std::FILE* file = std::fopen(name.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string keyText = keySetText(9);
    std::fwrite(keyText.data(), 1, keyText.size(), file);
    std::fclose(file);
    QProcess shell;
    shell.setWorkingDirectory(dir_.path());
    // The shell passes the first word after the script as $0, which here is the program. printf
    // turns octal 351 into the byte 0xE9. The last command runs only if the pipeline before it
    // succeeded, and it names a file that does not exist, so its status 1 also confirms that the
    // round trip came through.
    shell.start("/bin/sh", {"-c",
                            "printf Oel | \"$0\" encrypt --key \"$(printf 'k\\351y.txt')\" | "
                            "\"$0\" decrypt --key \"$(printf 'k\\351y.txt')\" && "
                            "\"$0\" decrypt --key \"$(printf 'n\\351\\001.txt')\" </dev/null",
                            HOMOPHON_CLI_PATH});
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.readAllStandardOutput().toStdString(), "OEL\n");
    // The byte that is no UTF-8 and the control character are both shown as hex escapes, while the
    // plain letters around them stay readable.
    EXPECT_EQ(
        shell.readAllStandardError().toStdString(),
        "homophon-cli: cannot open key file \"n\\xe9\\x01.txt\": No such file or directory\n");
    EXPECT_EQ(shell.exitCode(), 1);
}
#endif

// What solve writes is what decrypt writes with the key set it recovered; a short ciphertext
// runs with a warning. Not a test of the attack's success (tests/solver has that).
TEST_F(Tool, SolveWritesWhatDecryptGivesWithItsKeySet) {
    QFile excerpt(HOMOPHON_HELDOUT_PATH);
    ASSERT_TRUE(excerpt.open(QIODevice::ReadOnly));
    const std::string text = excerpt.readAll().left(700).toStdString();
    const QString key = writeFile("key.txt", keySetText(4));
    // Windows-1252 takes one byte as one character, so the cut after 700 bytes cannot split one.
    const Outcome encrypt =
        runTool({"encrypt", "--key", key, "--seed", "1", "--encoding", "windows-1252"}, text);
    ASSERT_EQ(encrypt.exitCode, 0);
    const QString recovered = dir_.filePath("recovered.txt");
    // "xy" is added as a group that is no code. The solver has to skip it with a note, and it must
    // leave the same trace in the output as it does in decrypt's, which gets the identical input.
    const Outcome solve = runTool(
        {"solve", "--restarts", "2", "--threads", "2", "--seed", "3", "--key-out", recovered},
        encrypt.out + "xy\n");
    // Two restarts on so short a text are not expected to settle the answer. The status must say
    // so even though a text and a key set are written.
    ASSERT_EQ(solve.exitCode, kNotSolved) << solve.err;
    EXPECT_EQ(solve.out, runTool({"decrypt", "--key", recovered}, encrypt.out + "xy\n").out);
    QFile keyFile(recovered);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    // The recovered key must hold all 100 codes, although a text this short need not contain every
    // one of them.
    EXPECT_TRUE(homophon::parseKeySet(keyFile.readLine().toStdString()).codes.has_value());
    EXPECT_NE(solve.err.find("homophon-cli: 1 group is not two digits and was skipped (the "
                             "first: \"xy\")\n"),
              std::string::npos)
        << solve.err;
    // The budget, not a time limit, ends the search, and every restart of it runs.
    EXPECT_NE(solve.err.find("(restart budget spent): 2 restarts on 2 threads"), std::string::npos)
        << solve.err;

    // 300 characters are 100 groups of three, and the output is 100 symbols and a newline, 101
    // bytes. That is above the least number the solver accepts but below the 150 at which its
    // warning ends.
    const Outcome shortSolve = runTool({"solve", "--restarts", "1", "--threads", "1", "--quiet"},
                                       encrypt.out.substr(0, 300));
    EXPECT_EQ(shortSolve.exitCode, kNotSolved);
    EXPECT_EQ(shortSolve.out.size(), 101U);
    EXPECT_EQ(shortSolve.err.rfind("homophon-cli: warning: only 100 code groups; below 150", 0), 0U)
        << shortSolve.err;
    // One restart cannot agree with another: the answer is not claimed.
    EXPECT_NE(shortSolve.err.find("homophon-cli: not solved with certainty 100 code groups"),
              std::string::npos)
        << shortSolve.err;
    EXPECT_NE(shortSolve.err.find("(restart budget spent): 1 restart on 1 thread, score"),
              std::string::npos)
        << shortSolve.err;
}

// solve reads FILE operands, says which cleaning it assumes and why, keeps fixed codes, and lists
// its confidence per code on request.
TEST_F(Tool, SolveDetectsTheCleaningAndKeepsFixedCodes) {
    QFile excerpt(HOMOPHON_HELDOUT_PATH);
    ASSERT_TRUE(excerpt.open(QIODevice::ReadOnly));
    const std::string text = excerpt.readAll().left(900).toStdString();
    const QString key = writeFile("key.txt", keySetText(4));
    // The file name carries the number of options, giving cipher0.txt and cipher1.txt. With one
    // name for both, the second call would overwrite a ciphertext that is still to be solved.
    const auto encrypted = [&](const QStringList& cleaning) {
        const Outcome run = runTool(
            QStringList{"encrypt", "--key", key, "--seed", "1", "--encoding", "windows-1252"} +
                cleaning,
            text);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return writeFile(QString("cipher%1.txt").arg(cleaning.size()), run.out);
    };
    const QString withGaps = encrypted({});
    const QString withoutGaps = encrypted({"--no-blanks"});
    // What is tested is what solve says and keeps, not how well it does: a restart a thread
    // bounds the runs even under the sanitizers, and always finishes one. Without word gaps a
    // restart anneals four times as long, so those runs take one restart on one thread: two
    // took over two minutes under the sanitizers on a two-core machine.
    const QStringList budget{"solve", "--restarts", "2", "--threads", "2", "--seed", "3"};
    const QStringList oneRestart{"solve", "--restarts", "1", "--threads", "1", "--seed", "3"};

    const QString recovered = dir_.filePath("recovered.txt");
    // The symbol is given as a small letter and the file as an operand, so this run covers both
    // beside the fixed code.
    const Outcome gaps = runTool(
        budget + QStringList{"--confidence", "--fix", "17=e", "--key-out", recovered, withGaps});
    ASSERT_EQ(gaps.exitCode, kNotSolved) << gaps.err;
    // Output and key file have to agree here too: a fixed code must be in force for both, not just
    // for one of them.
    EXPECT_EQ(gaps.out, runTool({"decrypt", "--key", recovered, withGaps}).out);
    EXPECT_NE(gaps.err.find("homophon-cli: cleaning: word gaps yes (detected, 99.9 % sure), full "
                            "stops "),
              std::string::npos)
        << gaps.err;
    EXPECT_NE(gaps.err.find("code  symbol  count  agreeing"), std::string::npos) << gaps.err;
    QFile keyFile(recovered);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const auto codes = homophon::parseKeySet(keyFile.readLine().toStdString()).codes;
    ASSERT_TRUE(codes.has_value());
    // The key is indexed by slot, and the slots of one symbol lie side by side. Code 17 may have
    // landed in any slot of E, so the whole run is searched, and reaching its end would mean that
    // the fixed code was lost.
    const homophon::SlotRun e = *homophon::slotRunOfSymbol('E');
    EXPECT_NE(std::find(codes->begin() + e.first, codes->begin() + e.first + e.count, 17),
              codes->begin() + e.first + e.count);

    // Without word gaps the solver cannot tell whether full stops were kept. It has to admit that
    // it assumes them instead of calling them detected.
    const Outcome noGaps = runTool(oneRestart + QStringList{"--quiet", withoutGaps});
    ASSERT_EQ(noGaps.exitCode, kNotSolved) << noGaps.err;
    EXPECT_NE(noGaps.err.find("cleaning: word gaps no (detected, 99.9 % sure), full stops yes "
                              "(cannot be told without word gaps)"),
              std::string::npos)
        << noGaps.err;
    // An option takes the place of the detection, and the message must give the user as the
    // source. The status is not looked at here.
    const Outcome given = runTool(oneRestart + QStringList{"--no-periods", withoutGaps});
    EXPECT_NE(given.err.find("full stops no (as given)"), std::string::npos) << given.err;
}

// The one-to-one substitution beside the homophonic cipher: solve tells it from its code counts,
// says so, and searches it as one, so that its answer is the text decrypt gives with the true key
// set; the homophonic ciphertext of the same text is not taken for one.
TEST_F(Tool, SolveRecognisesAndBreaksTheOneToOneSubstitution) {
    QFile excerpt(HOMOPHON_HELDOUT_PATH);
    ASSERT_TRUE(excerpt.open(QIODevice::ReadOnly));
    const std::string text = excerpt.readAll().toStdString();
    const QString key = writeFile("key.txt", keySetText(6));
    // The options become part of the file name, which keeps the two ciphertexts apart. The seed is
    // passed in for just one of them, as one-to-one encryption accepts none.
    const auto encrypted = [&](const QStringList& how) {
        const Outcome run =
            runTool(QStringList{"encrypt", "--key", key, "--encoding", "windows-1252"} + how, text);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return writeFile(QString("cipher%1.txt").arg(how.join("")), run.out);
    };
    const QString oneToOne = encrypted({"--one-to-one"});
    const QString homophonic = encrypted({"--seed", "1"});
    // A budget, not the time limit, ends the search, so that a busy machine changes nothing: six
    // restarts a thread, two of them fresh, so that three fresh ones can agree.
    const QStringList seeded{"solve", "--restarts", "12", "--threads",
                             "2",     "--seed",     "3",  "--quiet"};

    const Outcome solved = runTool(seeded + QStringList{oneToOne});
    ASSERT_EQ(solved.exitCode, 0) << solved.err;
    // The reference is the text under the true key, so this asks for a complete solution: one
    // wrong symbol would fail the test.
    EXPECT_EQ(solved.out, runTool({"decrypt", "--key", key, oneToOne}).out);
    EXPECT_NE(solved.err.find("homophon-cli: cipher: one-to-one substitution, recognised from the "
                              "code counts ("),
              std::string::npos)
        << solved.err;
    EXPECT_NE(solved.err.find("full stops yes (detected"), std::string::npos) << solved.err;
    EXPECT_NE(solved.err.find("homophon-cli: solved "), std::string::npos) << solved.err;

    // One restart is enough, because the kind of cipher is told from the code counts and not from
    // the search. The status is left unchecked, since this ciphertext need not be solved.
    const Outcome other =
        runTool({"solve", "--restarts", "1", "--threads", "1", "--quiet", homophonic});
    EXPECT_EQ(other.err.find("one-to-one"), std::string::npos) << other.err;
}

TEST_F(Tool, UnreadableKeyFileNamesTheSystemsReason) {
    // Opening works even for root, reading fails: the one such file every Linux has.
    if (!QFile::exists("/proc/self/mem")) {
        GTEST_SKIP() << "no /proc";
    }
    // "self" is the process that opens the file, so the program reads its own memory from address
    // 0, where nothing is mapped. The kernel answers with an input/output error, and the message
    // must say "read", not "open".
    const Outcome run = runTool({"decrypt", "--key", "/proc/self/mem"}, "00");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "homophon-cli: cannot read key file \"/proc/self/mem\": Input/output error\n");
}

TEST_F(Tool, HelpAndVersion) {
    // The tests start the program by its full path; the usage line names it as people call it.
    const Outcome tool = runTool({"--help"});
    EXPECT_EQ(tool.exitCode, 0);
    EXPECT_EQ(tool.out.rfind("Usage: homophon-cli [options] command [options]\n", 0), 0U)
        << tool.out;
    // Goes through the program's own list of commands, so a new one is held to the same form of
    // help without a change to this test.
    for (const homophon::cli::Command& command : homophon::cli::allCommands()) {
        const std::string name = command.name().toStdString();
        EXPECT_NE(tool.out.find("  " + name + " "), std::string::npos) << name;
        const Outcome help = runTool({command.name(), "--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.out.rfind("Usage: homophon-cli " + name + " [options]", 0), 0U) << help.out;
        // The examples of the reference page, as a script user would type them.
        EXPECT_NE(help.out.find("\nExamples:\n  $ "), std::string::npos) << help.out;
        EXPECT_NE(help.out.find("homophon-cli " + name + " "), std::string::npos) << help.out;
    }
    EXPECT_NE(runTool({"encrypt", "--help"}).out.find("--key <FILE>"), std::string::npos);
    // The reference page writes the solver's limits out; they must be the ones the code keeps.
    const std::string solveHelp = runTool({"solve", "--help"}).out;
    // The limits come from the solver's constants, so changing one there without correcting the
    // help text fails here. The surrounding characters, such as the blank after the thread limit,
    // keep a longer number from matching.
    for (const std::string& limit :
         {"1 to " + std::to_string(homophon::solver::kMostThreads) + " ",
          "up to " + std::to_string(homophon::solver::kMostRestarts) + ")",
          "(default: " + std::to_string(std::lround(homophon::solver::kDefaultTimeLimit.count())) +
              ")"}) {
        EXPECT_NE(solveHelp.find(limit), std::string::npos) << limit << "\n" << solveHelp;
    }
    // Every exit status of the table, in the tool's help and in each command's.
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"solve", "--help"},
                                         QStringList{"decrypt", "--help"}}) {
        const std::string help = runTool(arguments).out;
        EXPECT_NE(help.find("\nExit status:\n"), std::string::npos) << help;
        for (const homophon::cli::ExitStatus status : homophon::cli::kExitStatuses) {
            // An empty meaning is caught on its own, because the search below would then look for
            // little more than the number and give a misleading message.
            const std::string meaning = homophon::cli::exitStatusMeaning(status).toStdString();
            EXPECT_FALSE(meaning.empty())
                << "the reference page does not explain status " << homophon::cli::exitCode(status);
            EXPECT_NE(help.find("\n  " + std::to_string(homophon::cli::exitCode(status)) + "  " +
                                meaning + "\n"),
                      std::string::npos)
                << help;
        }
    }
    const Outcome version = runTool({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("homophon-cli ", 0), 0U);
    // The licence line below the version, as GNU tools have it.
    EXPECT_NE(version.out.find("\nLicense MIT <https://opensource.org/licenses/MIT>.\n"),
              std::string::npos)
        << version.out;
}

// A text many chunks long, with every awkward kind of character and line break.
std::string largeText(std::size_t size) {
    const std::string lines[] = {
        "Die Stra\xc3\x9f"
        "e f\xc3\xbchrt \xc3\xbc"
        "ber 25 Br\xc3\xbc"
        "cken.\n",
        "\xe2\x80\x9eGr\xc3\xbc\xc3\x9f"
        "e\xe2\x80\x9c \xe2\x80\x93 7 Tage!\r\n",
        "\xc3\x96l, Wasser und \xe2\x82\xac 13.\r",
        "\xf0\x9f\x98\x80 Nord-Ost\t\n",
    };
    std::string text;
    for (std::size_t i = 0; text.size() < size; i = (i * 7 + 3) % 4) {
        text += lines[i];
    }
    return text;
}

TEST_F(Tool, LargeInputsThroughPipesGiveTheWholeTextsResult) {
    const std::string text = largeText(6 * 1024 * 1024 + 11);
    // The whole text decoded and cleaned in one piece, in this process.
    const std::string windowText = homophon::cli::decodedWhole(text, homophon::cli::Encoding::Utf8);
    const std::string cleaned = homophon::cleanedText(windowText, {});

    const Outcome clean = runTool({"clean"}, text);
    ASSERT_EQ(clean.exitCode, 0);
    EXPECT_EQ(clean.out, cleaned + "\n");
    const std::string lfOnly = QByteArray::fromStdString(text).replace("\r\n", "\n").toStdString();
    EXPECT_EQ(runTool({"clean"}, lfOnly).out, clean.out);
    // Grouping gets the command's output but is compared with the blocks of the text cleaned here,
    // which holds because the two have just been found equal.
    EXPECT_EQ(runTool({"group"}, clean.out).out, homophon::fiveLetterBlocks(cleaned) + "\n");

    // The state is kept, unlike in keySetText, because the expected ciphertext below needs the
    // codes that drawKeySet leaves in it.
    homophon::CipherState state;
    state.Random.seed(21);
    const QString key = writeFile("key.txt", homophon::drawKeySet(state));
    const Outcome encrypt = runTool({"encrypt", "--key", key, "--seed", "5"}, text);
    ASSERT_EQ(encrypt.exitCode, 0);
    // The seed 5 has to be the same on both sides. The ciphertext must match symbol for symbol, so
    // the program's choice of codes may not depend on how the input was divided.
    EXPECT_EQ(encrypt.out, homophon::cli::segmentedCiphertext(cleaned, state.KeyCodes, 5) + "\n");

    const Outcome decrypt = runTool({"decrypt", "--key", key}, encrypt.out);
    EXPECT_EQ(decrypt.err, "");
    EXPECT_EQ(decrypt.out, clean.out);
}

// Adds the command and the JSON option to the given arguments. If the output does not parse, the
// failure is recorded and an empty object returned, so the caller's checks go on without a crash.
QJsonObject statsJson(const QStringList& arguments, const std::string& input) {
    const Outcome run = runTool(QStringList{"stats", "--json"} + arguments, input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out;
    return document.object();
}

TEST_F(Tool, StatsJsonOfTheCleanedSymbolsHasEveryMember) {
    const QJsonObject stats = statsJson({}, "Abba a.\n");  // cleans to ABBA/A.
    EXPECT_EQ(stats["kind"].toString(), "symbols");
    EXPECT_EQ(stats["length"].toInteger(), 7);
    EXPECT_EQ(stats["distinct"].toInteger(), 4);
    // A count for each symbol is expected, zeros included. Reading with -1 as the default tells an
    // absent member from a true zero.
    const QJsonObject counts = stats["counts"].toObject();
    EXPECT_EQ(counts.size(), 28);
    EXPECT_EQ(counts["A"].toInteger(-1), 3);
    EXPECT_EQ(counts["B"].toInteger(-1), 2);
    EXPECT_EQ(counts["/"].toInteger(-1), 1);
    EXPECT_EQ(counts["Z"].toInteger(-1), 0);
    // The index is the sum of n * (n - 1) over N * (N - 1). A occurs three times, B twice, and "/"
    // and "." once: (6 + 2 + 0 + 0) / (7 * 6) = 8 / 42. The normalised value multiplies this by
    // the 28 symbols.
    EXPECT_DOUBLE_EQ(stats["ic"].toDouble(), 8.0 / 42);
    EXPECT_DOUBLE_EQ(stats["ic_normalized"].toDouble(), 28 * 8.0 / 42);
    EXPECT_NEAR(stats["entropy_bits"].toDouble(), 1.8424, 1e-4);
    EXPECT_DOUBLE_EQ(stats["entropy_max_bits"].toDouble(), std::log2(28.0));
    EXPECT_FALSE(stats.contains("other_groups"));

    // The cleaning options also apply to the statistics: without the gap and the full stop, ABBAA
    // with five symbols remains, yet "/" keeps its member with a count of 0.
    const QJsonObject dropped = statsJson({"--no-blanks", "--no-periods"}, "Abba a.\n");
    EXPECT_EQ(dropped["length"].toInteger(), 5);
    EXPECT_EQ(dropped["counts"].toObject()["/"].toInteger(-1), 0);
}

TEST_F(Tool, StatsJsonOfTheCodesCountsOtherGroupsApart) {
    const QJsonObject stats = statsJson({"--codes"}, "12 12 07 AB 99\n");
    EXPECT_EQ(stats["kind"].toString(), "codes");
    // AB is no code, so it is left out of the length and counted apart. The four codes are 12
    // twice, 07 and 99, which gives an index of 2 * 1 / (4 * 3) = 2 / 12.
    EXPECT_EQ(stats["length"].toInteger(), 4);
    EXPECT_EQ(stats["other_groups"].toInteger(-1), 1);
    const QJsonObject counts = stats["counts"].toObject();
    EXPECT_EQ(counts.size(), 100);
    EXPECT_EQ(counts["12"].toInteger(-1), 2);
    // The members are named by two digits, so code 7 is found under "07".
    EXPECT_EQ(counts["07"].toInteger(-1), 1);
    EXPECT_EQ(counts["00"].toInteger(-1), 0);
    EXPECT_DOUBLE_EQ(stats["ic"].toDouble(), 2.0 / 12);
    EXPECT_DOUBLE_EQ(stats["ic_normalized"].toDouble(), 100 * 2.0 / 12);
}

TEST_F(Tool, StatsOfAnEmptyInputAreZerosAndNoNumberIsMissing) {
    for (const QStringList& options : {QStringList{}, QStringList{"--codes"}}) {
        const QJsonObject stats = statsJson(options, "");
        // With no symbols the formulas would divide zero by zero. JSON has no NaN, so the type is
        // tested before the value.
        for (const char* key : {"length", "distinct", "ic", "ic_normalized", "entropy_bits"}) {
            EXPECT_TRUE(stats[key].isDouble()) << key << " (NaN would come out as null)";
            EXPECT_EQ(stats[key].toDouble(-1), 0.0) << key;
        }
        // The greatest possible entropy depends on the number of symbols or codes alone, so an
        // empty input does not bring it to zero.
        EXPECT_GT(stats["entropy_max_bits"].toDouble(), 0.0);
    }
}

TEST_F(Tool, StatsTableShowsARowPerSymbolWithBarsAndTheSummary) {
    const Outcome run = runTool({"stats"}, "Abba a.\n");
    ASSERT_EQ(run.exitCode, 0);
    const QStringList lines = QString::fromStdString(run.out).split('\n');
    // Splitting at the final newline adds an empty last element, so 34 lines give at least 35.
    // This has to hold before the lines are picked by index.
    ASSERT_GE(lines.size(), 35);
    EXPECT_EQ(lines[0], "symbol         count     share");
    // The most frequent symbol sets the scale with a bar of 40 blocks. B has two thirds of its
    // count: 40 * 2 / 3 = 26.67, drawn as 26 full blocks and one of five eighths, since 0.67 * 8
    // is 5.3, rounded down.
    EXPECT_EQ(lines[1], "A                  3   42.86 %  " + QString(40, u'\u2588'));
    EXPECT_EQ(lines[2], "B                  2   28.57 %  " + QString(26, u'\u2588') + u'\u258b');
    EXPECT_EQ(lines[3], "C                  0    0.00 %");
    EXPECT_EQ(lines[30], "length                 7");
    EXPECT_EQ(lines[31], "distinct               4 of 28");
    EXPECT_EQ(lines[32], "index of coincidence   0.19048 (normalised 5.333)");
    EXPECT_EQ(lines[33], "entropy                1.842 bits (maximum 4.807)");

    // Windows-1252 has no block characters, so the bar is drawn with "#" in that encoding.
    const Outcome latin = runTool({"stats", "--encoding", "windows-1252"}, "Abba a.\n");
    EXPECT_NE(latin.out.find("42.86 %  " + std::string(40, '#') + "\n"), std::string::npos);
}

// A student who forgets --codes on a ciphertext is told so; the table stays that of the cleaned
// text. The long inputs cross many chunks, so the check joins groups cut by a chunk's end.
TEST_F(Tool, StatsOnNothingButCodeGroupsSuggestsCodes) {
    const QString key = writeFile("key.txt", keySetText(4));
    const std::string cipher = runTool({"encrypt", "--key", key}, largeText(1024 * 1024)).out;
    // Dividing by 3 and multiplying again rounds down to the start of a group. The extra digits
    // are then inserted between two groups and do not split one, so the run of three is the only
    // irregularity.
    const std::size_t middle = cipher.size() / 2 / 3 * 3;
    const struct {
        const char* name;
        std::string input;
        bool hint;
    } cases[] = {
        {"groups", "12 34 56 \n", true},
        {"over lines and tabs", "12\r\n34\t56\n78", true},
        {"a long ciphertext", cipher, true},
        {"a run of three digits", "12 345 67\n", false},
        {"a single digit at the end", "12 34 5", false},
        {"digits without gaps", "123456\n", false},
        {"a word among the groups", "12 Ball 34\n", false},
        {"only gaps", " \n\t\n", false},
        {"nothing", "", false},
        {"a long ciphertext with one run of three",
         cipher.substr(0, middle) + "123 " + cipher.substr(middle), false},
        {"a long ciphertext ending in a letter", cipher + "x", false},
    };
    const std::string hint =
        "homophon-cli: the input is all code groups: --codes counts the codes of a ciphertext "
        "(without it, its digits are cleaned into number words)\n";
    // Standard error is compared as a whole, so a case without the hint must be entirely silent.
    // The hint never changes the status.
    for (const auto& c : cases) {
        const Outcome run = runTool({"stats"}, c.input);
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_EQ(run.err, c.hint ? hint : "") << c.name;
        // The statistics of a text that was cleaned beforehand must be the same, as cleaning it
        // again changes nothing. This shows that the digits are still counted as number words,
        // even where the hint is given.
        EXPECT_EQ(run.out, runTool({"stats"}, runTool({"clean"}, c.input).out).out) << c.name;
    }
}

TEST_F(Tool, StatsOfAStreamAreThoseOfTheWholeText) {
    const std::string text = largeText(5 * 1024 * 1024 + 3);
    const std::string windowText = homophon::cli::decodedWhole(text, homophon::cli::Encoding::Utf8);
    // Tallies the text in one call, while the program adds up many chunks. Both must come to the
    // same counts.
    homophon::SymbolTally symbols;
    symbols.append(homophon::cleanedText(windowText, {}));
    const QJsonObject stats = statsJson({}, text);
    EXPECT_EQ(stats["length"].toInteger(), static_cast<qint64>(symbols.figures().length));
    for (std::size_t k = 0; k < homophon::kSymbolCount; ++k) {
        const QString name(QChar(homophon::kAlphabet[k]));
        EXPECT_EQ(stats["counts"].toObject()[name].toInteger(-1),
                  static_cast<qint64>(symbols.counts()[k]))
            << name.toStdString();
    }

    homophon::CipherState state;
    state.Random.seed(4);
    const QString key = writeFile("key.txt", homophon::drawKeySet(state));
    const std::string cipher = runTool({"encrypt", "--key", key, "--seed", "2"}, text).out;
    homophon::CodeTally codes;
    // The newline at the end is the command's and not part of the ciphertext, so it is removed
    // before counting.
    codes.append(cipher.substr(0, cipher.size() - 1));
    const QJsonObject codeStats = statsJson({"--codes"}, cipher);
    // Encryption writes one code per symbol, so the number of codes has to equal the number of
    // symbols counted before.
    EXPECT_EQ(codeStats["length"].toInteger(), static_cast<qint64>(symbols.figures().length));
    EXPECT_EQ(codeStats["other_groups"].toInteger(-1), 0);
    EXPECT_DOUBLE_EQ(codeStats["ic"].toDouble(), codes.figures().ic);
}

}  // namespace

namespace {

TEST_F(Tool, KeyFileBytesInMessagesAreEscaped) {
    // ESC c resets a terminal; a NUL used to end the message there.
    const QString reset = writeFile("reset.txt", "\033c" + keySetText(4).substr(2));
    // The length is given because the constructor would otherwise stop at the NUL.
    const QString nul = writeFile("nul.txt", std::string("0\0", 2) + keySetText(4).substr(2));
    const std::string entry = ": not a whole key set: entry 1 (slot 0, characters 1-2) is ";
    // The two commands treat a bad entry differently: encrypt refuses the key set, while decrypt
    // warns and uses the other cells. Status 0 below also needs code 00 to be among those cells,
    // which depends on seed 4.
    const Outcome encrypt = runTool({"encrypt", "--key", reset}, "Text");
    EXPECT_EQ(encrypt.exitCode, 1);
    EXPECT_EQ(encrypt.err, "homophon-cli: " + reset.toStdString() + entry +
                               "\"\\x1bc\", not a two-digit code\n");
    const Outcome decrypt = runTool({"decrypt", "--key", nul}, "00");
    EXPECT_EQ(decrypt.exitCode, 0);
    // Only the first line is compared, as more may follow. Adding 1 to the position takes the
    // newline in as well.
    EXPECT_EQ(decrypt.err.substr(0, decrypt.err.find('\n') + 1),
              "homophon-cli: warning: " + nul.toStdString() +
                  ": not a whole key set, its cells are used as they stand: entry 1 (slot 0, "
                  "characters 1-2) is \"0\\0\", not a two-digit code\n");
}

TEST_F(Tool, FileNamesAndArgumentsInMessagesAreEscaped) {
    // The backslash in the name comes out doubled. Otherwise a name that really contains the
    // characters \x1b could not be told from an escaped control character.
    const Outcome missing = runTool({"decrypt", "--key", dir_.filePath("a\x1b]0;b\x07\\.txt")});
    EXPECT_EQ(missing.err, "homophon-cli: cannot open key file \"" + dir_.path().toStdString() +
                               "/a\\x1b]0;b\\x07\\\\.txt\": No such file or directory\n");
    const Outcome command = runTool({"\033c\t"});
    EXPECT_EQ(command.err.substr(0, command.err.find('\n')),
              "homophon-cli: unknown command \"\\x1bc\\x09\"");
    const Outcome option = runTool({"clean", "--\033c"});
    // The wording is left open here. What counts is that the escape is shown and that no raw ESC
    // byte reaches the terminal.
    EXPECT_NE(option.err.find("\\x1bc"), std::string::npos) << option.err;
    EXPECT_EQ(option.err.find('\x1b'), std::string::npos) << option.err;
}

}  // namespace

namespace {

// Help and version are output like any other: a full disk is an error, not a silent exit 0.
class InformationOnAFullDisk : public testing::TestWithParam<QStringList> {};

TEST_P(InformationOnAFullDisk, FailsWithOneLine) {
    if (!QFile::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    // The third argument sends standard output to /dev/full, a device on which each write fails as
    // if no space were left.
    const Outcome run = runTool(GetParam(), {}, "/dev/full");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "homophon-cli: cannot write the output: No space left on device\n");
}

// Every command's result on a full disk: status 1 with the reason, never a silent success.
TEST_F(Tool, EveryCommandOnAFullDiskFailsWithTheReason) {
    if (!QFile::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    QFile excerpt(HOMOPHON_HELDOUT_PATH);
    ASSERT_TRUE(excerpt.open(QIODevice::ReadOnly));
    const std::string text = excerpt.readAll().left(700).toStdString();
    const QString key = writeFile("key.txt", keySetText(4));
    // Made with normal output, so that the later runs on the full device have a real ciphertext to
    // work on.
    const std::string cipher = runTool({"encrypt", "--key", key, "--seed", "1"}, text).out;
    const struct {
        QStringList arguments;
        std::string input;
    } runs[] = {
        {{"clean"}, text},
        {{"group"}, "ABBA/A."},
        {{"keyset"}, ""},
        {{"encrypt", "--key", key}, text},
        {{"decrypt", "--key", key}, cipher},
        {{"stats"}, text},
        {{"stats", "--codes", "--json"}, cipher},
        {{"solve", "--restarts", "1", "--threads", "1", "--seed", "1", "--quiet"}, cipher},
    };
    // Compares the table with the program's own list, so a command added without a run here fails
    // the test instead of going unnoticed.
    for (const homophon::cli::Command& command : homophon::cli::allCommands()) {
        EXPECT_TRUE(
            std::any_of(std::begin(runs), std::end(runs),
                        [&](const auto& run) { return run.arguments[0] == command.name(); }))
            << "no run on a full disk for " << command.name().toStdString();
    }
    for (const auto& run : runs) {
        const std::string name = run.arguments.join(' ').toStdString();
        const Outcome outcome = runTool(run.arguments, run.input, "/dev/full");
        EXPECT_EQ(outcome.exitCode, 1) << name << ": " << outcome.err;
        // The message is searched for and not compared as a whole, because solve also reports on
        // its search on standard error. Its status must still be 1, whatever the search found.
        EXPECT_NE(
            outcome.err.find("homophon-cli: cannot write the output: No space left on device\n"),
            std::string::npos)
            << name << ": " << outcome.err;
    }
}

// Covers the long and short forms of help, for the program and for single commands, since each
// could reach standard output by its own path.
INSTANTIATE_TEST_SUITE_P(Options, InformationOnAFullDisk,
                         testing::Values(QStringList{"--help"}, QStringList{"-h"},
                                         QStringList{"--version"}, QStringList{"clean", "--help"},
                                         QStringList{"keyset", "-h"},
                                         QStringList{"decrypt", "--help"},
                                         QStringList{"stats", "--help"},
                                         QStringList{"solve", "--help"}));

}  // namespace

// Streamed against whole-text results: the tool's filters fed pieces cut at every awkward place
// must give what the whole text gives in one piece, and so must the tool's reader and threads.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chunk_reader.h"
#include "cipher/cleaning.h"
#include "cipher/decryption.h"
#include "cipher/encryption.h"
#include "cipher/grouping.h"
#include "cipher/keyset.h"
#include "filters.h"
#include "segment_scheme.h"
#include "stream.h"
#include "stream_support.h"
#include "text/utf8.h"

namespace homophon::cli {
namespace {

// The key set that the round trips use, drawn once with a fixed seed.
struct Key {
    KeyCodeArray codes;
    std::string text;
};

const Key& fixedKey() {
    static const Key key = [] {
        CipherState state;
        state.Random.seed(99);
        const std::string text = drawKeySet(state);
        return Key{state.KeyCodes, text};
    }();
    return key;
}

// The filters that a command runs, one after another.
class Filters {
  public:
    Filters() = default;
    Filters(const Filters&) = delete;
    Filters& operator=(const Filters&) = delete;
    virtual ~Filters() = default;
    virtual std::vector<TextFilter*> parts() = 0;
};

template <class Filter>
class One : public Filters {
  public:
    template <class... Arguments>
    explicit One(Arguments&&... arguments) : filter_(std::forward<Arguments>(arguments)...) {}
    std::vector<TextFilter*> parts() override { return {&filter_}; }

  private:
    Filter filter_;
};

// What the encrypt command runs: cleaning, then encryption of the cleaned text.
class CleanThenEncrypt : public Filters {
  public:
    CleanThenEncrypt(const KeyCodeArray& codes, std::uint64_t seed) : encrypt_(codes, seed) {}
    std::vector<TextFilter*> parts() override { return {&clean_, &segments_, &encrypt_}; }

  private:
    CleanFilter clean_{CleanOptions{}};
    SegmentAligner segments_;
    EncryptFilter encrypt_;
};

// What the decrypt command runs: code groups lined up, then decrypted piece by piece.
class AlignThenDecrypt : public Filters {
  public:
    explicit AlignThenDecrypt(const KeyCellArray& cells) : decrypt_(cells) {}
    std::vector<TextFilter*> parts() override { return {&aligner_, &decrypt_}; }
    const DecryptFilter& decrypt() const { return decrypt_; }

  private:
    GroupAligner aligner_;
    DecryptFilter decrypt_;
};

using FilterFactory = std::function<std::unique_ptr<Filters>()>;

struct FilterKind {
    const char* name;
    FilterFactory make;
};

const std::vector<FilterKind>& filterKinds() {
    static const KeyCellArray cells = keyCellsFromText(fixedKey().text);
    static const std::vector<FilterKind> kinds = {
        {"clean", [] { return std::make_unique<One<CleanFilter>>(CleanOptions{}); }},
        {"cleanNoBlanks",
         [] {
             return std::make_unique<One<CleanFilter>>(CleanOptions{false, true});
         }},
        {"group", [] { return std::make_unique<One<GroupFilter>>(); }},
        {"encrypt", [] { return std::make_unique<CleanThenEncrypt>(fixedKey().codes, 7); }},
        {"decrypt", [] { return std::make_unique<AlignThenDecrypt>(cells); }},
    };
    return kinds;
}

struct Input {
    const char* name;
    Encoding encoding;
    std::string bytes;
};

// Texts whose awkward places (multi-byte characters, CR LF, final breaks, code groups) fall
// on the cut positions below.
std::vector<Input> inputs() {
    std::string ciphertext;
    RandomSource random(3);
    appendCiphertext(cleanedText("FAHRT UEBER DIE BRUECKE.", {}), fixedKey().codes, random,
                     ciphertext);
    return {
        {"Utf8Umlauts", Encoding::Utf8, "Raumfahrt 5.\r\n\xc3\x96l \xe2\x82\xac\xc3\x9f\n"},
        {"Utf8Broken", Encoding::Utf8,
         "\xef\xbb\xbf"
         "a\xe2\x82\rb\xf0\x9f\x98\x80\r"},
        {"Windows1252", Encoding::Windows1252,
         "Stra\xdf"
         "e\r\r\n\xdc"
         "bel 12\n\n"},
        {"Ciphertext", Encoding::Utf8, ciphertext + "\n"},
        {"CiphertextWithBreak", Encoding::Utf8, ciphertext.substr(0, 12) + "\r\n" + ciphertext},
        {"CiphertextInRows", Encoding::Utf8, ciphertextInRows(ciphertext, 4)},
        {"CiphertextWithCrAsSeparator", Encoding::Utf8,
         ciphertext.substr(0, 11) + "\r" + ciphertext.substr(12)},
    };
}

class StreamedAgainstWhole : public testing::TestWithParam<std::tuple<FilterKind, Input>> {};

TEST_P(StreamedAgainstWhole, EveryCutGivesTheWholeResult) {
    const auto& [kind, input] = GetParam();
    const std::string decoded = decodedWhole(input.bytes, input.encoding);
    const std::string_view text = decoded;
    const std::string whole = filteredWhole(text, kind.make()->parts());
    for (std::size_t first = 0; first <= text.size(); ++first) {
        for (std::size_t second = first; second <= text.size(); ++second) {
            ASSERT_EQ(filteredInPieces({text.substr(0, first), text.substr(first, second - first),
                                        text.substr(second)},
                                       kind.make()->parts()),
                      whole)
                << "cut after " << first << " and " << second;
        }
    }
    std::vector<std::string_view> single;
    for (std::size_t i = 0; i < text.size(); ++i) {
        single.push_back(text.substr(i, 1));
    }
    single.emplace_back();  // the text ends with an empty piece, as the reader may end it
    EXPECT_EQ(filteredInPieces(single, kind.make()->parts(), 3), whole) << "character by character";
}

INSTANTIATE_TEST_SUITE_P(Filters, StreamedAgainstWhole,
                         testing::Combine(testing::ValuesIn(filterKinds()),
                                          testing::ValuesIn(inputs())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// The whole results themselves, against the core run on the text as the window would hold it.
TEST(WholeResults, MatchTheCoreOnTheWindowsText) {
    const std::string utf8 = "Raumfahrt 5.\n\xc3\x96l\n";
    const std::string windowText = "Raumfahrt 5.\r\n\xd6l";
    const std::string decoded = decodedWhole(utf8, Encoding::Utf8);
    EXPECT_EQ(decoded, windowText);
    One<CleanFilter> clean{CleanOptions{}};
    EXPECT_EQ(filteredWhole(decoded, clean.parts()), "RAUMFAHRT/FUENF./OEL");
    One<GroupFilter> group;
    EXPECT_EQ(filteredWhole(decoded, group.parts()), fiveLetterBlocks(windowText));

    CleanThenEncrypt encrypt(fixedKey().codes, 11);
    RandomSource firstSegment = randomSourceOfSegment(11, 0);
    std::string expected;
    appendCiphertext(cleanedText(windowText, {}), fixedKey().codes, firstSegment, expected);
    const std::string ciphertext = filteredWhole(decoded, encrypt.parts());
    EXPECT_EQ(ciphertext, expected);

    AlignThenDecrypt decrypt(keyCellsFromText(fixedKey().text));
    EXPECT_EQ(filteredWhole(ciphertext, decrypt.parts()), "RAUMFAHRT/FUENF./OEL");
    EXPECT_EQ(decrypt.decrypt().groups(), 20U);
    EXPECT_EQ(decrypt.decrypt().unmatchedGroups(), 0U);
}

TEST(WholeResults, DecryptCountsUnmatchedGroups) {
    // Two separators after the first group put every later group out of step.
    AlignThenDecrypt decrypt(keyCellsFromText(fixedKey().text));
    const std::string code = fixedKey().text.substr(0, 2);
    EXPECT_EQ(filteredWhole(code + "  " + code + " " + code, decrypt.parts()), "A??");
    EXPECT_EQ(decrypt.decrypt().groups(), 3U);
    EXPECT_EQ(decrypt.decrypt().unmatchedGroups(), 2U);
}

// The tool's whole threaded path, file to file: what the filters write for `bytes`.
std::string streamedThroughThreads(const std::string& bytes,
                                   const std::vector<TextFilter*>& filters,
                                   StreamSettings settings) {
    std::FILE* input = std::tmpfile();
    std::FILE* output = std::tmpfile();
    EXPECT_NE(input, nullptr);
    EXPECT_NE(output, nullptr);
    if (input == nullptr || output == nullptr) {
        return {};
    }
    std::fwrite(bytes.data(), 1, bytes.size(), input);
    std::rewind(input);
    InputFiles files(input);
    streamText(files, output, Encoding::Utf8, filters, settings);
    std::string written(static_cast<std::size_t>(std::ftell(output)), '\0');
    std::rewind(output);
    EXPECT_EQ(std::fread(written.data(), 1, written.size(), output), written.size());
    std::fclose(input);
    std::fclose(output);
    return written;
}

// With chunks so small that every border is hit and several chunks are on their way at once.
class ThreadedChunks : public testing::TestWithParam<std::size_t> {};

TEST_P(ThreadedChunks, GiveTheWholeResult) {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "\xef\xbb\xbf\xc3\x84rger 5\r\n\xe2\x82\xac\xf0\x9f\x98\x80\r\r\n\n\xc3";
    }
    text += "\n";
    for (const FilterKind& kind : filterKinds()) {
        // What the tool writes is UTF-8 again (which only changes the grouped text).
        const std::string whole =
            filteredWhole(decodedWhole(text, Encoding::Utf8), kind.make()->parts());
        EXPECT_EQ(streamedThroughThreads(text, kind.make()->parts(), {.chunkSize = GetParam()}),
                  text::utf8Of(whole) + "\n")
            << kind.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThreadedChunks, testing::Values(1, 2, 3, 5, 64, kChunkSize));

// A German text whose cleaned form runs over two encryption segments into a third.
struct LongText {
    std::string utf8;
    std::string cleaned;
};

const LongText& longText() {
    static const LongText text = [] {
        LongText made;
        for (int line = 0; made.utf8.size() < 3 * kSymbolsPerSegment; ++line) {
            made.utf8 += "Zeile " + std::to_string(line) +
                         ": \xc3\x96l f\xc3\xbcr Stra\xc3\x9f"
                         "en \xe2\x80\x93 \xc3\xbc"
                         "ber 3 Br\xc3\xbc"
                         "cken.\r\n";
        }
        One<CleanFilter> clean{CleanOptions{}};
        made.cleaned = filteredWhole(decodedWhole(made.utf8, Encoding::Utf8), clean.parts());
        return made;
    }();
    return text;
}

struct Threading {
    std::size_t chunkSize;
    std::size_t workers;
};

class EncryptionSegments : public testing::TestWithParam<Threading> {};

// `--seed N` must give one ciphertext whatever the chunks read and the threads: every segment
// of the cleaned text encrypted with the generator of that segment, and it decrypts back.
TEST_P(EncryptionSegments, CiphertextDependsOnSeedAndTextAlone) {
    const LongText& text = longText();
    ASSERT_GT(text.cleaned.size(), 2 * kSymbolsPerSegment);
    const StreamSettings settings{.chunkSize = GetParam().chunkSize, .workers = GetParam().workers};
    CleanThenEncrypt encrypt(fixedKey().codes, 4242);
    const std::string ciphertext = streamedThroughThreads(text.utf8, encrypt.parts(), settings);
    ASSERT_EQ(ciphertext, segmentedCiphertext(text.cleaned, fixedKey().codes, 4242) + "\n");

    AlignThenDecrypt decrypt(keyCellsFromText(fixedKey().text));
    EXPECT_EQ(streamedThroughThreads(ciphertext, decrypt.parts(), settings), text.cleaned + "\n");
}

INSTANTIATE_TEST_SUITE_P(ChunksAndThreads, EncryptionSegments,
                         testing::Values(Threading{1021, 1}, Threading{1021, 4},
                                         Threading{65537, 2}, Threading{kChunkSize, 1},
                                         Threading{kChunkSize, 7}),
                         [](const auto& info) {
                             return "Chunk" + std::to_string(info.param.chunkSize) + "Workers" +
                                    std::to_string(info.param.workers);
                         });

// Segments that share a generator would repeat each other's codes on a repeated text.
TEST(EncryptionSegmentGenerators, DifferForEverySegmentAndSeed) {
    const std::string repeated(2 * kSymbolsPerSegment, 'E');
    const auto encrypted = [&](std::uint64_t seed) {
        CleanThenEncrypt encrypt(fixedKey().codes, seed);
        return filteredWhole(repeated, encrypt.parts());
    };
    const std::string ciphertext = encrypted(0);
    const std::size_t segmentSize = 3 * kSymbolsPerSegment;
    ASSERT_EQ(ciphertext.size(), 2 * segmentSize);
    EXPECT_NE(ciphertext.substr(0, segmentSize), ciphertext.substr(segmentSize));
    for (const std::uint64_t other : {std::uint64_t{1}, std::uint64_t{1} << 32}) {
        EXPECT_NE(encrypted(other).substr(0, segmentSize), ciphertext.substr(0, segmentSize))
            << "seed " << other;
    }
}

// The reader on a real stream, with chunks so small that every border is hit: the chunks join
// to the stream, only the last is empty, and each decodes on its own as the tool's threads
// take them.
class ReaderChunks : public testing::TestWithParam<std::tuple<std::size_t, Encoding>> {};

TEST_P(ReaderChunks, CutWhereEachDecodesOnItsOwn) {
    const auto [chunkSize, encoding] = GetParam();
    const std::string bytes =
        "\xef\xbb\xbf\xc3\x84rger\r\n\xe2\x82\xac 5\xf0\x9f\x98\x80\x80\x80\r\n\n\r\r\n\xc3\r"
        "\r\n\n";
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    InputFiles input(file);
    ChunkReader reader(input, encoding, chunkSize);
    std::string joined;
    std::string decoded;
    std::string chunk;
    for (bool more = true, first = true; more; first = false) {
        more = reader.read(chunk);
        EXPECT_TRUE(!more || !chunk.empty());
        joined += chunk;
        std::string text;
        decodeChunk(chunk, first, !more, encoding, text);
        decoded += text;
    }
    std::fclose(file);
    EXPECT_EQ(joined, bytes);
    EXPECT_EQ(decoded, decodedWhole(bytes, encoding));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReaderChunks,
                         testing::Combine(testing::Values(1, 2, 3, 4, 7, 64, kChunkSize),
                                          testing::Values(Encoding::Utf8, Encoding::Windows1252)));

}  // namespace
}  // namespace homophon::cli

// The cipher operations that the tool streams its input through, one piece at a time.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "block_encryption.h"
#include "cipher/cleaning.h"
#include "cipher/decryption.h"
#include "cipher/grouping.h"
#include "cipher/state.h"
#include "input_reader.h"

namespace homophon::cli {

// One cipher operation over a text fed in pieces; its results joined are the result of the
// whole text.
class TextFilter {
  public:
    virtual ~TextFilter() = default;
    virtual void append(std::string_view text, std::string& out) = 0;

    // The same for a piece that starts `position` characters into the text, on any thread,
    // for a filter that is independent() but needs to know where the piece lies.
    virtual void appendAt(std::size_t /*position*/, std::string_view text, std::string& out) {
        append(text, out);
    }

    // Whether appendAt needs the piece's true position.
    virtual bool usesPosition() const { return false; }

    // The end of the text: appends what the filter still holds back.
    virtual void finish(std::string& /*out*/) {}

    // Whether the filter would append `text` exactly as it is; then it counts as appended, and
    // the caller may pass it on without a copy.
    virtual bool takeUnchanged(std::string_view /*text*/) { return false; }

    // Whether the filter keeps nothing from one piece to the next, so that pieces may go
    // through it on several threads at once.
    virtual bool independent() const { return false; }

    // Whether everything the filter writes is ASCII, the same in every output encoding.
    virtual bool writesAscii() const { return false; }
};

class CleanFilter : public TextFilter {
  public:
    explicit CleanFilter(CleanOptions options) : options_(options) {}
    void append(std::string_view text, std::string& out) override;
    bool independent() const override { return true; }  // cleaning is byte by byte
    bool writesAscii() const override { return true; }

  private:
    CleanOptions options_;
};

class GroupFilter : public TextFilter {
  public:
    void append(std::string_view text, std::string& out) override;

  private:
    FiveLetterBlocks blocks_;
};

// Passes a text on in pieces that each start at a multiple of `unit` characters, holding back
// the characters after the last whole unit.
class UnitAligner : public TextFilter {
  public:
    explicit UnitAligner(std::size_t unit) : unit_(unit) {}
    void append(std::string_view text, std::string& out) override;

    // Whether `text` already starts and ends at units (nothing held, a multiple of the unit);
    // then it counts as appended, and the caller may pass it on as it stands.
    bool takeUnchanged(std::string_view text) override {
        return held_.empty() && text.size() % unit_ == 0;
    }
    void finish(std::string& out) override;

  private:
    std::size_t unit_;
    std::string held_;
};

// Pieces of a ciphertext that each start at a code group (positions 1, 4, 7, ... of the whole
// text).
class GroupAligner : public UnitAligner {
  public:
    GroupAligner() : UnitAligner(3) {}
};

// Pieces of a cleaned text that each start at an encryption block.
class BlockAligner : public UnitAligner {
  public:
    BlockAligner() : UnitAligner(kSymbolsPerBlock) {}
};

// Encrypts a cleaned text in pieces that each start at a block, as BlockAligner delivers them;
// so the pieces need nothing from each other. Every block draws from its own generator.
class EncryptFilter : public TextFilter {
  public:
    EncryptFilter(const KeyCodeArray& codes, std::uint64_t seed) : codes_(codes), seed_(seed) {}

    // Pieces in order, the first at the text's start.
    void append(std::string_view text, std::string& out) override;

    // Throws std::logic_error for a piece that starts inside a block.
    void appendAt(std::size_t position, std::string_view text, std::string& out) override;
    bool usesPosition() const override { return true; }
    bool independent() const override { return true; }
    bool writesAscii() const override { return true; }

  private:
    const KeyCodeArray& codes_;
    std::uint64_t seed_;
    std::size_t position_ = 0;  // where the next piece given to append starts
};

// Decrypts pieces that each start at a code group, as GroupAligner delivers them; so the
// pieces need nothing from each other.
class DecryptFilter : public TextFilter {
  public:
    explicit DecryptFilter(const KeyCellArray& cells) : lookup_(cells) {}
    void append(std::string_view text, std::string& out) override;
    bool independent() const override { return true; }
    bool writesAscii() const override { return true; }  // symbols and "?"

    std::size_t groups() const { return groups_; }
    std::size_t unmatchedGroups() const { return unmatched_; }

  private:
    CodeLookup lookup_;
    std::atomic<std::size_t> groups_ = 0;
    std::atomic<std::size_t> unmatched_ = 0;
};

// Filters one after another, as one.
class FilterChain : public TextFilter {
  public:
    explicit FilterChain(std::vector<TextFilter*> filters) : filters_(std::move(filters)) {}
    void append(std::string_view text, std::string& out) override;
    void finish(std::string& out) override;

  private:
    std::vector<TextFilter*> filters_;
    std::string between_[2];  // reused between pieces
};

// How a stream goes through the threads; the result is the same whatever they are.
struct StreamSettings {
    std::size_t chunkSize = kChunkSize;
    std::size_t workers = 0;  // threads for each independent filter; 0: as the machine has cores
};

// Streams `input` through the filters, one after another, to `output` and ends the result
// with its newline. Decoding the input and every filter run in threads of their own; a filter
// that takes pieces on several threads shares the threads of the step before it where it can.
void streamText(std::FILE* input, std::FILE* output, Encoding encoding,
                const std::vector<TextFilter*>& filters, StreamSettings settings = {});

// The same from standard input to standard output.
void streamStandardInput(Encoding encoding, const std::vector<TextFilter*>& filters);

}  // namespace homophon::cli

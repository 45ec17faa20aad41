// The cipher operations that the tool streams its input through, one piece at a time.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/decryption.h"
#include "cipher/grouping.h"
#include "cipher/random_source.h"
#include "cipher/state.h"
#include "input_reader.h"

namespace homophon::cli {

// One cipher operation over a text fed in pieces; its results joined are the result of the
// whole text.
class TextFilter {
  public:
    virtual ~TextFilter() = default;
    virtual void append(std::string_view text, std::string& out) = 0;

    // The end of the text: appends what the filter still holds back.
    virtual void finish(std::string& /*out*/) {}

    // Whether the filter would append `text` exactly as it is; then it counts as appended, and
    // the caller may pass it on without a copy.
    virtual bool takeUnchanged(std::string_view /*text*/) { return false; }

    // Whether the filter keeps nothing from one piece to the next, so that pieces may go
    // through it on several threads at once.
    virtual bool independent() const { return false; }
};

class CleanFilter : public TextFilter {
  public:
    explicit CleanFilter(CleanOptions options) : options_(options) {}
    void append(std::string_view text, std::string& out) override;
    bool independent() const override { return true; }  // cleaning is byte by byte

  private:
    CleanOptions options_;
};

class GroupFilter : public TextFilter {
  public:
    void append(std::string_view text, std::string& out) override;

  private:
    FiveLetterBlocks blocks_;
};

// Encrypts a cleaned text.
class EncryptFilter : public TextFilter {
  public:
    EncryptFilter(const KeyCodeArray& codes, RandomSource& random)
        : codes_(codes), random_(random) {}
    void append(std::string_view text, std::string& out) override;

  private:
    const KeyCodeArray& codes_;
    RandomSource& random_;
};

// Passes a ciphertext on in pieces that each start at a code group (positions 1, 4, 7, ... of
// the whole text), holding back the characters after the last whole group.
class GroupAligner : public TextFilter {
  public:
    void append(std::string_view text, std::string& out) override;

    // Whether `text` already starts and ends at code groups (nothing held, a multiple of three
    // characters); then it counts as appended, and the caller may pass it on as it stands.
    bool takeUnchanged(std::string_view text) override {
        return held_.empty() && text.size() % 3 == 0;
    }
    void finish(std::string& out) override;

  private:
    std::string held_;
};

// Decrypts pieces that each start at a code group, as GroupAligner delivers them; so the
// pieces need nothing from each other.
class DecryptFilter : public TextFilter {
  public:
    explicit DecryptFilter(const KeyCellArray& cells) : lookup_(cells) {}
    void append(std::string_view text, std::string& out) override;
    bool independent() const override { return true; }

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

// Streams `input` through the filters, one after another, to `output` and ends the result
// with its newline. Every filter, and every step of reading, runs in threads of its own.
void streamText(std::FILE* input, std::FILE* output, Encoding encoding,
                const std::vector<TextFilter*>& filters, std::size_t chunkSize = kChunkSize);

// The same from standard input to standard output.
void streamStandardInput(Encoding encoding, const std::vector<TextFilter*>& filters);

}  // namespace homophon::cli

// The cipher operations that the tool streams its input through, one piece at a time.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "cipher/cleaning.h"
#include "cipher/decryption.h"
#include "cipher/grouping.h"
#include "cipher/one_to_one.h"
#include "cipher/segment_encryption.h"
#include "cipher/state.h"
#include "pipeline.h"

namespace homophon::cli {

// What the stream driver needs to know of a filter to place it among the threads.
struct FilterTraits {
    // Keeps nothing from one piece to the next, so that pieces may go through it on several
    // threads at once.
    bool independent = false;
    // Needs the true place of its pieces in its input (ChunkPlace::start), so that it cannot
    // share the threads of the step before it, whose pieces lie elsewhere.
    bool needsPosition = false;
    // Everything it writes is ASCII, the same in every output encoding.
    bool writesAscii = false;
};

// One cipher operation over a text fed in pieces; its results joined are the result of the
// whole text.
class TextFilter {
  public:
    explicit TextFilter(FilterTraits traits) : traits_(traits) {}
    TextFilter(const TextFilter&) = delete;
    TextFilter& operator=(const TextFilter&) = delete;
    TextFilter(TextFilter&&) = delete;
    TextFilter& operator=(TextFilter&&) = delete;
    virtual ~TextFilter() = default;

    const FilterTraits& traits() const { return traits_; }

    // Appends to `out` what `piece` becomes. `place` says where the piece lies in the filter's
    // input; with `place.last` the filter appends what it still holds back. A filter that
    // passes a piece on as it is may swap it into an empty `out`.
    virtual void append(std::string& piece, ChunkPlace place, std::string& out) = 0;

  private:
    FilterTraits traits_;
};

class CleanFilter : public TextFilter {
  public:
    // Cleaning is byte by byte.
    explicit CleanFilter(CleanOptions options)
        : TextFilter({.independent = true, .writesAscii = true}), options_(options) {}
    void append(std::string& piece, ChunkPlace place, std::string& out) override;

  private:
    CleanOptions options_;
};

class GroupFilter : public TextFilter {
  public:
    GroupFilter() : TextFilter({}) {}
    void append(std::string& piece, ChunkPlace place, std::string& out) override;

  private:
    FiveLetterBlocks blocks_;
};

// Passes a text on in pieces that each start at a multiple of `unit` characters, holding back
// the characters after the last whole unit.
class UnitAligner : public TextFilter {
  public:
    explicit UnitAligner(std::size_t unit) : TextFilter({}), unit_(unit) {}
    void append(std::string& piece, ChunkPlace place, std::string& out) override;

  private:
    std::size_t unit_;
    std::string held_;
};

// Pieces of a ciphertext that each start at a code group as decryption reads them (a CR LF where
// a separator stands is that separator), holding back what follows the last decided group
// start, so that the pieces can be decrypted apart.
class GroupAligner : public TextFilter {
  public:
    GroupAligner() : TextFilter({}) {}
    void append(std::string& piece, ChunkPlace place, std::string& out) override;

  private:
    std::string held_;
};

// Pieces of a cleaned text that each start at an encryption segment.
class SegmentAligner : public UnitAligner {
  public:
    SegmentAligner() : UnitAligner(kSymbolsPerSegment) {}
};

// Encrypts a cleaned text in pieces that each start at a segment, as SegmentAligner delivers them;
// so the pieces need nothing from each other. Every segment draws from its own generator.
class EncryptFilter : public TextFilter {
  public:
    EncryptFilter(const KeyCodeArray& codes, std::uint64_t seed)
        : TextFilter({.independent = true, .needsPosition = true, .writesAscii = true}),
          codes_(codes),
          seed_(seed) {}

    // Throws std::logic_error for a piece that starts inside a segment.
    void append(std::string& piece, ChunkPlace place, std::string& out) override;

  private:
    const KeyCodeArray& codes_;
    std::uint64_t seed_;
};

// Encrypts symbols with the one code of each under the key set; nothing drawn, byte by byte.
class OneToOneFilter : public TextFilter {
  public:
    explicit OneToOneFilter(const KeyCodeArray& codes)
        : TextFilter({.independent = true, .writesAscii = true}), codes_(codes) {}
    void append(std::string& piece, ChunkPlace place, std::string& out) override;

  private:
    const KeyCodeArray& codes_;
};

// Decrypts pieces that each start at a code group, as GroupAligner delivers them; so the pieces
// need nothing from each other and may be decrypted on several threads.
class DecryptFilter : public TextFilter {
  public:
    // Symbols and "?".
    explicit DecryptFilter(const KeyCellArray& cells)
        : TextFilter({.independent = true, .writesAscii = true}), lookup_(cells) {}
    void append(std::string& piece, ChunkPlace place, std::string& out) override;

    std::size_t groups() const { return groups_; }
    std::size_t unmatchedGroups() const { return unmatched_; }

  private:
    CodeLookup lookup_;
    std::atomic<std::size_t> groups_ = 0;
    std::atomic<std::size_t> unmatched_ = 0;
};

}  // namespace homophon::cli

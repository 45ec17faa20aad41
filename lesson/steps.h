// The steps of an encryption or a decryption, one symbol or one code group at a time, as
// "Schritt für Schritt" shows them in the window and on the page: what each step reads, the key
// cell it goes through and what it appends to the output, and the sentences that say so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/decryption.h"
#include "cipher/random_source.h"
#include "cipher/state.h"

namespace homophon::lesson {

// What "Encrypt" draws its codes with: the key codes of the last key drawing and the random
// source, both copies, so that a view that draws the same codes moves neither of the road's.
// With a segment seed the draws are those of `homophon-cli encrypt --seed` (segment_encryption.h):
// each segment of the text from a generator of its own, and `random` is not used.
struct EncryptionDraws {
    KeyCodeArray codes{};
    RandomSource random;
    std::optional<std::uint64_t> segmentSeed{};
};

// What one step went through.
struct Step {
    std::size_t index = 0;            // 0 for the first step
    std::string_view read;            // the symbol or the code group it read
    std::optional<std::size_t> row;   // the key grid's row of its symbol (none: an unmatched group)
    std::optional<std::size_t> slot;  // the slot whose cell it used (none: an unmatched group)
    std::string_view written;         // what it appended to the output
};

// The steps over one text. Every step is worked out once, when it is first reached, and kept:
// going back and forth again shows the same steps, and the encryption's draws are those that
// encrypting the whole text at once makes from the same random source.
class Steps {
  public:
    // The encryption of the symbols of `plaintext` (other bytes are passed over, as encryption
    // does) under `codes`, drawing from `random`.
    static Steps encryption(std::string_view plaintext, const KeyCodeArray& codes,
                            RandomSource random);
    static Steps encryption(std::string_view plaintext, const EncryptionDraws& draws);
    // The decryption of the code groups of `ciphertext` under the cells of `keySetText`, read by
    // position as decryption reads them.
    static Steps decryption(std::string_view ciphertext, std::string_view keySetText);

    bool encrypting() const { return direction_ == Direction::Encryption; }

    // How many steps the whole text takes, and how many are done.
    std::size_t count() const { return count_; }
    std::size_t done() const { return done_; }

    // One step forward or back; false where there is none.
    bool forward();
    bool back();
    // Every step done, or none.
    void toEnd();
    void toStart() { done_ = 0; }

    // Step `index` (below done(), or below count() once it was reached before).
    Step step(std::size_t index) const;
    // What all steps read (their units joined), and what the steps done so far wrote.
    std::string_view input() const { return input_; }
    std::string_view output() const {
        return std::string_view(output_).substr(0, outputUnit_ * done_);
    }
    // Characters per step in input() and in output().
    std::size_t inputUnit() const { return inputUnit_; }
    std::size_t outputUnit() const { return outputUnit_; }

  private:
    enum class Direction { Encryption, Decryption };

    Steps(Direction direction, std::string input, std::size_t inputUnit, std::size_t outputUnit);
    // Works out the steps up to `count` that were never reached.
    void reach(std::size_t count);
    void reachEncryption(std::size_t count);
    void reachDecryption(std::size_t count);

    Direction direction_;
    // The symbols (encryption) or the code groups, each with the blank after it (decryption).
    std::string input_;
    std::size_t inputUnit_;
    std::size_t outputUnit_;
    std::size_t count_ = 0;
    std::size_t done_ = 0;
    // The slot of every step reached so far (kNoSlot: an unmatched group), and its output.
    std::vector<std::uint8_t> slots_;
    std::string output_;
    KeyCodeArray codes_{};
    RandomSource random_;
    std::optional<std::uint64_t> segmentSeed_;
    std::optional<CodeLookup> lookup_;
};

// The window shows steps' units in rows, 60 symbols or 15 code groups to a row, one line break
// between rows: how many units a row holds, where unit `index` starts in such rows, and the rows'
// text of `units` (whole units of `unit` characters) when the first of them is unit `first`.
std::size_t unitsPerRow(std::size_t unit);
std::size_t positionInRows(std::size_t index, std::size_t unit);
std::string inRows(std::string_view units, std::size_t unit, std::size_t first);

// The views hold one page of steps at a time, so that showing a step of a long text costs what it
// costs in a short one. A page is whole rows of either kind of unit, so that a unit's place in its
// page's rows is positionInRows of its index less the page's first.
inline constexpr std::size_t kStepsPerPage = 12000;
static_assert(kStepsPerPage % 60 == 0 && kStepsPerPage % 15 == 0);
// The first step of the page that the views show when `done` steps are done: the page of the last
// step done, the first page before any.
std::size_t pageStart(std::size_t done);

}  // namespace homophon::lesson

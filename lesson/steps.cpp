/*
 * Replays an encryption or a decryption step by step over input cut into units of fixed width. A
 * factory filters the text into input_ and stores the key; forward() and toEnd() then call
 * reach(), which appends missing results to slots_ and output_ strictly in order. done_ is a mere
 * position within these results, so going back discards nothing and no code is drawn twice. The
 * free functions at the end place units in rows and steps in pages.
 */
#include "steps.h"

#include <algorithm>

#include "cipher/alphabet.h"
#include "cipher/code_groups.h"
#include "cipher/encryption.h"
#include "cipher/segment_encryption.h"

namespace homophon::lesson {

namespace {

// A code group as encryption writes it, two digits and a blank.
constexpr std::size_t kGroupWidth = 3;

std::string symbolsOf(std::string_view plaintext) {
    std::string symbols;
    symbols.reserve(plaintext.size());
    std::copy_if(plaintext.begin(), plaintext.end(), std::back_inserter(symbols), isSymbol);
    return symbols;
}

// The groups that decryption reads (the closing line break none), each followed by one blank.
std::string groupsOf(std::string_view ciphertext) {
    std::string groups;
    groups.reserve(ciphertext.size() + 1);
    GroupReader reader;
    // The blank added to each pair gives every unit three characters, so that unit i starts at i *
    // kGroupWidth.
    reader.append(withoutClosingLineBreak(ciphertext), [&groups](char first, char second) {
        groups += first;
        groups += second;
        groups += ' ';
    });
    return groups;
}

}  // namespace

// count_ must read the member input_, since the parameter has been moved from by then; this relies
// on input_ being declared before count_.
Steps::Steps(Direction direction, std::string input, std::size_t inputUnit, std::size_t outputUnit)
    : direction_(direction),
      input_(std::move(input)),
      inputUnit_(inputUnit),
      outputUnit_(outputUnit),
      count_(input_.size() / inputUnit) {}

Steps Steps::encryption(std::string_view plaintext, const KeyCodeArray& codes,
                        RandomSource random) {
    Steps steps(Direction::Encryption, symbolsOf(plaintext), 1, kGroupWidth);
    steps.codes_ = codes;
    steps.random_ = random;
    return steps;
}

Steps Steps::encryption(std::string_view plaintext, const EncryptionDraws& draws) {
    Steps steps = encryption(plaintext, draws.codes, draws.random);
    // With a seed set, reachEncryption() replaces random_ at the first symbol already, so
    // draws.random has no effect.
    steps.segmentSeed_ = draws.segmentSeed;
    return steps;
}

Steps Steps::decryption(std::string_view ciphertext, std::string_view keySetText) {
    Steps steps(Direction::Decryption, groupsOf(ciphertext), kGroupWidth, 1);
    steps.lookup_.emplace(keyCellsFromText(keySetText));
    return steps;
}

bool Steps::forward() {
    if (done_ == count_) {
        return false;
    }
    // Works the step out before it counts as done; after a back() it is there already and nothing
    // is drawn.
    reach(done_ + 1);
    ++done_;
    return true;
}

bool Steps::back() {
    if (done_ == 0) {
        return false;
    }
    --done_;
    return true;
}

void Steps::toEnd() {
    reach(count_);
    done_ = count_;
}

// The views in the result point into input_ and output_, so they must not be used after this
// object is gone or output_ has grown.
Step Steps::step(std::size_t index) const {
    Step step;
    step.index = index;
    // At most two characters, which drops the blank of a code group: "07 " is read as "07".
    step.read =
        std::string_view(input_).substr(index * inputUnit_, std::min<std::size_t>(inputUnit_, 2));
    // at() throws for a step that was never reached.
    const std::uint8_t slot = slots_.at(index);
    if (slot != kNoSlot) {
        step.slot = slot;
        step.row = symbolIndex(symbolOfSlot(slot));
    }
    step.written = std::string_view(output_).substr(index * outputUnit_, outputUnit_);
    return step;
}

void Steps::reach(std::size_t count) {
    // slots_ holds one entry per step worked out, so its size tells where to go on.
    if (count <= slots_.size()) {
        return;
    }
    slots_.reserve(count);
    output_.reserve(count * outputUnit_);
    if (direction_ == Direction::Encryption) {
        reachEncryption(count);
    } else {
        reachDecryption(count);
    }
}

void Steps::reachEncryption(std::size_t count) {
    for (std::size_t i = slots_.size(); i < count; ++i) {
        // A new segment starts with its own generator. As steps are worked out in order from the
        // first, no segment start is skipped, and between two starts random_ carries on from the
        // previous draw.
        if (segmentSeed_ && i % kSymbolsPerSegment == 0) {
            random_ = randomSourceOfSegment(*segmentSeed_, i / kSymbolsPerSegment);
        }
        const unsigned slot = drawSlot(input_[i], random_);
        const auto digits = codeDigits(codes_[slot]);
        slots_.push_back(static_cast<std::uint8_t>(slot));
        output_ += digits[0];
        output_ += digits[1];
        output_ += ' ';
    }
}

void Steps::reachDecryption(std::size_t count) {
    for (std::size_t i = slots_.size(); i < count; ++i) {
        const char* group = input_.data() + i * kGroupWidth;
        const DecodedGroup decoded = lookup_->decode(group[0], group[1]);
        slots_.push_back(static_cast<std::uint8_t>(decoded.slot));
        output_ += decoded.shown;
    }
}

std::size_t unitsPerRow(std::size_t unit) {
    return unit == 1 ? 60 : 15;
}

std::size_t positionInRows(std::size_t index, std::size_t unit) {
    const std::size_t row = unitsPerRow(unit);
    // Each full row before takes its units and one line break. Code group 16 lies in the second
    // row: 1 * (15 * 3 + 1) + 1 * 3 = 49.
    return index / row * (row * unit + 1) + index % row * unit;
}

std::string inRows(std::string_view units, std::size_t unit, std::size_t first) {
    const std::size_t row = unitsPerRow(unit);
    std::string text;
    text.reserve(units.size() + units.size() / (row * unit) + 1);
    for (std::size_t at = 0; at < units.size(); at += unit) {
        const std::size_t index = first + at / unit;
        // The break goes before a row's first unit, not after its last. A piece whose `first` is
        // 15 code groups thus begins with the break and can be appended to the row before it.
        if (index % row == 0 && index > 0) {
            text += '\n';
        }
        text.append(units.substr(at, unit));
    }
    return text;
}

std::size_t pageStart(std::size_t done) {
    // done - 1 keeps a full page in view until the next step: 12000 done gives 0, 12001 gives
    // 12000. Zero is handled apart because the subtraction would wrap.
    return done == 0 ? 0 : (done - 1) / kStepsPerPage * kStepsPerPage;
}

}  // namespace homophon::lesson

// Reading the code groups of a ciphertext: by position, as decryption does, and as the runs
// between blanks, as the statistics and the solver do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace homophon {

// How many places of the positional read a line break (CR LF) takes that stands at `place` (0
// at a group's first character): where a separator stands (place 2 of 3) the break is read as
// that one separator, so that a ciphertext laid out in rows decrypts as it does on one line;
// elsewhere its two characters are read as they stand.
constexpr std::size_t placesOfLineBreak(std::size_t place) {
    return place % 3 == 2 ? 1 : 2;
}

// A ciphertext's text as its groups are read from it: without the one line break (CR LF, lone CR
// or lone LF) that ends it, which ends the text and is no group. The tool's reading drops it
// too (one final line break ends the input), so a ciphertext of the tool, ending in a blank and a
// line break, gives every edition the same groups.
constexpr std::string_view withoutClosingLineBreak(std::string_view ciphertext) {
    if (ciphertext.ends_with("\r\n")) {
        ciphertext.remove_suffix(2);
    } else if (ciphertext.ends_with('\n') || ciphertext.ends_with('\r')) {
        ciphertext.remove_suffix(1);
    }
    return ciphertext;
}

// Reads the two characters at positions 1, 4, 7, ... of a ciphertext (one separator character of
// any kind after each group, or a CR LF where that separator stands: placesOfLineBreak) and hands
// each group on. A line break elsewhere is read by position like any other characters: inside a
// group it makes that group and shifts the later ones. It keeps its place across calls, so a
// ciphertext fed in pieces gives the same groups as the whole text. A last single character is no
// group.
class GroupReader {
  public:
    // Calls onGroup(first, second) for every group that the piece completes.
    template <class OnGroup>
    void append(std::string_view text, OnGroup&& onGroup) {
        const std::size_t n = text.size();
        std::size_t i = finishPlace(text, onGroup);
        // At the top of the loop text[i] is a group's first character.
        while (i + 2 < n) {
            onGroup(text[i], text[i + 1]);
            i += 3;
            if (text[i - 1] == '\r') {
                if (i == n) {
                    place_ = Place::AfterCr;
                    return;
                }
                i += text[i] == '\n' ? 1 : 0;
            }
        }
        // One or two characters left: a group that the next piece ends, or ends with its
        // separator.
        if (i + 2 == n) {
            onGroup(text[i], text[i + 1]);
            place_ = Place::Separator;
        } else if (i + 1 == n) {
            first_ = text[i];
            place_ = Place::Second;
        }
    }

  private:
    enum class Place { First, Second, Separator, AfterCr };

    // Reads what the previous piece left open (a group's second character, its separator, the LF
    // of a CR LF at the separator's place) and returns where the next group starts.
    template <class OnGroup>
    std::size_t finishPlace(std::string_view text, OnGroup& onGroup) {
        std::size_t i = 0;
        for (; i < text.size() && place_ != Place::First; ++i) {
            switch (place_) {
                case Place::Second:
                    onGroup(first_, text[i]);
                    place_ = Place::Separator;
                    break;
                case Place::Separator:
                    place_ = text[i] == '\r' ? Place::AfterCr : Place::First;
                    break;
                case Place::AfterCr:
                    place_ = Place::First;
                    if (text[i] != '\n') {
                        return i;  // a group starts right after the CR
                    }
                    break;
                case Place::First:
                    break;
            }
        }
        return i;
    }

    Place place_ = Place::First;
    char first_ = 0;  // first character of a group cut off by the end of a piece
};

// Where the last group starts that `text` (read from a group's first character) decides: the
// largest place at which GroupReader starts a group, such that what follows cannot change how
// the characters before it are read. A CR where a separator stands, at the very end, leaves it
// open whether an LF follows, so the group before it is not decided yet. Finds the CRs with
// memchr and counts the places between them, so that it costs little beside the reading itself.
inline std::size_t lastDecidedGroupStart(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t start = 0;  // a group's first character
    std::size_t from = 0;   // where the search for the next CR goes on
    for (;;) {
        const void* found = from < n ? std::memchr(text.data() + from, '\r', n - from) : nullptr;
        if (found == nullptr) {
            return start + (n - start) / 3 * 3;
        }
        const auto cr = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        if ((cr - start) % 3 != 2) {
            from = cr + 1;  // inside a group: read by position like any other character
            continue;
        }
        if (cr + 1 == n) {
            return cr - 2;  // an LF may follow in the next piece
        }
        start = cr + (text[cr + 1] == '\n' ? 2 : 1);
        from = start;
    }
}

// The characters between code groups: blank, tab and the line breaks.
inline constexpr std::string_view kGroupGaps = " \t\r\n";

// Whether `c` is one of kGroupGaps, told without a search.
constexpr bool isGroupGap(char c) {
    constexpr std::uint64_t kGaps = [] {
        std::uint64_t bits = 0;
        for (const char gap : kGroupGaps) {
            bits |= std::uint64_t{1} << static_cast<unsigned char>(gap);
        }
        return bits;
    }();
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' && (kGaps >> byte & 1) != 0;
}

// The code 0..99 that a group of two characters stands for, kNotACode unless both are digits.
inline constexpr std::size_t kNotACode = 100;
constexpr std::size_t codeOfGroup(char first, char second) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!isDigit(first) || !isDigit(second)) {
        return kNotACode;
    }
    return static_cast<std::size_t>(first - '0') * 10 + static_cast<std::size_t>(second - '0');
}

// Reads the code groups of a ciphertext as the runs of characters between gaps (isGroupGap): a
// run of two characters is a group of two, a code where both are digits; a run of any other
// length is one group too, never a code, whatever digits it holds ("123456" is one group, not
// three codes). It keeps an open run across calls, so a ciphertext fed in pieces gives the
// same groups as the whole text.
class CodeGroupReader {
  public:
    // How much of a longer group is kept to show the user.
    static constexpr std::size_t kShownLength = 20;

    // Calls onTwo(first, second) for every run of two characters that the piece ends and
    // onOther(shown) for every other run it ends, `shown` being its first kShownLength
    // characters. A run still open at the piece's end waits for the next piece or finish().
    template <class OnTwo, class OnOther>
    void append(std::string_view text, OnTwo&& onTwo, OnOther&& onOther) {
        const std::size_t n = text.size();
        std::size_t i = 0;
        if (openLength_ > 0) {
            for (; i < n && !isGroupGap(text[i]); ++i) {
                keep(text[i]);
            }
            if (i == n) {
                return;
            }
            finish(onTwo, onOther);
        }
        // At the top of the loop text[i] starts a run or is a gap.
        while (i < n) {
            while (i + 2 < n && isTwoAndBlank(text[i], text[i + 1], text[i + 2])) {
                onTwo(text[i], text[i + 1]);
                i += 3;
            }
            if (i == n) {
                return;
            }
            if (isGroupGap(text[i])) {
                ++i;
                continue;
            }
            const std::size_t start = i;
            while (i < n && !isGroupGap(text[i])) {
                ++i;
            }
            const std::string_view run = text.substr(start, i - start);
            if (i == n) {
                for (const char c : run.substr(0, kShownLength)) {
                    keep(c);
                }
                openLength_ = run.size();
                return;
            }
            if (run.size() == 2) {
                onTwo(run[0], run[1]);
            } else {
                onOther(run.substr(0, kShownLength));
            }
        }
    }

    // Hands on the run still open, as if the text ended here, and keeps it open.
    template <class OnTwo, class OnOther>
    void peekOpen(OnTwo&& onTwo, OnOther&& onOther) const {
        if (openLength_ == 2) {
            onTwo(shown_[0], shown_[1]);
        } else if (openLength_ > 0) {
            onOther(std::string_view(shown_));
        }
    }

    // Ends the text: hands on the run still open.
    template <class OnTwo, class OnOther>
    void finish(OnTwo&& onTwo, OnOther&& onOther) {
        peekOpen(onTwo, onOther);
        openLength_ = 0;
        shown_.clear();
    }

    bool hasOpenRun() const { return openLength_ > 0; }

  private:
    // What encryption writes, two characters and a blank, told without a branch per character
    // (this loop bounds the speed of `stats --codes`); the rest take the general way.
    static bool isTwoAndBlank(char first, char second, char gap) {
        const auto byte = [](char c) { return static_cast<unsigned char>(c); };
        return static_cast<bool>(static_cast<int>(byte(gap) == ' ') &
                                 static_cast<int>(byte(first) > ' ') &
                                 static_cast<int>(byte(second) > ' '));
    }

    void keep(char c) {
        if (shown_.size() < kShownLength) {
            shown_.push_back(c);
        }
        ++openLength_;
    }

    std::size_t openLength_ = 0;  // characters of the run that the last piece left open
    std::string shown_;           // its first kShownLength characters
};

}  // namespace homophon

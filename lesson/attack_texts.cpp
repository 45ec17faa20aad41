/*
 * Builds the sentences about the cleaning and the uncertain codes from the decisions made in the
 * attack model. Wording comes from the text table by key, and the functions here only pick keys
 * and fill in the arguments. Small helpers phrase one half of the cleaning, and the public
 * functions combine both halves into a message.
 */
#include "attack_texts.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers.h"
#include "texts.h"

namespace homophon::lesson {

namespace {

// A likelihood never reaches certainty; 99.96 % would round to it.
std::string sureness(double probability) {
    // The cap lies at the last value that one decimal can show below 100: 0.9996 becomes 0.999 and
    // prints as 99.9 percent.
    return formatPercent(std::min(probability, 0.999), 1);
}

struct HalfNames {
    std::string_view symbols;  // "Punkte", as after "ohne"
    std::string_view dative;   // "Punkten", as after "mit" and "bei den"
    std::string_view option;   // the main window's caption
};

// These are keys, not wording, so they must go through text() before they reach a sentence.
constexpr HalfNames kBlanks{"attack.cleaning.blanks", "attack.cleaning.blanksDative",
                            "attack.cleaning.blanksOption"};
constexpr HalfNames kPeriods{"attack.cleaning.periods", "attack.cleaning.periodsDative",
                             "attack.cleaning.periodsOption"};

std::string withOrWithout(bool kept, const HalfNames& names) {
    return kept ? format("attack.cleaning.with", {text(names.dative)})
                : format("attack.cleaning.without", {text(names.symbols)});
}

// What the ciphertext says about one half: its call and how sure, or that it says nothing.
std::string detectedText(const CleaningHalf& half, const HalfNames& names) {
    if (!half.told()) {
        return format("attack.cleaning.untold", {text(names.symbols)});
    }
    return format("attack.cleaning.detected",
                  {withOrWithout(half.detected, names), sureness(half.sureness)});
}

// Puts the joining word only between parts, so a single part comes back unchanged and an empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        out += (out.empty() ? "" : std::string(text("attack.cleaning.and"))) + part;
    }
    return out;
}

}  // namespace

// Reports only halves whose call contradicts the option. With the option on, a call of off at
// sureness 0.9 and detect on, the half is listed as following the window, and the reason names the
// 0.99 it fell short of.
std::string mismatchText(const CleaningChoice& choice, bool detect) {
    std::vector<std::string> calls;
    std::vector<std::string> follows;
    bool unsure = false;
    for (const auto& [half, names] :
         {std::pair{choice.blanks, kBlanks}, std::pair{choice.periods, kPeriods}}) {
        if (!half.differs()) {
            continue;
        }
        calls.push_back(detectedText(half, names));
        follows.push_back(
            format("attack.cleaning.follows",
                   {text(names.dative), text(half.followsText ? "attack.cleaning.followsText"
                                                              : "attack.cleaning.followsWindow")}));
        unsure = unsure || !half.followsText;
    }
    // An empty string tells the caller that there is no mismatch to show.
    if (calls.empty()) {
        return {};
    }
    // A reason is needed only if some listed call was not followed. With detection off no call is
    // ever followed, so that reason then applies to each listed half.
    const std::string reason = !unsure ? std::string()
                               : detect
                                   ? format("attack.cleaning.tooUnsure", {sureness(kSureDetection)})
                                   : std::string(text("attack.cleaning.detectionOff"));
    return format("attack.cleaning.mismatch", {joined(calls), joined(follows), reason});
}

std::string cleaningText(const CleaningChoice& choice) {
    const auto yesNo = [](bool kept) {
        return text(kept ? "attack.cleaning.yes" : "attack.cleaning.no");
    };
    // The options come first, then what the text says, and last what the search really expects,
    // which differs from the option where a sure call was followed.
    const CleanOptions used = choice.used();
    return format("attack.cleaning",
                  {text(kBlanks.option), yesNo(choice.blanks.option), text(kPeriods.option),
                   yesNo(choice.periods.option), detectedText(choice.blanks, kBlanks),
                   detectedText(choice.periods, kPeriods), withOrWithout(used.keepBlanks, kBlanks),
                   withOrWithout(used.keepPeriods, kPeriods)});
}

std::string confidenceNoteText(std::size_t uncertainCodes, std::size_t codes) {
    if (uncertainCodes == 0) {
        return format("attack.confidence.none", {std::to_string(codes)});
    }
    return format("attack.confidence.some",
                  {std::to_string(uncertainCodes), std::to_string(codes)});
}

}  // namespace homophon::lesson

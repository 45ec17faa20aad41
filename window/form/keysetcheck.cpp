/*
 * Checks a key-set text by position and words what is wrong with it. One pass over the slots
 * counts how often each code turns up and notes the slots without one; a second pass over the
 * codes turns the counts into missing and repeated ones. The faults are independent, so a single
 * text can yield several, with the length first.
 */
#include "window/form/keysetcheck.h"

#include <array>
#include <cstddef>

#include "cipher/alphabet.h"
#include "window/toolkit/phrases.h"

namespace homophon::window {
namespace {

constexpr std::size_t kKeySetLength = 3 * kSlotCount;

// Lists `items` with commas, the first few only: a text that is no key set at all would list
// every entry.
QString listed(const QStringList& items) {
    // With 13 items the phrase gets the first 10, joined, and the number 3; with exactly 10 they
    // are joined without it.
    constexpr qsizetype kShown = 10;
    if (items.size() <= kShown) {
        return items.join(QStringLiteral(", "));
    }
    return toolkit::phrase("form.keySet.andMore", {items.first(kShown).join(QStringLiteral(", ")),
                                                   QString::number(items.size() - kShown)});
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text without the one line break that a file saved by another program may end with.
std::string_view withoutFinalLineBreak(std::string_view text) {
    if (text.ends_with("\r\n")) {
        text.remove_suffix(2);
    }
    return text;
}

}  // namespace

QStringList keySetFaults(std::string_view text) {
    text = withoutFinalLineBreak(text);
    QStringList faults;
    if (text.size() != kKeySetLength) {
        faults << toolkit::phrase("form.keySet.length",
                                  {QString::number(text.size()), QString::number(kKeySetLength)});
    }
    std::array<int, kSlotCount> timesOfCode{};
    QStringList notCodes;
    // The bound needs both digits of a slot inside the text: at 299 characters slot 99 still reads
    // positions 297 and 298. Slots past the end are not listed as notCodes; their codes show up as
    // missing unless they stand elsewhere.
    for (std::size_t slot = 0; slot < kSlotCount && 3 * slot + 1 < text.size(); ++slot) {
        const char high = text[3 * slot];
        const char low = text[3 * slot + 1];
        if (isDigit(high) && isDigit(low)) {
            // '4' and '7' give 47. The digit test keeps the result within 0 to 99, so it is a
            // valid index into timesOfCode.
            const int code = (high - '0') * 10 + (low - '0');
            ++timesOfCode[static_cast<std::size_t>(code)];
        } else {
            // Slots are counted from 1 for the user: a bad entry at position 0 is reported as 1.
            notCodes << QString::number(slot + 1);
        }
    }
    QStringList missing;
    QStringList twice;
    for (unsigned code = 0; code < kSlotCount; ++code) {
        const QString name = QString::fromStdString(TwoDigitCode(code));
        if (timesOfCode[code] == 0) {
            missing << name;
        } else if (timesOfCode[code] > 1) {
            twice << name;
        }
    }
    if (!notCodes.isEmpty()) {
        faults << toolkit::phrase("form.keySet.notCodes", {listed(notCodes)});
    }
    if (!missing.isEmpty()) {
        faults << toolkit::phrase("form.keySet.missing", {listed(missing)});
    }
    if (!twice.isEmpty()) {
        faults << toolkit::phrase("form.keySet.twice", {listed(twice)});
    }
    return faults;
}

}  // namespace homophon::window

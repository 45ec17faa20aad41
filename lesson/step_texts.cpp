/*
 * Turns the state of a Steps into the sentences, captions and button states of the step view. The
 * functions keep no state of their own: they read done(), count() and the last step from the Steps
 * they get, and a null pointer counts as a text without steps. encryptionSteps() comes first in
 * the path, since it decides which draws the view replays and reports the source that
 * stepsSourceText() then names.
 */
#include "step_texts.h"

#include <algorithm>
#include <string>

#include "cipher/alphabet.h"
#include "numbers.h"
#include "text/utf8.h"
#include "texts.h"

namespace homophon::lesson {

namespace {

std::string symbolName(char symbol) {
    if (symbol == kWordGap) {
        return std::string(text("steps.symbol.gap"));
    }
    if (symbol == kFullStop) {
        return std::string(text("steps.symbol.stop"));
    }
    std::string letter(1, symbol);
    return letter;
}

}  // namespace

std::string visibleUnits(std::string_view bytes) {
    std::string shown(bytes);
    // The cast matters where char is signed: an umlaut's byte would be negative there, count as
    // below the blank and be replaced. One byte replaces one byte, so positions do not shift.
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; },
        '\xB7');
    return shown;
}

namespace {

// Without its trailing blank: a written code group "07 " is said as "07".
std::string_view trimmed(std::string_view written) {
    while (!written.empty() && written.back() == ' ') {
        written.remove_suffix(1);
    }
    return written;
}

// The range is added only when the text has more than one page. With 13200 steps and 12001 done,
// `first` is 12000 and `end` is 13200, shown as 12001 to 13200.
std::string caption(std::string_view titleId, const Steps* steps) {
    const std::string title(text(titleId));
    const std::size_t count = steps ? steps->count() : 0;
    if (count <= kStepsPerPage) {
        return title + ':';
    }
    const std::size_t first = pageStart(steps->done());
    const std::size_t end = std::min(count, first + kStepsPerPage);
    return format("steps.page",
                  {title, formatCount(first + 1), formatCount(end), formatCount(count)}) +
           ':';
}

}  // namespace

EncryptionStepsChoice encryptionSteps(std::string_view plaintext, std::string_view shownCiphertext,
                                      const std::optional<EncryptionDraws>& last,
                                      const EncryptionDraws& next) {
    // An empty output area proves nothing: with an empty plaintext the replay would be empty too
    // and pass as the last encryption.
    if (last && !shownCiphertext.empty()) {
        Steps replay = Steps::encryption(plaintext, *last);
        // output() covers only the steps done, so the replay must run to its end before it can be
        // compared. toStart() then resets the position but keeps the steps worked out.
        replay.toEnd();
        if (replay.output() == shownCiphertext) {
            replay.toStart();
            return {std::move(replay), StepSource::LastEncryption, last->codes};
        }
    }
    return {Steps::encryption(plaintext, next), StepSource::NextEncryption, next.codes};
}

StepControls stepControls(const Steps* steps, bool playing) {
    const std::size_t done = steps ? steps->done() : 0;
    // Without steps the view counts as at its end, which turns off forward, play and end.
    const bool atEnd = steps == nullptr || done == steps->count();
    return {.forward = !atEnd,
            .back = done > 0,
            .play = !atEnd && !playing,
            .pause = playing,
            .end = !atEnd,
            .start = done > 0};
}

std::string stepsExplanation(bool encrypting) {
    return std::string(text(encrypting ? "steps.explain.encryption" : "steps.explain.decryption"));
}

std::string stepsSourceText(StepSource source, std::size_t count) {
    // Indexed by the value of StepSource, so the order here must follow the enum's.
    static constexpr std::string_view kIds[] = {"steps.source.nokey", "steps.source.last",
                                                "steps.source.next", "steps.source.decryption"};
    return format(kIds[static_cast<std::size_t>(source)], {formatCount(count)});
}

std::string stepsInputCaption(bool encrypting, const Steps* steps) {
    return caption(encrypting ? "steps.input.encryption" : "steps.input.decryption", steps);
}

std::string stepsOutputCaption(bool encrypting, const Steps* steps) {
    return caption(encrypting ? "steps.output.encryption" : "steps.output.decryption", steps);
}

std::string stepSentence(const Steps* steps) {
    const std::size_t done = steps ? steps->done() : 0;
    if (done == 0) {
        return std::string(text(steps && steps->count() > 0 ? "steps.none" : "steps.empty"));
    }
    // The last step done has index done - 1; the check above keeps this from wrapping at 0.
    const Step step = steps->step(done - 1);
    const std::string where = formatCount(done);
    const std::string of = formatCount(steps->count());
    const std::string read = text::utf8Of(visibleUnits(step.read));
    // An unmatched group has neither slot nor row, so this must come before *step.row is read
    // below.
    if (!step.slot) {
        return format("steps.step.unmatched", {where, of, read});
    }
    if (steps->encrypting()) {
        const SlotRun run = HomophoneTable[*step.row];
        // The cell is counted from 1 within the symbol's own run: slot 12 in a run that starts at
        // 10 is cell 3.
        return format("steps.step.encryption",
                      {where, of, symbolName(step.read[0]), std::to_string(run.count),
                       std::to_string(*step.slot - run.first + 1), trimmed(step.written)});
    }
    return format("steps.step.decryption", {where, of, read, symbolName(kAlphabet[*step.row])});
}

std::string stepsSpeedText(int stepsPerSecond) {
    return stepsPerSecond == 1 ? std::string(text("steps.speed.one"))
                               : format("steps.speed.many", {std::to_string(stepsPerSecond)});
}

}  // namespace homophon::lesson

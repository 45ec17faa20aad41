/*
 * Turns the end of a search into the state line's wording. outcomeOf reduces the solver's result
 * to a few numbers, surelySolved weighs them, and verdictSentence picks a catalogue text from
 * both. reasonTag gives the same ends fixed names that do not change with the language.
 */
#include "attack_verdict.h"

#include "attack_limits.h"
#include "numbers.h"
#include "texts.h"

namespace homophon::lesson {

// A missing result and one without a key come out alike: as Cancelled with zero restarts, whatever
// reason the result itself carries.
AttackOutcome outcomeOf(const solver::SolveResult* result, std::size_t agreementNeeded) {
    if (result == nullptr || !result->found) {
        return {.reason = solver::StopReason::Cancelled, .agreementNeeded = agreementNeeded};
    }
    return {.reason = result->reason,
            .found = true,
            .restarts = result->restarts,
            .agreement = result->agreement,
            .agreementNeeded = agreementNeeded};
}

// Agreement as the reason is enough by itself. Any other end is judged by the counts, so 3
// agreeing restarts with 3 needed pass even after a time limit. Without the test on restarts, a
// needed count of 0 would pass with nothing run.
bool surelySolved(const AttackOutcome& outcome) {
    return outcome.found &&
           (outcome.reason == solver::StopReason::Agreement ||
            (outcome.restarts > 0 && outcome.agreement >= outcome.agreementNeeded));
}

namespace {

// What ended the search, as the end of a sentence.
std::string endText(solver::StopReason reason, Language language) {
    switch (reason) {
        case solver::StopReason::Agreement:
            return std::string(text("attack.end.agreement", language));
        case solver::StopReason::RestartBudget:
            return std::string(text("attack.end.budget", language));
        case solver::StopReason::TimeLimit:
            return format("attack.end.timeLimit",
                          {formatDecimal(kAttackLimits.timeLimit.count(), 0, language)}, language);
        case solver::StopReason::Cancelled:
            return std::string(text("attack.end.stopped", language));
    }
    return {};
}

}  // namespace

std::string verdictSentence(const AttackOutcome& outcome, Language language) {
    const bool sure = surelySolved(outcome);
    if (!outcome.found) {
        return std::string(text("attack.verdict.stoppedBeforeAnyRestart", language));
    }
    // Stop can come after enough restarts agreed, so this end too has a sure and an unsure
    // wording.
    if (outcome.reason == solver::StopReason::Cancelled) {
        return std::string(
            text(sure ? "attack.verdict.stopped" : "attack.verdict.stoppedUnsure", language));
    }
    return format(sure ? "attack.verdict.done" : "attack.verdict.unsure",
                  {endText(outcome.reason, language)}, language);
}

std::string failureSentence(std::string_view reason, Language language) {
    return format("attack.verdict.failed", {reason}, language);
}

std::string_view reasonTag(solver::StopReason reason) {
    switch (reason) {
        case solver::StopReason::Agreement:
            return "agreement";
        case solver::StopReason::RestartBudget:
            return "budget";
        case solver::StopReason::TimeLimit:
            return "time";
        case solver::StopReason::Cancelled:
            return "stopped";
    }
    return "stopped";
}

}  // namespace homophon::lesson

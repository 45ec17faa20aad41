#include "german_reading.h"

#include <vector>

#include "builtin_model.h"
#include "cipher/alphabet.h"
#include "cipher/keyset.h"
#include "search.h"

namespace homophon::solver {

GermanReading readAsGerman(std::string_view text) {
    // Each symbol as the code of its first slot, which the identity key set gives back.
    std::vector<std::uint8_t> codes;
    codes.reserve(text.size());
    for (const char c : text) {
        if (const auto symbol = symbolIndex(c)) {
            codes.push_back(HomophoneTable[*symbol].first);
        }
    }
    GermanReading reading;
    reading.symbols = codes.size();
    if (codes.size() < kFewestSymbolsToJudge) {
        return reading;
    }
    const CleanOptions cleaning{.keepBlanks = text.find(kWordGap) != std::string_view::npos,
                                .keepPeriods = text.find(kFullStop) != std::string_view::npos};
    const std::shared_ptr<const LanguageModel> model = builtInModel(cleaning);
    const Problem problem(*model, codes);
    const Assignment identity = assignmentOf(identityKeyCodes());
    // The model's cost alone: the problem adds, for every position, the chance of the code
    // among its symbol's, which says nothing of the language.
    std::int64_t cost = fullCost(problem, identity);
    for (const std::uint8_t code : codes) {
        cost -= problem.choiceCost(identity[code]);
    }
    reading.judged = true;
    reading.natsPerSymbol = double(cost) / kUnitsPerNat / double(codes.size());
    reading.readsAsGerman = reading.natsPerSymbol <= kGermanProseNatsPerSymbol + kGermanMargin;
    return reading;
}

}  // namespace homophon::solver

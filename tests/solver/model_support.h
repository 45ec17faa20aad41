// The shipped model and a held-out excerpt, loaded once for all tests of the solver.
#pragma once

#include <string>

#include "cipher/cleaning.h"
#include "solver/language_model.h"

namespace homophon::test {

const solver::LanguageModel& shippedModel(CleanOptions cleaning = {});

// The first `symbols` symbols of the cleaned held-out excerpt (text the model never saw).
std::string heldOutSymbols(std::size_t symbols, CleanOptions cleaning = {});

// A ciphertext text of `plaintext` under a key set drawn from `seed`, made by the core's
// encryption; the key's codes go to `key` when given.
std::string encryptedWithSeed(const std::string& plaintext, std::uint32_t seed,
                              KeyCodeArray* key = nullptr);

}  // namespace homophon::test

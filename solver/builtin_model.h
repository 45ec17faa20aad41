// The language model that ships inside the program (solver/model/german.ngrams, built by
// solver/model/build.sh and compiled in as bytes), for the tool, the window and the browser.
#pragma once

#include <memory>
#include <span>

#include "cipher/cleaning.h"
#include "language_model.h"

namespace homophon::solver {

// The model file's bytes.
std::span<const char> builtInModelFile();

// The model of one cleaning variant. Only the variant last asked for stays loaded (its table
// takes 17 MB); a caller holds on to its own. Safe to call from any thread.
std::shared_ptr<const LanguageModel> builtInModel(CleanOptions cleaning);

}  // namespace homophon::solver

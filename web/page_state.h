// The page's one state record, as the window keeps one: page_api.cpp runs the roads over it, and
// the step-by-step view (stepper_api.cpp) reads it, as the window's stepper reads the form.
#pragma once

#include <optional>

#include "cipher/state.h"
#include "lesson/steps.h"

namespace homophon::web {

CipherState& pageState();

// The draws the last "Encrypt" started from (none before the first).
std::optional<lesson::EncryptionDraws>& lastPageEncryption();

}  // namespace homophon::web

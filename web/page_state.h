// The page's one state record of the cipher, which every call of the page's main view works on.
#pragma once

#include "cipher/state.h"

namespace homophon::web {

CipherState& state();

}  // namespace homophon::web

// The page's texts and the core's, apart from the module's plumbing (bridge.cpp) so that code
// of the page's side that converts texts also builds natively, for its tests.
#include "bridge.h"
#include "text/line_breaks.h"
#include "text/utf8.h"

namespace homophon::web {

std::string coreText(std::string_view utf8) {
    return text::withCrLf(text::windows1252OfUtf8(utf8));
}

std::string pageText(std::string_view windows1252) {
    return text::utf8Of(windows1252);
}

}  // namespace homophon::web

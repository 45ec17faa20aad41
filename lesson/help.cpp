/*
 * Picks one of two embedded HTML guides and returns a view of it; the arrays live as long as the
 * program, so nothing is copied or freed.
 */
#include "help.h"

#include <cstddef>

namespace homophon::lesson {

namespace embedded {
// The explicit extern is required, because a const object at namespace scope would otherwise be
// local to this source file.
extern const char kHelpDe[];
extern const std::size_t kHelpDeSize;
extern const char kHelpEn[];
extern const std::size_t kHelpEnSize;
}  // namespace embedded

std::string_view guideHtml(Language language) {
    return language == Language::German
               ? std::string_view(embedded::kHelpDe, embedded::kHelpDeSize)
               : std::string_view(embedded::kHelpEn, embedded::kHelpEnSize);
}

}  // namespace homophon::lesson

# Writes the bytes of INPUT as a C++ source file OUTPUT that defines them as one array, so that
# the program carries the model without a resource system (cmake -P, at build time).
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT} by solver/model/embed.cmake.
#include <cstddef>

namespace homophon::solver::embedded {

extern const char kModel[];
extern const std::size_t kModelSize;
const char kModel[] = \"${escaped}\";
const std::size_t kModelSize = ${size};

}  // namespace homophon::solver::embedded
")

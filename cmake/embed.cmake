# Writes the bytes of INPUT as a C++ source file OUTPUT that defines them as one array, so that
# the program carries its data (the language model, the sample texts) without a resource system
# (cmake -P, at build time). NAMESPACE and NAME name the array; they default to the model's.
if(NOT DEFINED NAMESPACE)
    set(NAMESPACE homophon::solver::embedded)
endif()
if(NOT DEFINED NAME)
    set(NAME kModel)
endif()
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT} by cmake/embed.cmake.
#include <cstddef>

namespace ${NAMESPACE} {

extern const char ${NAME}[];
extern const std::size_t ${NAME}Size;
const char ${NAME}[] = \"${escaped}\";
const std::size_t ${NAME}Size = ${size};

}  // namespace ${NAMESPACE}
")

// What the tests of the streaming layer need beside the tool: the text a whole input decodes
// to, and filters run over chosen pieces through the tool's own pipeline.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "encoding.h"
#include "filters.h"
#include "pipeline.h"

namespace homophon::cli {

// The input decoded as one chunk: what the text is, however the reader cuts it.
inline std::string decodedWhole(std::string_view bytes, Encoding encoding) {
    std::string chunk(bytes);
    std::string text;
    decodeChunk(chunk, true, true, encoding, text);
    return text;
}

// The pieces through the filters, one after another, as the tool's pipeline runs them (the
// first few in this thread, then on threads); the last piece ends the text.
inline std::string filteredInPieces(const std::vector<std::string_view>& pieces,
                                    const std::vector<TextFilter*>& filters,
                                    std::size_t workers = 1) {
    std::vector<ChunkStep> steps;
    for (TextFilter* filter : filters) {
        steps.push_back({[filter](std::string& piece, ChunkPlace place, std::string& out) {
                             filter->append(piece, place, out);
                         },
                         filter->traits().independent});
    }
    std::size_t next = 0;
    std::string result;
    runPipeline(
        [&](std::string& chunk) {
            chunk.assign(next < pieces.size() ? pieces[next] : std::string_view());
            ++next;
            return next < pieces.size();
        },
        steps, [&](std::string_view out) { result.append(out); }, workers);
    return result;
}

inline std::string filteredWhole(std::string_view text, const std::vector<TextFilter*>& filters) {
    return filteredInPieces({text}, filters);
}

}  // namespace homophon::cli

// Runs the steps of a stream in threads of their own, chunk after chunk in order, so that
// reading, converting, the cipher operation and writing overlap instead of adding up.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace homophon::cli {

// Replaces `chunk` with the next piece of the stream; false when that was the last one.
using ChunkSource = std::function<bool(std::string& chunk)>;
// Appends to `out` what one piece becomes; `last` tells that the stream ends with this piece.
using ChunkStep = std::function<void(std::string_view chunk, bool last, std::string& out)>;
using ChunkSink = std::function<void(std::string_view chunk)>;

// Passes every piece from `source` through the steps, in order, to `sink`; each of them runs
// in its own thread, at most a few pieces ahead of the next. The first exception thrown by any
// of them stops the others and is thrown again here.
void runPipeline(const ChunkSource& source, const std::vector<ChunkStep>& steps,
                 const ChunkSink& sink);

}  // namespace homophon::cli

// Runs the steps of a stream in threads of their own, chunk after chunk, so that reading,
// converting, the cipher operation and writing overlap instead of adding up.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace homophon::cli {

// Where a piece lies in the stream.
struct ChunkPlace {
    bool first = false;
    bool last = false;
    std::size_t start = 0;  // characters before it in the text that the step reads
};

// Replaces `chunk` with the next piece of the stream; false when that was the last one.
using ChunkSource = std::function<bool(std::string& chunk)>;
using ChunkSink = std::function<void(std::string_view chunk)>;

struct ChunkStep {
    // Appends to `out` (empty) what one piece becomes; a step that leaves a piece as it is may
    // swap it into `out` instead of copying it.
    std::function<void(std::string& chunk, ChunkPlace place, std::string& out)> run;
    // Whether pieces may go through on several threads at once because the step keeps nothing
    // from one piece to the next. Their results still come out in order.
    bool independent = false;
};

// Passes every piece from `source` through the steps, in order, to `sink`. The first few go
// through in the calling thread; from then on each step runs in a thread of its own (an
// independent step in `workers`, or as many as suit the machine for 0), at most a few pieces
// ahead of the next. The first exception thrown anywhere stops the others and is thrown again
// here.
void runPipeline(const ChunkSource& source, const std::vector<ChunkStep>& steps,
                 const ChunkSink& sink, std::size_t workers = 0);

}  // namespace homophon::cli

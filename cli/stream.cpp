#include "stream.h"

#include <memory>
#include <unordered_map>

#include "output_writer.h"
#include "pipeline.h"
#include "platform.h"

namespace homophon::cli {

namespace {

ChunkStep stepOf(TextFilter* filter) {
    return {[filter](std::string& piece, ChunkPlace place, std::string& out) {
                filter->append(piece, place, out);
            },
            filter->traits().independent};
}

// Two independent steps as one, so that a chunk goes through both in one thread, while it is
// in the cache, without a hand-over between threads. The second must not need to know where
// its pieces lie.
ChunkStep joined(ChunkStep first, ChunkStep second) {
    // Each join needs a buffer of its own: a join of a join would otherwise write into the very
    // buffer it reads from. The tag's address names the join.
    auto tag = std::make_shared<const char>('\0');
    return {[first = std::move(first.run), second = std::move(second.run), tag](
                std::string& in, ChunkPlace place, std::string& out) {
                // Reused between chunks; the map's nodes stay where they are as it grows.
                thread_local std::unordered_map<const char*, std::string> buffers;
                std::string& between = buffers[tag.get()];
                between.clear();
                first(in, place, between);
                second(between, place, out);
            },
            true};
}

}  // namespace

void streamText(InputFiles& input, std::FILE* output, Encoding encoding,
                const std::vector<TextFilter*>& filters, StreamSettings settings) {
    std::vector<ChunkStep> steps;
    steps.push_back({[encoding](std::string& bytes, ChunkPlace place, std::string& text) {
                         decodeChunk(bytes, place.first, place.last, encoding, text);
                     },
                     true});
    for (TextFilter* filter : filters) {
        ChunkStep step = stepOf(filter);
        if (step.independent && steps.back().independent && !filter->traits().needsPosition) {
            steps.back() = joined(std::move(steps.back()), std::move(step));
        } else {
            steps.push_back(std::move(step));
        }
    }
    if (encoding == Encoding::Utf8 && (filters.empty() || !filters.back()->traits().writesAscii)) {
        // The last step writes its result as UTF-8 itself, in its own threads, so that the
        // writer only writes.
        steps.back().run = [run = std::move(steps.back().run)](std::string& text, ChunkPlace place,
                                                               std::string& result) {
            run(text, place, result);
            encodeAsUtf8(result);
        };
    }
    ChunkReader reader(input, encoding, settings.chunkSize);
    OutputWriter writer(output, encoding);
    runPipeline([&](std::string& chunk) { return reader.read(chunk); }, steps,
                [&](std::string_view result) { writer.writeEncoded(result); }, settings.workers);
    writer.endLine();
}

void streamInput(const QStringList& files, Encoding encoding,
                 const std::vector<TextFilter*>& filters) {
    InputFiles input(files);
    useAsBinaryStream(stdout);
    streamText(input, stdout, encoding, filters);
}

std::string readWholeText(InputFiles& input, Encoding encoding) {
    ChunkReader reader(input, encoding);
    std::string text;
    std::string chunk;
    std::string decoded;
    for (bool more = true, first = true; more; first = false) {
        more = reader.read(chunk);
        decoded.clear();
        decodeChunk(chunk, first, !more, encoding, decoded);
        text += decoded;
    }
    return text;
}

}  // namespace homophon::cli

#include "chunk_reader.h"

#include "text/line_breaks.h"
#include "text/utf8.h"

namespace homophon::cli {

namespace {

// Appends up to `size` bytes of the input to `chunk`; false once the input has ended.
bool appendFromInput(InputFiles& input, std::string& chunk, std::size_t size) {
    const std::size_t start = chunk.size();
    chunk.resize(start + size);
    const std::size_t got = input.read(chunk.data() + start, size);
    chunk.resize(start + got);
    return got == size;
}

}  // namespace

bool ChunkReader::read(std::string& chunk) {
    chunk.swap(carried_);
    carried_.clear();
    bool more = true;
    while (more) {
        // Straight into the chunk: the reader is one thread for the whole stream.
        more = appendFromInput(input_, chunk, chunkSize_);
        if (!more) {
            break;
        }
        // A chunk holds something before its cut, so the first one holds the text's start.
        if (const std::size_t cut = cutOf(chunk); cut > 0) {
            carried_.assign(chunk, cut);
            chunk.resize(cut);
            break;
        }
    }
    return more;
}

std::size_t ChunkReader::cutOf(std::string_view chunk) const {
    // Before a line break that ends the chunk, which may be the text's last or a CR whose LF
    // the next read brings.
    const std::size_t cut = cutsUtf8_ ? text::safeUtf8Cut(chunk) : chunk.size();
    return text::withoutFinalLineBreak(chunk.substr(0, cut)).size();
}

}  // namespace homophon::cli

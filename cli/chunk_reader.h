// Reading the tool's input in chunks that each decode on their own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "encoding.h"
#include "input_files.h"

namespace homophon::cli {

// Big enough that reading, converting and writing cost little per byte, small enough that
// all chunks on their way through the threads stay a few tens of MiB whatever the input size.
inline constexpr std::size_t kChunkSize = std::size_t{3} * 128 * 1024;

// Reads a stream in chunks for steps that decode each chunk on its own (decodeChunk): a chunk
// of UTF-8 ends where safeUtf8Cut allows, and a chunk that would end in a line break leaves
// that break to the next, so that no CR LF is split and the text's final break lies in the
// last chunk. The bytes after the cut open the next chunk. Only the last chunk may be empty.
class ChunkReader {
  public:
    ChunkReader(InputFiles& input, Encoding encoding, std::size_t chunkSize = kChunkSize)
        : input_(input), cutsUtf8_(encoding == Encoding::Utf8), chunkSize_(chunkSize) {}

    // Replaces `chunk` with the next chunk; false once the input has ended (`chunk` then holds
    // its last bytes, possibly none). Throws CliError on a read error.
    bool read(std::string& chunk);

  private:
    std::size_t cutOf(std::string_view chunk) const;

    InputFiles& input_;
    bool cutsUtf8_;
    std::size_t chunkSize_;
    std::string carried_;  // the bytes after the last cut
};

}  // namespace homophon::cli

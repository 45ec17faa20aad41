// Reading the tool's text input in pieces, as the Windows-1252 text with CR LF line breaks that
// the cipher core works on.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace homophon::cli {

enum class Encoding { Utf8, Windows1252 };

// "utf-8" or "windows-1252", in any letter case; also the usual aliases of both.
std::optional<Encoding> encodingNamed(std::string_view name);

// Big enough that reading, converting and writing cost little per byte, small enough that
// all chunks on their way through the threads stay a few tens of MiB whatever the input size;
// a multiple of three, so that the chunks of a ciphertext start at its code groups.
inline constexpr std::size_t kChunkSize = std::size_t{3} * 128 * 1024;

// Turns the bytes of a text, fed in pieces cut anywhere, into the text the core works on:
// Windows-1252, every line break CR LF, one final line break dropped. The pieces' results
// joined are always the result of the whole text in one piece. The tool runs its two steps
// in threads of their own (streamText); this is the same in one place, for a fuzz target and
// for the tests' whole-text results.
class TextDecoder {
  public:
    explicit TextDecoder(Encoding encoding) : encoding_(encoding) {}

    void append(std::string_view bytes, std::string& out);

    // The end of the text.
    void finish(std::string& out);

  private:
    Encoding encoding_;
    std::string bytes_;  // the text so far
};

// Replaces `chunk` with up to kChunkSize bytes of the stream; false once the stream has ended
// (`chunk` then holds its last bytes, possibly none). Throws CliError on a read error.
bool readChunk(std::FILE* stream, std::string& chunk, std::size_t chunkSize = kChunkSize);

// Reads a stream in chunks for steps that decode each chunk on its own (decodeChunk): a chunk
// of UTF-8 ends where safeUtf8Cut allows, and a chunk that would end in a line break leaves
// that break to the next, so that no CR LF is split and the text's final break lies in the
// last chunk. The bytes after the cut open the next chunk. Only the last chunk may be empty.
class ChunkReader {
  public:
    ChunkReader(std::FILE* stream, Encoding encoding, std::size_t chunkSize = kChunkSize)
        : stream_(stream), cutsUtf8_(encoding == Encoding::Utf8), chunkSize_(chunkSize) {}

    // As readChunk.
    bool read(std::string& chunk);

  private:
    std::size_t cutOf(std::string_view chunk) const;

    std::FILE* stream_;
    bool cutsUtf8_;
    std::size_t chunkSize_;
    std::string carried_;  // the bytes after the last cut
};

// Appends the text that a chunk of ChunkReader's stands for, on its own: converted from UTF-8
// (a byte order mark only in the first chunk), every line break CR LF, and in the last chunk
// one final break dropped. The chunks' texts joined are TextDecoder's text of the stream.
// `bytes` may be swapped into an empty `text` instead of copied.
void decodeChunk(std::string& bytes, bool first, bool last, Encoding encoding, std::string& text);

// Turns Windows-1252 text into UTF-8 in place.
void encodeAsUtf8(std::string& text);

// Writes Windows-1252 text to a stream in the tool's output encoding.
class OutputWriter {
  public:
    OutputWriter(std::FILE* stream, Encoding encoding) : stream_(stream), encoding_(encoding) {}

    // Throws CliError when the stream refuses the text.
    void write(std::string_view text);

    // The same for text already in the output encoding.
    void writeEncoded(std::string_view bytes) { writeBytes(bytes); }

    // Ends the result with its newline and flushes.
    void endLine();

  private:
    void writeBytes(std::string_view bytes);

    std::FILE* stream_;
    Encoding encoding_;
    std::string encoded_;  // reused between pieces
};

}  // namespace homophon::cli

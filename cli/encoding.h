// The tool's two text encodings: a chunk of input decoded into the Windows-1252 text with CR LF
// line breaks that the cipher core works on, and results encoded back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace homophon::cli {

enum class Encoding { Utf8, Windows1252 };

// "utf-8" or "windows-1252", in any letter case; also the usual aliases of both.
std::optional<Encoding> encodingNamed(std::string_view name);

// Appends the text that a chunk of ChunkReader's stands for, on its own: converted from UTF-8
// (a byte order mark only in the first chunk), every line break CR LF, and in the last chunk
// one final break dropped. The chunks' texts joined are the text of the whole stream decoded
// as one chunk. `bytes` may be swapped into an empty `text` instead of copied.
void decodeChunk(std::string& bytes, bool first, bool last, Encoding encoding, std::string& text);

// Turns Windows-1252 text into UTF-8 in place.
void encodeAsUtf8(std::string& text);

}  // namespace homophon::cli

// The command-line tool's input reading. Input layout: byte 0, bit 0: the input encoding
// (0 UTF-8, 1 Windows-1252), bits 1-4: the reader's chunk size less one (1 to 16 bytes);
// byte 1: unused (kept so that the seed corpus stays valid); the rest: the raw input.
// Checks: the text decoded as one chunk equals a plain reference (UTF-8 read sequence by
// sequence, one substitute for each byte outside a well-formed sequence; every line break
// CR LF, one final break dropped); read in chunks that decode each on its own as the tool's
// threads do, it is the same.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "chunk_reader.h"
#include "encoding.h"
#include "fuzz_support.h"
#include "reference_utf8.h"

namespace {

using homophon::cli::Encoding;
using homophon::fuzz::referenceFromUtf8;

std::string referenceLineBreaks(std::string text) {
    if (text.ends_with("\r\n")) {
        text.resize(text.size() - 2);
    } else if (text.ends_with('\r') || text.ends_with('\n')) {
        text.pop_back();
    }
    return homophon::fuzz::referenceWithLineBreaks(text, "\r\n");
}

std::string reference(std::string_view bytes, Encoding encoding) {
    return referenceLineBreaks(encoding == Encoding::Utf8 ? referenceFromUtf8(bytes)
                                                          : std::string(bytes));
}

std::string decodedWhole(std::string_view bytes, Encoding encoding) {
    std::string chunk(bytes);
    std::string text;
    homophon::cli::decodeChunk(chunk, true, true, encoding, text);
    return text;
}

// As the tool's threads take it: the reader's chunks, each decoded on its own.
std::string decodedInChunks(std::string_view bytes, Encoding encoding, std::size_t chunkSize) {
    std::string copy(bytes);
    std::FILE* stream = fmemopen(copy.data(), copy.size(), "rb");
    FUZZ_REQUIRE(stream != nullptr);
    homophon::cli::InputFiles input(stream);
    homophon::cli::ChunkReader reader(input, encoding, chunkSize);
    std::string joined;
    std::string text;
    std::string chunk;
    for (bool more = true, first = true; more; first = false) {
        more = reader.read(chunk);
        FUZZ_REQUIRE(!more || !chunk.empty());  // only the last chunk may be empty
        joined += chunk;
        std::string decoded;
        homophon::cli::decodeChunk(chunk, first, !more, encoding, decoded);
        text += decoded;
    }
    std::fclose(stream);
    FUZZ_REQUIRE(joined == bytes);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const Encoding encoding = (data[0] & 1) != 0 ? Encoding::Windows1252 : Encoding::Utf8;
    const std::size_t chunkSize = 1 + ((data[0] >> 1) & 0x0F);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

    const std::string whole = decodedWhole(bytes, encoding);
    FUZZ_REQUIRE(whole == reference(bytes, encoding));
    if (!bytes.empty()) {  // a stream over no bytes is not to be had everywhere
        FUZZ_REQUIRE(decodedInChunks(bytes, encoding, chunkSize) == whole);
    }
    return 0;
}

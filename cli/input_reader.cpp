#include "input_reader.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "errors.h"
#include "platform.h"
#include "text/line_breaks.h"
#include "text/utf8.h"

namespace homophon::cli {

namespace {

struct EncodingName {
    std::string_view name;
    Encoding encoding;
};

constexpr std::array<EncodingName, 5> kEncodingNames = {{
    {"utf-8", Encoding::Utf8},
    {"utf8", Encoding::Utf8},
    {"windows-1252", Encoding::Windows1252},
    {"cp1252", Encoding::Windows1252},
    {"windows1252", Encoding::Windows1252},
}};

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<Encoding> encodingNamed(std::string_view name) {
    for (const EncodingName& entry : kEncodingNames) {
        if (equalIgnoringCase(entry.name, name)) {
            return entry.encoding;
        }
    }
    return std::nullopt;
}

void TextDecoder::append(std::string_view bytes, std::string& /*out*/) {
    bytes_.append(bytes);
}

void TextDecoder::finish(std::string& out) {
    std::string bytes;
    bytes.swap(bytes_);
    decodeChunk(bytes, true, true, encoding_, out);
}

namespace {

// Appends up to `size` bytes of the stream to `chunk`; false once the stream has ended.
bool appendFromStream(std::FILE* stream, std::string& chunk, std::size_t size) {
    const std::size_t start = chunk.size();
    chunk.resize(start + size);
    const std::size_t got = std::fread(chunk.data() + start, 1, size, stream);
    if (std::ferror(stream)) {
        throw CliError("cannot read the input: " + lastSystemError());
    }
    chunk.resize(start + got);
    return got == size;
}

}  // namespace

bool readChunk(std::FILE* stream, std::string& chunk, std::size_t chunkSize) {
    chunk.clear();
    return appendFromStream(stream, chunk, chunkSize);
}

bool ChunkReader::read(std::string& chunk) {
    chunk.swap(carried_);
    carried_.clear();
    bool more = true;
    while (more) {
        // Straight into the chunk: the reader is one thread for the whole stream.
        more = appendFromStream(stream_, chunk, chunkSize_);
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
    const std::size_t cut = cutsUtf8_ ? text::safeUtf8Cut(chunk) : chunk.size();
    const std::string_view before = chunk.substr(0, cut);
    if (before.ends_with("\r\n")) {
        return cut - 2;
    }
    if (before.ends_with('\r') || before.ends_with('\n')) {
        return cut - 1;
    }
    return cut;
}

void decodeChunk(std::string& bytes, bool first, bool last, Encoding encoding, std::string& text) {
    thread_local std::string converted;  // reused between chunks
    std::string* windows1252 = &bytes;
    if (encoding == Encoding::Utf8 && !text::isAscii(bytes)) {
        converted.clear();
        text::appendWindows1252OfUtf8(bytes, first, converted);
        windows1252 = &converted;
    }
    if (!text::holdsLineBreak(*windows1252) && text.empty()) {
        text.swap(*windows1252);
        return;
    }
    // ChunkReader leaves a chunk's closing line break to the next chunk, so no CR LF is split
    // and only the last chunk can end in the text's final break.
    const std::string_view chunk = *windows1252;
    text::appendWithLineBreaks(last ? text::withoutFinalLineBreak(chunk) : chunk, "\r\n", text);
}

void encodeAsUtf8(std::string& text) {
    // Every result but a grouped text is ASCII, which is the same in both encodings.
    if (!text::isAscii(text)) {
        text = text::utf8Of(text);
    }
}

void OutputWriter::write(std::string_view text) {
    // Every result but a grouped text is ASCII, which is the same in both encodings.
    if (encoding_ == Encoding::Windows1252 || text::isAscii(text)) {
        writeBytes(text);
        return;
    }
    encoded_.clear();
    text::appendUtf8(text, encoded_);
    writeBytes(encoded_);
}

void OutputWriter::endLine() {
    writeBytes("\n");
    if (std::fflush(stream_) != 0) {
        throw CliError("cannot write the output: " + lastSystemError());
    }
}

void OutputWriter::writeBytes(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) {
        throw CliError("cannot write the output: " + lastSystemError());
    }
}

}  // namespace homophon::cli

/*
 * Takes results as Windows-1252 text and passes them to a C stream, converting only when the
 * output is UTF-8 and the text goes beyond ASCII. A refused write or flush becomes a CliError in
 * OutputWriter and false in writeWhole.
 */
#include "output_writer.h"

#include "errors.h"
#include "platform.h"
#include "text/utf8.h"

namespace homophon::cli {

void OutputWriter::write(std::string_view text) {
    // Every result but a grouped text is ASCII, which is the same in both encodings.
    if (encoding_ == Encoding::Windows1252 || text::isAscii(text)) {
        writeEncoded(text);
        return;
    }
    encoded_.clear();
    text::appendUtf8(text, encoded_);
    writeEncoded(encoded_);
}

void OutputWriter::writeEncoded(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) {
        throw CliError("cannot write the output: " + lastSystemError());
    }
}

void OutputWriter::endLine() {
    writeEncoded("\n");
    if (std::fflush(stream_) != 0) {
        throw CliError("cannot write the output: " + lastSystemError());
    }
}

bool writeWhole(std::FILE* stream, std::string_view bytes) {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    // The flush comes first in the condition so that it runs even after a short write.
    return std::fflush(stream) == 0 && written;
}

}  // namespace homophon::cli

// Writing the tool's results and messages.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "encoding.h"

namespace homophon::cli {

// Writes Windows-1252 text to a stream in the tool's output encoding.
class OutputWriter {
  public:
    OutputWriter(std::FILE* stream, Encoding encoding) : stream_(stream), encoding_(encoding) {}

    // Throws CliError when the stream refuses the text.
    void write(std::string_view text);

    // The same for text already in the output encoding.
    void writeEncoded(std::string_view bytes);

    // Ends the result with its newline and flushes.
    void endLine();

  private:
    std::FILE* stream_;
    Encoding encoding_;
    std::string encoded_;  // reused between pieces
};

// Writes all of `bytes` and flushes; false when the stream refused them.
bool writeWhole(std::FILE* stream, std::string_view bytes);

}  // namespace homophon::cli

// The stream driver: a command's input read in chunks, decoded, put through its filters and
// written, with the steps spread over threads.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "chunk_reader.h"
#include "encoding.h"
#include "filters.h"
#include "input_files.h"

namespace homophon::cli {

// How a stream goes through the threads; the result is the same whatever they are.
struct StreamSettings {
    std::size_t chunkSize = kChunkSize;
    std::size_t workers = 0;  // threads for each independent filter; 0: as the machine has cores
};

// Streams `input` through the filters, one after another, to `output` and ends the result
// with its newline. Decoding the input and every filter run in threads of their own; a filter
// that takes pieces on several threads shares the threads of the step before it where it can.
void streamText(InputFiles& input, std::FILE* output, Encoding encoding,
                const std::vector<TextFilter*>& filters, StreamSettings settings = {});

// The same from the files a command line names (InputFiles) to standard output.
void streamInput(const QStringList& files, Encoding encoding,
                 const std::vector<TextFilter*>& filters);

// The whole text of `input`, decoded, for a command that needs all of it at once.
std::string readWholeText(InputFiles& input, Encoding encoding);

}  // namespace homophon::cli

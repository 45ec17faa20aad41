#include "filters.h"

#include "cipher/encryption.h"
#include "pipeline.h"
#include "platform.h"

namespace homophon::cli {

void CleanFilter::append(std::string_view text, std::string& out) {
    appendCleaned(text, options_, out);
}

void GroupFilter::append(std::string_view text, std::string& out) {
    blocks_.append(text, out);
}

void EncryptFilter::append(std::string_view text, std::string& out) {
    cleaned_.clear();
    appendCleaned(text, options_, cleaned_);
    appendCiphertext(cleaned_, codes_, random_, out);
}

void DecryptFilter::append(std::string_view text, std::string& out) {
    const std::size_t before = out.size();
    decoder_.append(text, out);
    groups_ += out.size() - before;
}

void streamThrough(InputReader& input, TextFilter& filter, OutputWriter& output) {
    std::string text;
    std::string result;
    bool more = true;
    while (more) {
        more = input.read(text);
        result.clear();
        filter.append(text, result);
        output.write(result);
    }
    output.endLine();
}

void streamStandardInput(Encoding encoding, TextFilter& filter) {
    useAsBinaryStream(stdin);
    useAsBinaryStream(stdout);
    Utf8ToWindows1252 utf8;
    LineBreakNormalizer lineBreaks;
    OutputWriter output(stdout, encoding);
    // The steps of a TextDecoder, each in a thread of its own.
    std::vector<ChunkStep> steps;
    if (encoding == Encoding::Utf8) {
        steps.emplace_back([&](std::string_view bytes, bool last, std::string& text) {
            utf8.append(bytes, text);
            if (last) {
                utf8.finish(text);
            }
        });
    }
    steps.emplace_back([&](std::string_view text, bool last, std::string& normalized) {
        lineBreaks.append(text, normalized);
        if (last) {
            lineBreaks.finish();
        }
    });
    steps.emplace_back(
        [&](std::string_view text, bool, std::string& result) { filter.append(text, result); });
    runPipeline([](std::string& chunk) { return readChunk(stdin, chunk); }, steps,
                [&](std::string_view result) { output.write(result); });
    output.endLine();
}

}  // namespace homophon::cli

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
    appendCiphertext(text, codes_, random_, out);
}

void DecryptFilter::append(std::string_view text, std::string& out) {
    const std::size_t before = out.size();
    decoder_.append(text, out);
    groups_ += out.size() - before;
}

void FilterChain::append(std::string_view text, std::string& out) {
    std::string_view in = text;
    for (std::size_t i = 0; i < filters_.size(); ++i) {
        const bool lastFilter = i + 1 == filters_.size();
        std::string& target = lastFilter ? out : between_[i % 2];
        if (!lastFilter) {
            target.clear();
        }
        filters_[i]->append(in, target);
        in = target;
    }
}

void streamStandardInput(Encoding encoding, const std::vector<TextFilter*>& filters) {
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
    for (TextFilter* filter : filters) {
        steps.emplace_back([filter](std::string_view text, bool, std::string& result) {
            filter->append(text, result);
        });
    }
    runPipeline([](std::string& chunk) { return readChunk(stdin, chunk); }, steps,
                [&](std::string_view result) { output.write(result); });
    output.endLine();
}

}  // namespace homophon::cli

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

void GroupAligner::append(std::string_view text, std::string& out) {
    const std::size_t whole = (held_.size() + text.size()) / 3 * 3;
    if (whole == 0) {
        held_.append(text);
        return;
    }
    // At most two characters are held, so the whole groups reach into the new text.
    const std::size_t fromText = whole - held_.size();
    out.append(held_);
    out.append(text.substr(0, fromText));
    held_ = std::string(text.substr(fromText));  // at most two characters
}

void GroupAligner::finish(std::string& out) {
    out.append(held_);
    held_.clear();
}

void DecryptFilter::append(std::string_view text, std::string& out) {
    GroupDecoder decoder(lookup_);
    const std::size_t before = out.size();
    decoder.append(text, out);
    groups_ += out.size() - before;
    unmatched_ += decoder.unmatchedGroups();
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

void FilterChain::finish(std::string& out) {
    // What each filter still holds goes through the filters after it.
    std::string flushed;
    for (TextFilter* filter : filters_) {
        std::string next;
        filter->append(flushed, next);
        filter->finish(next);
        flushed = std::move(next);
    }
    out.append(flushed);
}

void streamText(std::FILE* input, std::FILE* output, Encoding encoding,
                const std::vector<TextFilter*>& filters, std::size_t chunkSize) {
    // The steps of a TextDecoder, each in threads of its own: cut where safeUtf8Cut allows,
    // every chunk of UTF-8 converts on its own. What a step leaves as it is moves on uncopied.
    std::vector<ChunkStep> steps;
    if (encoding == Encoding::Utf8) {
        steps.push_back({[](std::string& bytes, ChunkPlace place, std::string& text) {
                             if (isAscii(bytes)) {
                                 text.swap(bytes);
                                 return;
                             }
                             Utf8ToWindows1252 utf8(place.first);
                             utf8.append(bytes, text);
                             utf8.finish(text);
                         },
                         true});
    }
    LineBreakNormalizer lineBreaks;
    steps.push_back({[&](std::string& text, ChunkPlace place, std::string& normalized) {
        if (lineBreaks.takeUnchanged(text)) {
            normalized.swap(text);
        } else {
            lineBreaks.append(text, normalized);
        }
        if (place.last) {
            lineBreaks.finish();
        }
    }});
    for (TextFilter* filter : filters) {
        steps.push_back({[filter](std::string& text, ChunkPlace place, std::string& result) {
                             if (filter->takeUnchanged(text)) {
                                 result.swap(text);
                             } else {
                                 filter->append(text, result);
                             }
                             if (place.last) {
                                 filter->finish(result);
                             }
                         },
                         filter->independent()});
    }
    ChunkReader reader(input, encoding, chunkSize);
    OutputWriter writer(output, encoding);
    runPipeline([&](std::string& chunk) { return reader.read(chunk); }, steps,
                [&](std::string_view result) { writer.write(result); });
    writer.endLine();
}

void streamStandardInput(Encoding encoding, const std::vector<TextFilter*>& filters) {
    useAsBinaryStream(stdin);
    useAsBinaryStream(stdout);
    streamText(stdin, stdout, encoding, filters);
}

}  // namespace homophon::cli

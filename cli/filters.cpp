#include "filters.h"

#include <stdexcept>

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
    appendAt(position_, text, out);
    position_ += text.size();
}

void EncryptFilter::appendAt(std::size_t position, std::string_view text, std::string& out) {
    if (position % kSymbolsPerBlock != 0) {
        throw std::logic_error("encryption piece starts inside a block");
    }
    appendBlockCiphertext(text, position / kSymbolsPerBlock, codes_, seed_, out);
}

void UnitAligner::append(std::string_view text, std::string& out) {
    const std::size_t whole = (held_.size() + text.size()) / unit_ * unit_;
    if (whole == 0) {
        held_.append(text);
        return;
    }
    // Less than a unit is held, so the whole units reach into the new text.
    const std::size_t fromText = whole - held_.size();
    out.append(held_);
    out.append(text.substr(0, fromText));
    held_.assign(text.substr(fromText));
}

void UnitAligner::finish(std::string& out) {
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

namespace {

ChunkStep stepOf(TextFilter* filter) {
    return {[filter](std::string& text, ChunkPlace place, std::string& result) {
                if (filter->takeUnchanged(text)) {
                    result.swap(text);
                } else {
                    filter->appendAt(place.start, text, result);
                }
                if (place.last) {
                    filter->finish(result);
                }
            },
            filter->independent()};
}

// Two independent steps as one, so that a chunk goes through both in one thread, while it is
// in the cache, without a hand-over between threads. The second must not need to know where
// its pieces lie.
ChunkStep joined(ChunkStep first, ChunkStep second) {
    return {[first = std::move(first.run), second = std::move(second.run)](
                std::string& in, ChunkPlace place, std::string& out) {
                thread_local std::string between;  // reused between chunks
                between.clear();
                first(in, place, between);
                second(between, place, out);
            },
            true};
}

}  // namespace

void streamText(std::FILE* input, std::FILE* output, Encoding encoding,
                const std::vector<TextFilter*>& filters, StreamSettings settings) {
    // TextDecoder's work, chunk by chunk on their own as ChunkReader cuts them.
    std::vector<ChunkStep> steps;
    steps.push_back({[encoding](std::string& bytes, ChunkPlace place, std::string& text) {
                         decodeChunk(bytes, place.first, place.last, encoding, text);
                     },
                     true});
    for (TextFilter* filter : filters) {
        ChunkStep step = stepOf(filter);
        if (step.independent && steps.back().independent && !filter->usesPosition()) {
            steps.back() = joined(std::move(steps.back()), std::move(step));
        } else {
            steps.push_back(std::move(step));
        }
    }
    if (encoding == Encoding::Utf8 && (filters.empty() || !filters.back()->writesAscii())) {
        // The last step writes its result as UTF-8 itself, in its own threads, so that the
        // writer only writes.
        steps.back().run = [run = std::move(steps.back().run)](std::string& text, ChunkPlace place,
                                                               std::string& result) {
            run(text, place, result);
            encodeAsUtf8(result);
        };
    }
    ChunkReader reader(input, encoding, settings.chunkSize);
    OutputWriter writer(output, encoding);
    runPipeline([&](std::string& chunk) { return reader.read(chunk); }, steps,
                [&](std::string_view result) { writer.writeEncoded(result); }, settings.workers);
    writer.endLine();
}

void streamStandardInput(Encoding encoding, const std::vector<TextFilter*>& filters) {
    useAsBinaryStream(stdin);
    useAsBinaryStream(stdout);
    streamText(stdin, stdout, encoding, filters);
}

}  // namespace homophon::cli

/*
 * Builds the table of sample texts from embedded UTF-8 data and converts a chosen one to the
 * core's bytes on request. The table holds views into the embedded arrays, so listing the samples
 * copies no text; sampleBytes() makes a new string at each call.
 */
#include "samples.h"

#include <array>
#include <cstddef>

#include "text/line_breaks.h"
#include "text/utf8.h"

namespace homophon::lesson {

namespace embedded {
extern const char kSampleLahnbruecke[];
extern const std::size_t kSampleLahnbrueckeSize;
extern const char kSampleGeheimbrief[];
extern const std::size_t kSampleGeheimbriefSize;
extern const char kSampleFuchs[];
extern const std::size_t kSampleFuchsSize;
extern const char kSampleWetter[];
extern const std::size_t kSampleWetterSize;
}  // namespace embedded

namespace {

// A data file ends with a line break, which is no part of the text.
std::string_view withoutFinalLineBreak(std::string_view text) {
    // Takes off one line break at most, so a blank line before it stays.
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::span<const SampleText> sampleTexts() {
    // Static, because the returned span points into it; it is built at the first call.
    static const std::array<SampleText, 4> samples{{
        {"lahnbruecke", "sample.lahnbruecke",
         withoutFinalLineBreak({embedded::kSampleLahnbruecke, embedded::kSampleLahnbrueckeSize})},
        {"geheimbrief", "sample.geheimbrief",
         withoutFinalLineBreak({embedded::kSampleGeheimbrief, embedded::kSampleGeheimbriefSize})},
        {"fuchs", "sample.fuchs",
         withoutFinalLineBreak({embedded::kSampleFuchs, embedded::kSampleFuchsSize})},
        {"wetter", "sample.wetter",
         withoutFinalLineBreak({embedded::kSampleWetter, embedded::kSampleWetterSize})},
    }};
    return samples;
}

std::string sampleBytes(const SampleText& sample) {
    return text::withCrLf(text::windows1252OfUtf8(sample.utf8));
}

std::string startingSampleBytes() {
    // The order of the table decides the starting text: moving another sample to the front changes
    // it.
    return sampleBytes(sampleTexts().front());
}

}  // namespace homophon::lesson

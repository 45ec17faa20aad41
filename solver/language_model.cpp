#include "language_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace homophon::solver {

namespace {

constexpr std::array<std::uint32_t, kOrder + 1> kPowers = {1, 28, 784, 21952, 614656, kFiveGrams};

constexpr std::string_view kMagic = "HOMOPHON-NGRAMS-1\n";

// Chen and Goodman's modified Kneser-Ney: one discount for the k-grams seen once, one for those
// seen twice and one for the rest, each from the counts of counts n1..n4. A letter model has
// few, well-filled contexts, and a single discount takes too much from the counts seen often.
class Discounts {
  public:
    template <typename Counts>
    explicit Discounts(const Counts& counts) {
        std::array<double, 5> n{};  // n[k]: how many k-grams were seen exactly k times
        for (const auto count : counts) {
            if (count >= 1 && count <= 4) {
                n[count] += 1;
            }
        }
        const double y = n[1] + n[2] > 0 ? n[1] / (n[1] + 2 * n[2]) : 0.5;
        if (n[1] == 0 || n[2] == 0 || n[3] == 0 || n[4] == 0) {
            by_ = {0, y, y, y};  // too few counts for three: Kneser and Ney's single discount
            return;
        }
        // Never more than the count itself, which would leave a negative probability.
        by_ = {0, std::clamp(1 - 2 * y * n[2] / n[1], 0.0, 1.0),
               std::clamp(2 - 3 * y * n[3] / n[2], 0.0, 2.0),
               std::clamp(3 - 4 * y * n[4] / n[3], 0.0, 3.0)};
    }

    // The discount of a count.
    double operator()(double count) const {
        return by_[static_cast<std::size_t>(std::min(count, 3.0))];
    }

  private:
    std::array<double, 4> by_{};
};

// Continuation counts of the order below: for every (k-1)-gram, how many symbols precede it
// among the k-grams seen.
std::vector<std::uint32_t> continuationCounts(const std::vector<std::uint32_t>& counts,
                                              std::size_t order) {
    std::vector<std::uint32_t> below(kPowers[order - 1], 0);
    for (std::size_t index = 0; index < counts.size(); ++index) {
        if (counts[index] > 0) {
            ++below[index % kPowers[order - 1]];
        }
    }
    return below;
}

// Interpolated Kneser-Ney for one order k of dense counts: P_k(w | h) = (c - D(c)) / c(h)
// + sum of D over the symbols after h / c(h) * P_{k-1}(w | h without its first symbol); an
// unseen context leaves the order below alone.
std::vector<float> interpolate(const std::vector<std::uint32_t>& counts,
                               const std::vector<float>& below, std::size_t order) {
    const Discounts discount(counts);
    std::vector<float> p(counts.size());
    for (std::size_t context = 0; context < counts.size() / kSymbolCount; ++context) {
        const std::uint32_t* row = &counts[context * kSymbolCount];
        double total = 0;
        double withheld = 0;
        for (std::size_t w = 0; w < kSymbolCount; ++w) {
            total += row[w];
            withheld += discount(row[w]);
        }
        const std::size_t lowerRow = order > 1 ? context % kPowers[order - 2] * kSymbolCount : 0;
        for (std::size_t w = 0; w < kSymbolCount; ++w) {
            const double lower = below[lowerRow + w];
            p[context * kSymbolCount + w] = static_cast<float>(
                total == 0 ? lower : (row[w] - discount(row[w]) + withheld * lower) / total);
        }
    }
    return p;
}

std::uint8_t quantised(double probability) {
    if (!(probability > 0)) {  // NaN too: never cast to a byte
        return kImpossible;
    }
    const double units = std::round(-std::log(probability) * kUnitsPerNat);
    return static_cast<std::uint8_t>(std::clamp(units, 0.0, double{kImpossible - 1}));
}

void putVarint(std::uint32_t value, std::string& out) {
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

void putWord(std::uint32_t value, std::string& out) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>(value >> shift & 0xFF));
    }
}

class Reader {
  public:
    explicit Reader(std::span<const char> bytes) : bytes_(bytes) {}

    std::uint32_t varint() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = static_cast<unsigned char>(next());
            value |= std::uint32_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) {
                return value;
            }
        }
        throw std::runtime_error("the language model holds a malformed number");
    }

    std::uint32_t word() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            value |= std::uint32_t{static_cast<unsigned char>(next())} << shift;
        }
        return value;
    }

    std::string_view text(std::size_t length) {
        if (bytes_.size() - at_ < length) {
            throw std::runtime_error("the language model is cut short");
        }
        const std::string_view result(bytes_.data() + at_, length);
        at_ += length;
        return result;
    }

    bool atEnd() const { return at_ == bytes_.size(); }

  private:
    char next() {
        if (at_ >= bytes_.size()) {
            throw std::runtime_error("the language model is cut short");
        }
        return bytes_[at_++];
    }

    std::span<const char> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

void FiveGramCounts::add(std::string_view cleaned) {
    std::uint32_t index = 0;
    std::size_t run = 0;  // symbols since the last cut, up to five
    for (const char c : cleaned) {
        const auto symbol = symbolIndex(c);
        if (!symbol) {
            run = 0;
            continue;
        }
        index = index % kPowers[kOrder - 1] * kSymbolCount + static_cast<std::uint32_t>(*symbol);
        run = std::min(run + 1, kOrder);
        if (run == kOrder) {
            ++counts_[index];
        }
    }
}

std::vector<FiveGramCounts::Entry> FiveGramCounts::sorted() const {
    std::vector<Entry> entries;
    entries.reserve(counts_.size());
    for (const auto& [index, count] : counts_) {
        entries.push_back({index, count});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.index < b.index; });
    return entries;
}

std::string serialiseCounts(const std::array<std::vector<FiveGramCounts::Entry>, 4>& variants) {
    std::string out(kMagic);
    for (std::size_t slot = 0; slot < variants.size(); ++slot) {
        std::string payload;
        std::uint32_t previous = 0;
        for (const auto& entry : variants[slot]) {
            putVarint(entry.index - previous, payload);
            putVarint(entry.count, payload);
            previous = entry.index;
        }
        putWord(static_cast<std::uint32_t>(slot), out);
        putWord(static_cast<std::uint32_t>(variants[slot].size()), out);
        putWord(static_cast<std::uint32_t>(payload.size()), out);
        out += payload;
    }
    return out;
}

std::size_t modelFileHeaderSize() {
    return kMagic.size();
}

bool startsLikeModelFile(std::span<const char> head) {
    return head.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), head.begin());
}

namespace {

// One variant's (index delta, count) pairs, every one checked: the indices rise, stay below
// 28^5 and fill the payload exactly; no count is zero (its context would divide by zero).
std::vector<FiveGramCounts::Entry> decodedCounts(std::string_view payload, std::uint32_t entries) {
    if (entries > payload.size() / 2) {  // every pair takes two bytes at least
        throw std::runtime_error("the language model is cut short");
    }
    Reader reader(payload);
    std::vector<FiveGramCounts::Entry> counts;
    counts.reserve(entries);
    std::uint32_t index = 0;
    for (std::uint32_t k = 0; k < entries; ++k) {
        const std::uint32_t delta = reader.varint();
        if ((k > 0 && delta == 0) || delta >= kFiveGrams - index) {
            throw std::runtime_error("the language model's 5-grams are out of order");
        }
        index += delta;
        const std::uint32_t count = reader.varint();
        if (count == 0) {
            throw std::runtime_error("the language model counts a 5-gram zero times");
        }
        counts.push_back({index, count});
    }
    if (!reader.atEnd()) {
        throw std::runtime_error("the language model holds bytes after its 5-grams");
    }
    return counts;
}

constexpr std::array<const char*, 4> kVariantNames = {
    "text without word gaps or full stops", "text with full stops and without word gaps",
    "text with word gaps and without full stops", "text with word gaps and full stops"};

// Counts a model can be made from: some 5-grams, and every letter (a model without some letter
// could never decrypt a text that has it).
void requireUsable(const std::vector<FiveGramCounts::Entry>& counts, std::size_t slot) {
    if (counts.empty()) {
        throw std::runtime_error(std::string("the language model has no 5-grams for ") +
                                 kVariantNames[slot]);
    }
    std::array<bool, kSymbolCount> seen{};
    for (const auto& entry : counts) {
        seen[entry.index % kSymbolCount] = true;
    }
    for (std::size_t s = 0; s < 26; ++s) {
        if (!seen[s]) {
            throw std::runtime_error(std::string("the language model never has the letter ") +
                                     kAlphabet[s] + " for " + kVariantNames[slot]);
        }
    }
}

}  // namespace

std::vector<FiveGramCounts::Entry> countsFromModelFile(std::span<const char> file,
                                                       CleanOptions cleaning) {
    if (!startsLikeModelFile(file)) {
        throw std::runtime_error("not a language model file");
    }
    Reader reader(file);
    reader.text(kMagic.size());
    std::vector<FiveGramCounts::Entry> counts;
    for (std::uint32_t slot = 0; slot < 4; ++slot) {
        const std::uint32_t stored = reader.word();
        const std::uint32_t entries = reader.word();
        const std::string_view payload = reader.text(reader.word());
        if (stored != slot) {
            throw std::runtime_error("the language model's cleaning variants are out of order");
        }
        // Every variant is checked, not only the one asked for: a damaged file is refused whole.
        auto decoded = decodedCounts(payload, entries);
        requireUsable(decoded, slot);
        if (slot == variantSlot(cleaning)) {
            counts = std::move(decoded);
        }
    }
    if (!reader.atEnd()) {
        throw std::runtime_error("the language model holds bytes after its last variant");
    }
    return counts;
}

LanguageModel LanguageModel::fromFile(std::span<const char> file, CleanOptions cleaning) {
    return LanguageModel(countsFromModelFile(file, cleaning));
}

LanguageModel::LanguageModel(std::span<const FiveGramCounts::Entry> counts, std::size_t order) {
    // Continuation counts for the orders 4 down to 1, from the 5-grams seen.
    std::vector<std::uint32_t> four(kPowers[4], 0);
    double symbols = 0;
    for (const auto& entry : counts) {
        ++four[entry.index % kPowers[4]];
        frequency_[entry.index % kSymbolCount] += entry.count;
        symbols += entry.count;
    }
    for (double& f : frequency_) {
        f = symbols > 0 ? f / symbols : 0;
    }
    const auto three = continuationCounts(four, 4);
    const auto two = continuationCounts(three, 3);
    const auto one = continuationCounts(two, 2);
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        possible_[s] = one[s] > 0;
    }
    const auto possibleSymbols =
        static_cast<double>(std::count(possible_.begin(), possible_.end(), true));
    std::vector<float> uniform(kSymbolCount);
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        uniform[s] = possible_[s] ? static_cast<float>(1.0 / possibleSymbols) : 0.0F;
    }
    const auto p1 = interpolate(one, uniform, 1);
    const auto p2 = interpolate(two, p1, 2);
    const auto p3 = interpolate(three, p2, 3);
    const auto p4 = interpolate(four, p3, 4);

    // Every 5-gram starts with the order below (or the order asked for), ignoring the symbols
    // before it; the 5-gram order then comes from the real counts, sparse.
    const std::size_t base = std::clamp<std::size_t>(order, 1, kOrder - 1);
    const std::array<const std::vector<float>*, 4> orders = {&p1, &p2, &p3, &p4};
    const std::vector<float>& below = *orders[base - 1];
    std::vector<std::uint8_t> lowerCosts(below.size());
    std::transform(below.begin(), below.end(), lowerCosts.begin(), quantised);
    table_.resize(kFiveGrams);
    for (std::uint32_t context = 0; context < kPowers[4]; ++context) {
        std::memcpy(&table_[context * kSymbolCount],
                    &lowerCosts[context % kPowers[base - 1] * kSymbolCount], kSymbolCount);
    }
    if (order < kOrder) {
        return;
    }
    std::vector<std::uint32_t> countOnly(counts.size());
    std::transform(counts.begin(), counts.end(), countOnly.begin(),
                   [](const FiveGramCounts::Entry& e) { return e.count; });
    const Discounts discount(countOnly);
    std::array<double, kSymbolCount> row{};
    for (std::size_t first = 0; first < counts.size();) {
        const std::uint32_t context = counts[first].index / kSymbolCount;
        std::size_t last = first;
        double total = 0;
        double withheld = 0;
        row.fill(0);
        for (; last < counts.size() && counts[last].index / kSymbolCount == context; ++last) {
            row[counts[last].index % kSymbolCount] = counts[last].count;
            total += counts[last].count;
            withheld += discount(counts[last].count);
        }
        const float* lower = &p4[context % kPowers[3] * kSymbolCount];
        for (std::size_t w = 0; w < kSymbolCount; ++w) {
            table_[context * kSymbolCount + w] =
                quantised((row[w] - discount(row[w]) + withheld * lower[w]) / total);
        }
        first = last;
    }
}

double LanguageModel::probability(std::uint32_t fiveGram) const {
    const std::uint8_t units = table_[fiveGram];
    return units == kImpossible ? 0.0 : std::exp(-units / kUnitsPerNat);
}

}  // namespace homophon::solver

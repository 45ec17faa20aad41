/*
 * Counts the symbols and codes of three texts and turns the counts into charts, sentences, heat
 * maps and CSV. countFrequencies does the tallying once; the functions after it only read its
 * FrequencyCounts, so a changed switch or language needs no new count. frequencyView copies the
 * counts, drops the word gaps if asked, and derives figures, bars and scales from that copy, so
 * they agree with each other. The pair maps and the CSV take no view options and work on the full
 * tallies.
 */
#include "frequency_view.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "cipher/decryption.h"
#include "cipher/keyset.h"
#include "cipher/one_to_one.h"
#include "numbers.h"
#include "texts.h"

namespace homophon::lesson {

namespace {

// The normalised index of coincidence of German prose cleaned by our rules (about 0.075 for a
// pair, times 28) and that of a flat text. A one-to-one substitution keeps the raw index; over
// the 100 codes that is 2.1 / 28 * 100 normalised.
constexpr double kGermanIc = 2.1;
constexpr double kFlatIc = 1.0;
// Comes to 7.5: 2.1 / 28 is a raw index of 0.075, and times 100 codes gives 7.5.
constexpr double kOneToOneIc = kGermanIc / kSymbolCount * kCodeCount;
// The raw index of German text, which the headline's scale always reaches.
constexpr double kGermanRawIc = kGermanIc / kSymbolCount;
// The share axis is drawn in quarters.
constexpr int kShareQuarters = 4;
// Below this share of the plaintext's raw index the codes count as flattened.
constexpr double kFlattened = 0.75;

using Counts28 = std::array<Count, kSymbolCount>;
using Counts100 = std::array<Count, kCodeCount>;

std::string cleanedPlain(const FrequencySides& sides) {
    return sides.plainIsCleaned ? sides.plain : cleanedText(sides.plain, sides.cleaning);
}

// An incomplete key set yields no codes here, and the slot numbers stand in as the key, so the
// one-to-one text can be built in either case.
KeyCodeArray keyOrSlotNumbers(const std::string& keySet) {
    if (const auto key = parseKeySet(keySet).codes) {
        return *key;
    }
    return identityKeyCodes();
}

std::string symbolName(std::size_t k) {
    return {kAlphabet[k]};
}

std::string codeName(std::size_t code) {
    return TwoDigitCode(static_cast<unsigned>(code));
}

// The test for kNoSlot has to come first, since symbolOfSlot is meant for real slots only.
bool isGapCode(const FrequencyCounts& counts, std::size_t code) {
    return counts.slotOfCode[code] != kNoSlot && symbolOfSlot(counts.slotOfCode[code]) == kWordGap;
}

// Works on a copy, so the tally keeps its gaps for the next view. Under this substitution the gap
// has a single code, and clearing that one entry removes it from the shown text's length as well.
Counts100 oneToOneCountsShown(const FrequencyCounts& counts, bool withoutGaps) {
    Counts100 shown = counts.oneToOne.counts();
    if (withoutGaps) {
        shown[counts.oneToOneGap] = 0;
    }
    return shown;
}

// The members in table order, or by count with the most frequent first (ties in table order).
std::vector<std::size_t> barOrder(std::span<const Count> counts, bool byCount) {
    // Holds indices, not counts, so a bar still knows its member after sorting. Counts of 3, 5, 5
    // give the order 1, 2, 0 by count and 0, 1, 2 in table order.
    std::vector<std::size_t> order(counts.size());
    std::iota(order.begin(), order.end(), 0);
    if (byCount) {
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
    }
    return order;
}

// Each code's expected share under a flat spread of its symbol's share (of the counts shown)
// over the symbol's codes in the key set; none for a code that stands for nothing. Without the
// word gaps the letters' shares grow, and so do their codes' marks.
std::array<std::optional<double>, kCodeCount> expectedShares(const FrequencyCounts& counts,
                                                             const Counts100& shown) {
    Counts28 groups{};
    std::array<std::size_t, kSymbolCount> codesOf{};
    Count length = 0;
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        // Added before the skip below, so codes that stand for nothing still count towards the
        // length. The bars' shares are taken of the same total, which keeps marks and bars
        // comparable.
        length += shown[code];
        if (counts.slotOfCode[code] == kNoSlot) {
            continue;
        }
        const std::size_t symbol = *symbolIndex(symbolOfSlot(counts.slotOfCode[code]));
        groups[symbol] += shown[code];
        ++codesOf[symbol];
    }
    std::array<std::optional<double>, kCodeCount> expected{};
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        if (counts.slotOfCode[code] != kNoSlot) {
            const std::size_t symbol = *symbolIndex(symbolOfSlot(counts.slotOfCode[code]));
            // The divisor is at least 1 here: the first pass counted this very code under its
            // symbol.
            expected[code] = shareOf(groups[symbol], length) / static_cast<double>(codesOf[symbol]);
        }
    }
    return expected;
}

std::string barTip(const std::string& name, Count n, double share, Language language) {
    return name + ": " + formatCount(n, language) + " (" + formatPercent(share, 2, language) + ")";
}

std::vector<std::string> icSentences(const FrequencyFigures& f, std::size_t alphabet,
                                     Language language) {
    const std::string members = std::to_string(alphabet);
    return {format("analysis.sentence.raw", {formatDecimal(f.ic, 4, language)}, language),
            format("analysis.sentence.normalised",
                   {formatDecimal(f.icNormalized, 2, language), members}, language)};
}

// The alphabet's size alone tells the kinds of chart apart, here and in the functions below. Both
// the homophonic and the one-to-one column pass 100 and so share the wording for codes.
std::string figuresLine(const FrequencyFigures& f, std::size_t alphabet, Language language) {
    return format(alphabet == kCodeCount ? "analysis.figures.codes" : "analysis.figures.symbols",
                  {formatCount(f.length, language), formatCount(f.distinct, language),
                   std::to_string(alphabet)},
                  language);
}

// The scale's text and its marks, each named with its value as `valueText` writes it.
template <class ValueText>
std::string spokenScale(const FrequencyScale& scale, const ValueText& valueText,
                        Language language) {
    std::string marks;
    for (const ScaleMark& mark : scale.marks) {
        marks += (marks.empty() ? "" : ", ") + mark.label + " " + valueText(mark.value);
    }
    return format("analysis.scale.spoken", {scale.text, marks}, language);
}

// Call this last: the spoken form is built from the text and the marks already in the scale, and
// later changes to them would not reach it.
FrequencyScale withDecimalsSpoken(FrequencyScale scale, Language language) {
    scale.spoken = spokenScale(
        scale, [&](double value) { return formatDecimal(value, 1, language); }, language);
    return scale;
}

// The marks that hold for a side: over the 28 symbols German text; over the 100 codes a
// one-to-one substitution of it; and a flat text on both.
FrequencyScale icScale(const FrequencyFigures& f, std::size_t alphabet, Language language) {
    const bool codes = alphabet == kCodeCount;
    const double german = codes ? kOneToOneIc : kGermanIc;
    FrequencyScale scale;
    // Leaves room to the right of both the reference mark and the value. Over the symbols the
    // scale ends at 2.1 * 1.15 = 2.415, unless the text's own index is higher: 2.5 moves the end
    // to 2.75.
    scale.top = std::max(german * 1.15, f.icNormalized * 1.1);
    scale.value = f.icNormalized;
    // The raw index stands in the headline and in the sentence above the scale.
    scale.text =
        format(codes ? "analysis.scale.ic.codes" : "analysis.scale.ic.symbols",
               {formatDecimal(f.icNormalized, 3, language), std::to_string(alphabet)}, language);
    scale.marks = {
        {kFlatIc, std::string(text("analysis.mark.flat", language))},
        {german,
         std::string(text(codes ? "analysis.mark.oneToOne" : "analysis.mark.german", language))}};
    return withDecimalsSpoken(std::move(scale), language);
}

FrequencyScale entropyScale(const FrequencyFigures& f, Language language) {
    FrequencyScale scale;
    // The end of the scale and its only mark are the same number, so the bar reads as the part of
    // the possible entropy that the text reaches.
    scale.top = f.entropyMaxBits;
    scale.value = f.entropyBits;
    scale.text = format(
        "analysis.scale.entropy",
        {formatDecimal(f.entropyBits, 3, language), formatDecimal(f.entropyMaxBits, 3, language)},
        language);
    scale.marks = {{f.entropyMaxBits, std::string(text("analysis.mark.maximum", language))}};
    return withDecimalsSpoken(std::move(scale), language);
}

// Builds what the three charts have in common. The figures come from the counts passed in, not
// from a tally, so leaving out the gaps changes length, index and entropy along with the bars. The
// figures line goes in first, and codeColumn relies on that. The symbol and the expected share
// stay unset for the caller to fill in.
FrequencyColumn columnOf(std::string_view title, std::span<const Count> shown, std::size_t alphabet,
                         bool byCount, Language language) {
    FrequencyColumn column;
    column.title = text(title, language);
    column.figures = frequencyFigures(shown);
    column.lines.push_back(figuresLine(column.figures, alphabet, language));
    column.ic = icScale(column.figures, alphabet, language);
    column.entropy = entropyScale(column.figures, language);
    for (const std::size_t member : barOrder(shown, byCount)) {
        FrequencyBar bar;
        bar.label = alphabet == kCodeCount ? codeName(member) : symbolName(member);
        // The table index, not the position in the chart: the callers use it to find the symbol
        // and the expected share after the bars were sorted.
        bar.member = member;
        bar.count = shown[member];
        bar.share = shareOf(bar.count, column.figures.length);
        bar.tip = barTip(bar.label, bar.count, bar.share, language);
        column.bars.push_back(std::move(bar));
    }
    return column;
}

// Kept apart from columnOf so that a caller can put a sentence of its own between the figures line
// and these two, as oneToOneColumn does.
void appendIcSentences(FrequencyColumn& column, std::size_t alphabet, Language language) {
    for (std::string& sentence : icSentences(column.figures, alphabet, language)) {
        column.lines.push_back(std::move(sentence));
    }
}

FrequencyColumn symbolColumn(const FrequencyCounts& counts, const FrequencyOptions& options,
                             Language language) {
    const Counts28 shown = options.withoutGaps
                               ? homophon::symbolCountsWithoutGaps(counts.symbols.counts())
                               : counts.symbols.counts();
    FrequencyColumn column =
        columnOf("analysis.chart.symbols", shown, kSymbolCount, options.byCount, language);
    for (FrequencyBar& bar : column.bars) {
        // In this chart the member already is the symbol index, so the colour needs no lookup.
        bar.symbol = static_cast<int>(bar.member);
    }
    appendIcSentences(column, kSymbolCount, language);
    return column;
}

// Names the codes of "/" for what they are, where the text shown has word gaps: the most
// frequent symbol on only two codes, which stand out when they are the two largest bars.
std::optional<std::string> gapSentence(const FrequencyCounts& counts, const Counts100& shown,
                                       Language language) {
    std::vector<std::size_t> gaps;
    Count largestOther = 0;
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        if (isGapCode(counts, code)) {
            gaps.push_back(code);
        } else {
            // Codes without a slot are compared too, so a frequent stray code can keep the gap's
            // codes from standing out.
            largestOther = std::max(largestOther, shown[code]);
        }
    }
    // The sentence names two codes, so a key set that gives the gap any other number gets none. A
    // sum of 0 means that the shown text has no gaps to speak of, and it also covers an empty
    // text.
    if (gaps.size() != 2 || shown[gaps[0]] + shown[gaps[1]] == 0) {
        return std::nullopt;
    }
    const Count length = frequencyFigures(shown).length;
    const std::string share =
        formatPercent(shareOf(shown[gaps[0]] + shown[gaps[1]], length), 2, language);
    // The smaller of the two must beat the largest other code outright. With 90 and 80 against 80
    // the level wording is used, with 90 and 81 against 80 the one for codes that stand out.
    const bool standOut = std::min(shown[gaps[0]], shown[gaps[1]]) > largestOther;
    return format(standOut ? "analysis.sentence.gap" : "analysis.sentence.gap.level",
                  {codeName(gaps[0]), codeName(gaps[1]), share}, language);
}

FrequencyColumn codeColumn(const FrequencyCounts& counts, const FrequencyOptions& options,
                           Language language) {
    const Counts100 shown = options.withoutGaps ? homophon::codeCountsWithoutGaps(
                                                      counts.codes.counts(), counts.slotOfCode)
                                                : counts.codes.counts();
    FrequencyColumn column =
        columnOf("analysis.chart.codes", shown, kCodeCount, options.byCount, language);
    // Computed from the shown counts, like the bars, so that both refer to the same text when the
    // gaps are left out.
    const auto expected = expectedShares(counts, shown);
    for (FrequencyBar& bar : column.bars) {
        const char symbol = symbolOfCode(counts, bar.member);
        // A code that stands for nothing keeps the short tip from columnOf, no colour and no mark.
        // Going on would dereference an empty index and an empty expected share.
        if (symbol == '\0') {
            continue;
        }
        bar.symbol = static_cast<int>(*symbolIndex(symbol));
        // Set before the tip, which reads it back. It holds a value here because expectedShares
        // fills in the codes that have a slot, the same ones that get past the check above.
        bar.expected = expected[bar.member];
        bar.tip = format(
            "analysis.tip.code",
            {bar.label, formatCount(bar.count, language), formatPercent(bar.share, 2, language),
             std::string(1, symbol), formatPercent(*bar.expected, 2, language)},
            language);
    }
    // Groups that are not codes have no bar, so they are reported at the end of the figures line,
    // which columnOf put first. Their number comes from the full tally and does not change with
    // the gap switch.
    if (counts.codes.otherGroups() > 0) {
        column.lines.front() +=
            format("analysis.figures.otherGroups",
                   {formatCount(counts.codes.otherGroups(), language)}, language);
    }
    appendIcSentences(column, kCodeCount, language);
    if (auto sentence = gapSentence(counts, shown, language)) {
        column.lines.push_back(std::move(*sentence));
    }
    return column;
}

// The bars keep symbol -1 and no expected share, since neither is filled in after columnOf.
FrequencyColumn oneToOneColumn(const FrequencyCounts& counts, const FrequencyOptions& options,
                               Language language) {
    const Counts100 shown = oneToOneCountsShown(counts, options.withoutGaps);
    FrequencyColumn column =
        columnOf("analysis.chart.oneToOne", shown, kCodeCount, options.byCount, language);
    column.lines.emplace_back(text("analysis.sentence.oneToOne", language));
    appendIcSentences(column, kCodeCount, language);
    return column;
}

// A raw index as the headline writes it: a chance in per cent, or "–" below two members.
std::string rawChance(const FrequencyFigures& f, Language language) {
    return f.length < 2 ? std::string("–") : formatPercent(f.ic, 2, language);
}

// The top is passed in rather than worked out per row, because the rows can only be compared by
// eye if they share one scale. The bar shows the raw index; the normalised one appears in the text
// alone. The floor of 1 / 100 is marked on the plaintext's row too.
FrequencyScale headlineRow(std::string_view id, const FrequencyFigures& f, std::size_t alphabet,
                           double top, Language language) {
    FrequencyScale row;
    row.top = top;
    row.value = f.ic;
    row.text = format(id,
                      {rawChance(f, language), std::to_string(alphabet),
                       formatDecimal(f.icNormalized, 2, language)},
                      language);
    row.marks = {
        {kFlatCodeIc, format("analysis.headline.floor", {std::to_string(kCodeCount)}, language)}};
    row.spoken = spokenScale(
        row, [&](double value) { return formatPercent(value, 2, language); }, language);
    return row;
}

FrequencyHeadline headlineOf(const FrequencyFigures& plain, const FrequencyFigures& oneToOne,
                             const FrequencyFigures& codes, Language language) {
    // For usual texts the German value sets the end, at 0.075 * 1.15 = 0.08625. A short or
    // repetitive text can lie above it: an index of 0.1 in one of the three moves the end to 0.11
    // for all rows.
    const double top =
        std::max({kGermanRawIc * 1.15, plain.ic * 1.1, oneToOne.ic * 1.1, codes.ic * 1.1});
    FrequencyHeadline headline;
    headline.title = text("analysis.headline.title", language);
    headline.rows = {headlineRow("analysis.headline.plain", plain, kSymbolCount, top, language),
                     headlineRow("analysis.headline.oneToOne", oneToOne, kCodeCount, top, language),
                     headlineRow("analysis.headline.codes", codes, kCodeCount, top, language)};
    // The index is a chance over pairs, so a text with fewer than two members has none, and the
    // sentence stays empty.
    if (plain.length >= 2 && codes.length >= 2) {
        // With a plaintext index of 0.075 the limit is 0.05625: codes at 0.012 count as flattened,
        // codes at 0.06 as kept.
        const bool flattened = codes.ic < plain.ic * kFlattened;
        headline.sentence =
            format(flattened ? "analysis.headline.flattened" : "analysis.headline.kept",
                   {rawChance(oneToOne, language), rawChance(codes, language),
                    formatPercent(kFlatCodeIc, 2, language)},
                   language);
    }
    return headline;
}

double largestShare(const FrequencyColumn& column) {
    double top = 0;
    for (const FrequencyBar& bar : column.bars) {
        // The marks are included so that they fit on the axis as well; a bar without one counts as
        // 0. A column without bars gives 0.
        top = std::max({top, bar.share, bar.expected.value_or(0.0)});
    }
    return top;
}

// The CSV's separator and numbers in the language's spreadsheet convention.
struct CsvStyle {
    Language language;
    char separator;
};

CsvStyle csvStyle(Language language) {
    // German numbers have a decimal comma, so a comma between fields would split 7,5 into two
    // cells.
    return {language, language == Language::German ? ';' : ','};
}

// Joins the fields as they are, without quoting, so a field must not contain the separator or a
// line break.
std::string csvLine(const CsvStyle& style, std::initializer_list<std::string> fields) {
    std::string line;
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) {
            line += style.separator;
        }
        line += field;
        first = false;
    }
    return line + '\n';
}

// Every figure of the CSV is below 1000 (shares in per cent, indices, bits), so none carries
// a thousands separator that a spreadsheet would misread.
std::string csvNumber(double value, int decimals, const CsvStyle& style) {
    return formatDecimal(value, decimals, style.language);
}

std::string csvPercent(double share, const CsvStyle& style) {
    // A share of 0.125 becomes 12.5, written with four decimals.
    return csvNumber(100 * share, 4, style);
}

std::string head(std::string_view id, Language language) {
    return std::string(text(id, language));
}

// The summary figures beneath the table, after an empty line.
std::string csvFigures(const FrequencyFigures& figures, const CsvStyle& style) {
    const Language l = style.language;
    // Length and distinct go through std::to_string and not formatCount: a long text has more than
    // 999 members, and a grouping mark in the number could be misread by a spreadsheet.
    return "\n" + csvLine(style, {head("analysis.csv.length", l), std::to_string(figures.length)}) +
           csvLine(style, {head("analysis.csv.distinct", l), std::to_string(figures.distinct)}) +
           csvLine(style, {head("analysis.csv.ic", l), csvNumber(figures.ic, 6, style)}) +
           csvLine(style, {head("analysis.csv.icNormalised", l),
                           csvNumber(figures.icNormalized, 4, style)}) +
           csvLine(style,
                   {head("analysis.csv.entropy", l), csvNumber(figures.entropyBits, 4, style)}) +
           csvLine(style, {head("analysis.csv.entropyMax", l),
                           csvNumber(figures.entropyMaxBits, 4, style)});
}

}  // namespace

// Takes the areas by value and moves the texts out of them, so a caller that is done with its
// strings can move them in and avoid a copy.
FrequencySides frequencySidesOf(MainAreas areas) {
    FrequencySides sides;
    sides.cleaning = areas.cleaning;
    sides.keySet = std::move(areas.keySet);
    if (areas.encrypting) {
        sides.plain = std::move(areas.input);
        sides.plainIsCleaned = areas.inputIsCleaned;
        sides.cipher = std::move(areas.output);
    } else {
        sides.plain = std::move(areas.output);
        // The flag inputIsCleaned describes the input area, which holds the ciphertext here, so it
        // is not consulted. The output of a decryption consists of symbols already.
        sides.plainIsCleaned = true;
        sides.cipher = std::move(areas.input);
    }
    return sides;
}

// Cleans the plaintext once and uses it for both the symbol tally and the one-to-one text, so
// these two describe the same symbols. The key set is read in two ways: cell by cell for the slots
// of the codes, and as a whole for the substitution. An incomplete key set can therefore still
// name some codes while the substitution uses slot numbers.
FrequencyCounts countFrequencies(const FrequencySides& sides) {
    FrequencyCounts counts;
    const std::string plain = cleanedPlain(sides);
    // The tally passes over the blanks between blocks and the marks of unmatched groups.
    counts.symbols.append(plain);
    counts.codes.append(sides.cipher);
    counts.slotOfCode = slotsOfCodes(keyCellsFromText(sides.keySet));
    const KeyCodeArray key = keyOrSlotNumbers(sides.keySet);
    std::string oneToOne;
    appendOneToOneCiphertext(plain, key, oneToOne);
    counts.oneToOne.append(oneToOne);
    // Must use the same key as the substitution above. With another key the view without gaps
    // would clear some letter's code and leave the gap in.
    counts.oneToOneGap = oneToOneCode(*symbolIndex(kWordGap), key);
    return counts;
}

// Expects a code below kCodeCount and does not check it.
char symbolOfCode(const FrequencyCounts& counts, std::size_t code) {
    const std::uint8_t slot = counts.slotOfCode[code];
    return slot == kNoSlot ? '\0' : symbolOfSlot(slot);
}

FrequencyView frequencyView(const FrequencyCounts& counts, const FrequencyOptions& options,
                            Language language) {
    FrequencyView view;
    view.symbols = symbolColumn(counts, options, language);
    view.codes = codeColumn(counts, options, language);
    // Needed even while the contrast is off, because the headline compares all three texts in any
    // case. Only the chart itself depends on the switch.
    const FrequencyFigures oneToOne =
        frequencyFigures(oneToOneCountsShown(counts, options.withoutGaps));
    view.headline = headlineOf(view.symbols.figures, oneToOne, view.codes.figures, language);
    if (options.contrast) {
        view.oneToOne = oneToOneColumn(counts, options, language);
    }
    // The charts share one y-scale, so a bar of the same height means the same share in each. The
    // one-to-one chart takes part only while it is shown, and switching it on can therefore change
    // the scale of the other two.
    view.shareTop = std::max(largestShare(view.symbols), largestShare(view.codes));
    if (view.oneToOne) {
        view.shareTop = std::max(view.shareTop, largestShare(*view.oneToOne));
    }
    view.shareTopText = formatPercent(view.shareTop, 2, language);
    // Runs up to and including the last quarter, which gives five lines. A top of 0.2 puts them at
    // 0, 0.05, 0.1, 0.15 and 0.2; the zero is written without decimals.
    for (int quarter = 0; quarter <= kShareQuarters; ++quarter) {
        const double share = view.shareTop * quarter / kShareQuarters;
        view.shareTicks.push_back({share, formatPercent(share, quarter == 0 ? 0 : 1, language)});
    }
    return view;
}

namespace {

// The pair counts as shares of all pairs, row by row in `order`.
template <class PairAt>
std::vector<double> pairShares(const std::vector<std::size_t>& order, const PairAt& pairAt) {
    // The result is a square in one vector: the pair in row i and column j lies at i * n + j.
    // Counts of 1 and 3 with nothing else become 0.25 and 0.75.
    const std::size_t n = order.size();
    std::vector<double> values(n * n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            values[i * n + j] = static_cast<double>(pairAt(order[i], order[j]));
        }
    }
    const double all = std::accumulate(values.begin(), values.end(), 0.0);
    // A text without pairs leaves the cells at 0; dividing by 0 would turn them into NaN.
    if (all > 0) {
        for (double& v : values) {
            v /= all;
        }
    }
    return values;
}

}  // namespace

PairMap symbolPairs(const FrequencyCounts& counts, bool withTips) {
    PairMap map;
    map.order.resize(kSymbolCount);
    // Rows and columns stay in table order, which is why the labels and tips below can use i and j
    // directly as symbol indices.
    std::iota(map.order.begin(), map.order.end(), 0);
    const SymbolTally& symbols = counts.symbols;
    map.shares =
        pairShares(map.order, [&](std::size_t a, std::size_t b) { return symbols.pair(a, b); });
    for (std::size_t i = 0; i < kSymbolCount; ++i) {
        map.labels.push_back(symbolName(i));
    }
    // The tips are optional because there is one string per cell, 28 * 28 = 784 here. They follow
    // the same row-by-row order as the shares, so one cell index serves both.
    for (std::size_t i = 0; withTips && i < kSymbolCount; ++i) {
        for (std::size_t j = 0; j < kSymbolCount; ++j) {
            map.tips.push_back(symbolName(i) + symbolName(j) + ": " +
                               formatCount(symbols.pair(i, j)));
        }
    }
    return map;
}

PairMap codePairs(const FrequencyCounts& counts, bool withTips) {
    PairMap map;
    map.order.resize(kCodeCount);
    std::iota(map.order.begin(), map.order.end(), 0);
    // Puts codes without a slot at the end, which relies on kNoSlot being greater than any slot
    // number. The stable sort keeps those codes in ascending order among themselves.
    std::stable_sort(map.order.begin(), map.order.end(), [&](std::size_t a, std::size_t b) {
        return counts.slotOfCode[a] < counts.slotOfCode[b];
    });
    const CodeTally& codes = counts.codes;
    map.shares =
        pairShares(map.order, [&](std::size_t a, std::size_t b) { return codes.pair(a, b); });
    char previous = '\0';
    // Codes standing for E, E, N get the labels "E", "" and "N". The other codes get an empty
    // label too, so that the labels still match the rows one to one.
    for (const std::size_t code : map.order) {
        const char symbol = symbolOfCode(counts, code);
        map.labels.push_back(symbol != previous && symbol != '\0' ? std::string(1, symbol)
                                                                  : std::string());
        previous = symbol;
    }
    const auto label = [&](std::size_t code) {
        const char symbol = symbolOfCode(counts, code);
        return symbol == '\0' ? codeName(code) : codeName(code) + " (" + symbol + ")";
    };
    for (std::size_t a = 0; withTips && a < kCodeCount; ++a) {
        for (std::size_t b = 0; b < kCodeCount; ++b) {
            // Goes through the order, unlike symbolPairs, since a row's position is not its code
            // here. With tips this makes 100 * 100 = 10000 strings.
            map.tips.push_back(label(map.order[a]) + " → " + label(map.order[b]) + ": " +
                               formatCount(codes.pair(map.order[a], map.order[b])));
        }
    }
    return map;
}

// Writes the full tally: leaving out the gaps or sorting by count in the view does not change the
// export.
std::string symbolCsv(const FrequencyCounts& counts, Language language) {
    const CsvStyle style = csvStyle(language);
    const SymbolTally& tally = counts.symbols;
    const Count length = tally.figures().length;
    std::string csv =
        csvLine(style, {head("analysis.csv.symbol", language), head("analysis.csv.count", language),
                        head("analysis.csv.share", language)});
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        const Count n = tally.counts()[k];
        csv += csvLine(style,
                       {symbolName(k), std::to_string(n), csvPercent(shareOf(n, length), style)});
    }
    return csv + csvFigures(tally.figures(), style);
}

std::string codeCsv(const FrequencyCounts& counts, Language language) {
    const CsvStyle style = csvStyle(language);
    const CodeTally& tally = counts.codes;
    const Count length = tally.figures().length;
    // Taken from the full counts, like the share column beside it, so the two can be compared row
    // by row.
    const auto expected = expectedShares(counts, tally.counts());
    std::string csv =
        csvLine(style, {head("analysis.csv.code", language), head("analysis.csv.symbol", language),
                        head("analysis.csv.count", language), head("analysis.csv.share", language),
                        head("analysis.csv.expected", language)});
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        const Count n = tally.counts()[code];
        const char symbol = symbolOfCode(counts, code);
        csv +=
            csvLine(style, {codeName(code), symbol == '\0' ? std::string() : std::string(1, symbol),
                            std::to_string(n), csvPercent(shareOf(n, length), style),
                            csvPercent(expected[code].value_or(0.0), style)});
    }
    return csv + csvFigures(tally.figures(), style);
}

}  // namespace homophon::lesson

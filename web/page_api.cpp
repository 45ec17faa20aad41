// The page's calls into the core: the two roads over the one state record, the key grid's code
// marks, the files' bytes and the frequency figures. Every function reads its texts from the
// argument buffers and leaves its text result in the result buffer (bridge.h).
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>

#include "bridge.h"
#include "cipher/cleaning.h"
#include "cipher/decryption.h"
#include "cipher/encryption.h"
#include "cipher/grouping.h"
#include "cipher/keyset.h"
#include "cipher/seed.h"
#include "cipher/segment_encryption.h"
#include "cipher/state.h"
#include "json_writer.h"
#include "lesson/numbers.h"
#include "lesson/samples.h"
#include "lesson/texts.h"
#include "page_files.h"
#include "page_state.h"
#include "text/line_breaks.h"
#include "text/utf8.h"

namespace homophon::web {

CipherState& pageState() {
    static CipherState record = [] {
        CipherState fresh;
        fresh.Random.seedFromClock();
        return fresh;
    }();
    return record;
}

std::optional<lesson::EncryptionDraws>& lastPageEncryption() {
    static std::optional<lesson::EncryptionDraws> draws;
    return draws;
}

namespace {

CipherState& state() {
    return pageState();
}

std::size_t& unmatchedGroups() {
    static std::size_t count = 0;
    return count;
}

}  // namespace

}  // namespace homophon::web

using homophon::web::argument;
using homophon::web::coreText;
using homophon::web::pageText;
using homophon::web::setResult;
using homophon::web::state;

extern "C" {

// Cleans the input area's text (argument 0); the result is the text the area is to show, empty
// when the input was (the area is then left alone).
EMSCRIPTEN_KEEPALIVE void hp_clean(int keepBlanks, int keepPeriods) {
    const homophon::CleanOptions options{keepBlanks != 0, keepPeriods != 0};
    const bool show = homophon::cleanInput(state(), coreText(argument(0)), options);
    setResult(show ? pageText(state().WorkText) : std::string());
}

EMSCRIPTEN_KEEPALIVE double hp_raw_length() {
    return static_cast<double>(state().RawLength);
}

EMSCRIPTEN_KEEPALIVE double hp_clean_length() {
    return static_cast<double>(state().CleanLength);
}

EMSCRIPTEN_KEEPALIVE void hp_five_letter_blocks() {
    setResult(pageText(homophon::fiveLetterBlocks(state().WorkText)));
}

EMSCRIPTEN_KEEPALIVE void hp_work_text() {
    setResult(pageText(state().WorkText));
}

// Draws a key set; with `seeded`, from the generator seeded with `seed`, as `homophon-cli keyset
// --seed` does.
EMSCRIPTEN_KEEPALIVE void hp_draw_key_set(int seeded, std::uint32_t seed) {
    if (seeded != 0) {
        state().Random.seed(seed);
    }
    setResult(homophon::drawKeySet(state()));
}

// Encrypts the cleaned text under the key set drawn last; with `seeded`, segment by segment as
// `homophon-cli encrypt --seed` does, else from the window's one running sequence.
EMSCRIPTEN_KEEPALIVE void hp_encrypt(int seeded, std::uint32_t seed) {
    homophon::web::lastPageEncryption() = homophon::lesson::EncryptionDraws{
        state().KeyCodes, state().Random,
        seeded != 0 ? std::optional<std::uint64_t>(seed) : std::nullopt};
    if (seeded == 0) {
        setResult(homophon::encryptWorkText(state()));
        return;
    }
    std::string out;
    homophon::appendSegmentedCiphertext(state().WorkText, 0, state().KeyCodes, seed, out);
    setResult(std::move(out));
}

// Decrypts the ciphertext (argument 0) under the key-set text (argument 1).
EMSCRIPTEN_KEEPALIVE void hp_decrypt() {
    state().WorkText.clear();
    const auto result =
        homophon::decryptInput(state(), coreText(argument(0)), coreText(argument(1)));
    homophon::web::unmatchedGroups() = result.unmatchedGroups;
    setResult(pageText(result.output));
}

EMSCRIPTEN_KEEPALIVE double hp_unmatched_groups() {
    return static_cast<double>(homophon::web::unmatchedGroups());
}

// The grid takes the cells of a key-set text (argument 0), as decryption will read them.
EMSCRIPTEN_KEEPALIVE void hp_take_key_cells() {
    state().KeyCells = homophon::keyCellsFromText(coreText(argument(0)));
}

EMSCRIPTEN_KEEPALIVE void hp_reset_key_cells() {
    homophon::resetKeyCells(state());
}

EMSCRIPTEN_KEEPALIVE void hp_key_cells() {
    setResult(homophon::web::keyCellsJson(state().KeyCells));
}

// The text the input area starts with, the window's too.
EMSCRIPTEN_KEEPALIVE void hp_sample_text() {
    setResult(pageText(homophon::lesson::startingSampleBytes()));
}

// Chooses the language tagged "de" or "en" (argument 0; German for any other) for every text the
// core gives from now on, and gives the catalogue in it as a JSON object from id to text.
EMSCRIPTEN_KEEPALIVE void hp_texts() {
    using homophon::lesson::Language;
    const Language language =
        homophon::lesson::languageOfTag(argument(0)).value_or(Language::German);
    homophon::lesson::setCurrentLanguage(language);
    setResult(homophon::lesson::catalogueJson(language));
}

// Numbers as the chosen language writes them ("9.938", "2,17", "15,6 %").
EMSCRIPTEN_KEEPALIVE void hp_format_count(double count) {
    setResult(homophon::lesson::formatCount(static_cast<std::uint64_t>(count)));
}

EMSCRIPTEN_KEEPALIVE void hp_format_decimal(double value, int decimals) {
    setResult(homophon::lesson::formatDecimal(value, decimals));
}

EMSCRIPTEN_KEEPALIVE void hp_format_percent(double share, int decimals) {
    setResult(homophon::lesson::formatPercent(share, decimals));
}

// The seed of the "Startwert" field's text (argument 0): -1 for none (a blank field), -2 for a
// text that is no seed.
EMSCRIPTEN_KEEPALIVE double hp_seed_of() {
    const homophon::SpokenSeed read = homophon::seedOfSpoken(coreText(argument(0)));
    if (read.seed) {
        return *read.seed;
    }
    return read.fault == homophon::SeedFault::Empty ? -1 : -2;
}

// A file for the input area (argument 0): UTF-8 where all of it is, else Windows-1252.
EMSCRIPTEN_KEEPALIVE void hp_read_text_file() {
    setResult(homophon::web::inputFileText(argument(0)));
}

// A key-set file (argument 0): its bytes as Windows-1252, every line break CR LF.
EMSCRIPTEN_KEEPALIVE void hp_read_key_file() {
    setResult(homophon::web::keyFileText(argument(0)));
}

// The window's warning for the key-set area's text (argument 1) loaded from the file named in
// argument 0, empty when it is a whole key set.
EMSCRIPTEN_KEEPALIVE void hp_key_set_warning() {
    setResult(homophon::web::keySetWarningOf(argument(0), argument(1)));
}

// The bytes of a file saved from a text area (argument 0): Windows-1252 with CR LF.
EMSCRIPTEN_KEEPALIVE void hp_file_bytes() {
    setResult(coreText(argument(0)));
}

// The slot whose key cell the code group under the cursor matches, as decryption reads the
// cells; -1 for none. Argument 0 is the ciphertext area's text, argument 1 its text before the
// cursor.
EMSCRIPTEN_KEEPALIVE int hp_slot_at_cursor() {
    const std::string ciphertext = coreText(argument(0));
    const std::size_t at = coreText(argument(1)).size() / 3 * 3;  // the group's first character
    if (at + 1 >= ciphertext.size()) {
        return -1;
    }
    const auto& cells = state().KeyCells;
    for (std::size_t slot = 0; slot < homophon::kSlotCount; ++slot) {
        if (cells[slot].size() == 2 && cells[slot][0] == ciphertext[at] &&
            cells[slot][1] == ciphertext[at + 1]) {
            return static_cast<int>(slot);
        }
    }
    return -1;
}

// Where the code of `slot` stands in the ciphertext area's text (argument 0): the start of
// every group that its key cell matches, counted in the area's characters (its line breaks are
// one LF there, CR LF in the core), as a JSON array.
EMSCRIPTEN_KEEPALIVE void hp_marks_of_slot(int slot) {
    const std::string& cell = state().KeyCells.at(static_cast<std::size_t>(slot));
    const std::string ciphertext = coreText(argument(0));
    homophon::web::JsonWriter json;
    json.open('[');
    if (cell.size() == 2) {
        std::size_t pageOffset = 0;
        std::size_t counted = 0;  // core bytes whose page offset is in pageOffset
        std::size_t group = 0;
        homophon::GroupReader reader;
        reader.append(ciphertext, [&](char first, char second) {
            const std::size_t start = 3 * group++;
            for (; counted < start; ++counted) {
                pageOffset +=
                    ciphertext[counted] == '\n' && counted > 0 && ciphertext[counted - 1] == '\r'
                        ? 0
                        : 1;
            }
            if (first == cell[0] && second == cell[1]) {
                json.number(static_cast<double>(pageOffset));
            }
        });
    }
    json.close(']');
    setResult(std::move(json.text()));
}

// The homophone table for the grid: every symbol with its first slot and its number of slots.
EMSCRIPTEN_KEEPALIVE void hp_homophone_table() {
    homophon::web::JsonWriter json;
    json.open('[');
    for (std::size_t k = 0; k < homophon::kSymbolCount; ++k) {
        const auto run = homophon::HomophoneTable[k];
        json.open('[').string(std::string(1, homophon::kAlphabet[k]));
        json.number(run.first).number(run.count).close(']');
    }
    json.close(']');
    setResult(std::move(json.text()));
}

}  // extern "C"

/*
 * Supplies the solver's tests with models, plaintext and ciphertexts. A model is built on the
 * first request for its cleaning variant and then shared by reference until the process ends,
 * while the held-out excerpt is read and cleaned again at each call. A file that cannot be opened,
 * or an excerpt that is too short, throws instead of giving a test less than it asked for.
 */
#include "model_support.h"

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>

#include "cipher/encryption.h"
#include "cipher/keyset.h"

namespace homophon::test {

namespace {

std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(std::string("cannot read ") + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

const solver::LanguageModel& shippedModel(CleanOptions cleaning) {
    static std::map<std::size_t, std::unique_ptr<solver::LanguageModel>> models;
    auto& model = models[solver::variantSlot(cleaning)];
    if (!model) {
        // Read once for all variants. If reading or parsing throws, the map's entry stays null, so
        // the next call tries again.
        static const std::string bytes = readFile(HOMOPHON_MODEL_PATH);
        model = std::make_unique<solver::LanguageModel>(
            solver::LanguageModel::fromFile(bytes, cleaning));
    }
    return *model;
}

std::string heldOutSymbols(std::size_t symbols, CleanOptions cleaning) {
    const std::string cleaned = cleanedText(readFile(HOMOPHON_HELDOUT_PATH), cleaning);
    if (cleaned.size() < symbols) {
        throw std::runtime_error("the held-out excerpt is too short");
    }
    return cleaned.substr(0, symbols);
}

std::string encryptedWithSeed(const std::string& plaintext, std::uint32_t seed, KeyCodeArray* key) {
    CipherState state;
    // One generator draws first the key set, then the encryption's choices: a draw added in
    // between would change the ciphertext a seed gives.
    state.Random.seed(seed);
    drawKeySet(state);
    std::string ciphertext;
    appendCiphertext(plaintext, state.KeyCodes, state.Random, ciphertext);
    if (key != nullptr) {
        *key = state.KeyCodes;
    }
    return ciphertext;
}

}  // namespace homophon::test

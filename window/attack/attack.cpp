/*
 * Runs a key search on a thread of its own and measures a recovered key against the true one. An
 * AttackRun starts its worker on construction; the worker fetches the language model, builds the
 * solver, runs it and raises finished_ as its last act, while another thread may ask for
 * progress(). compareKeys() stands apart from the search and works on plain key arrays.
 */
#include "window/attack/attack.h"

#include <QFile>

#include <chrono>
#include <span>
#include <stdexcept>
#include <utility>

#include "cipher/alphabet.h"

namespace homophon::window {

namespace {

// The model that ships inside the program (solver/model, built by solver/model/build.sh).
constexpr const char* kBuiltInModel = ":/homophon/german.ngrams";

// The symbol that every code stands for under a key.
std::array<char, kSlotCount> symbolsOfCodes(const KeyCodeArray& key) {
    // Inverts the key, which maps slots to codes: if key[5] is 42, symbols[42] becomes
    // symbolOfSlot(5). A code that no slot uses keeps the zero character.
    std::array<char, kSlotCount> symbols{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        symbols[key[slot]] = symbolOfSlot(slot);
    }
    return symbols;
}

}  // namespace

std::shared_ptr<const solver::LanguageModel> builtInModel(CleanOptions cleaning) {
    static std::mutex mutex;
    static std::shared_ptr<const solver::LanguageModel> loaded;
    static std::size_t loadedSlot = 0;
    // Held during loading too, so a second caller waits for the table. After a failure `loaded` is
    // null and the next call tries again.
    const std::lock_guard lock(mutex);
    if (loaded == nullptr || loadedSlot != solver::variantSlot(cleaning)) {
        loaded.reset();  // frees the old table before the new one is built
        QFile file(QString::fromLatin1(kBuiltInModel));
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error(file.errorString().toStdString());
        }
        const QByteArray bytes = file.readAll();
        loaded = std::make_shared<const solver::LanguageModel>(solver::LanguageModel::fromFile(
            std::span<const char>(bytes.constData(), static_cast<std::size_t>(bytes.size())),
            cleaning));
        loadedSlot = solver::variantSlot(cleaning);
    }
    return loaded;
}

AttackRun::AttackRun(solver::Ciphertext ciphertext, CleanOptions cleaning,
                     solver::SolveOptions options)
    : ciphertext_(std::move(ciphertext)),
      cleaning_(cleaning),
      options_(std::move(options)),
      worker_([this](const std::stop_token& cancel) { search(cancel); }) {}

void AttackRun::search(const std::stop_token& cancel) {
    try {
        model_ = builtInModel(cleaning_);
    } catch (const std::runtime_error& failure) {
        error_ = failure.what();
        finished_.store(true, std::memory_order_release);
        return;
    }
    if (!cancel.stop_requested()) {
        {
            // Guards only the making of solver_, which progress() reads under the same lock; run()
            // goes without it, so progress can be asked for during the search.
            const std::lock_guard lock(mutex_);
            solver_ = std::make_unique<solver::Solver>(*model_, ciphertext_, options_);
        }
        solver::SolveResult answer = solver_->run(cancel);
        if (answer.restarts > 0) {
            result_ = std::move(answer);
        }
    }
    // The release order makes error_ and result_, written before, visible to a thread that reads
    // true here with acquire order.
    finished_.store(true, std::memory_order_release);
}

std::optional<solver::Progress> AttackRun::progress() const {
    const std::lock_guard lock(mutex_);
    if (solver_ == nullptr) {
        return std::nullopt;
    }
    return solver_->progress();
}

KeyComparison compareKeys(const std::vector<std::uint8_t>& codes, const KeyCodeArray& trueKey,
                          const KeyCodeArray& recovered) {
    // Compares symbols, not slots, so two codes of one symbol that have changed places still count
    // as right. For the codes 7, 7, 9 with only 7 recovered, rightSymbols is 2 of 3 positions and
    // rightCodes is 1 of 2.
    const auto truth = symbolsOfCodes(trueKey);
    const auto found = symbolsOfCodes(recovered);
    KeyComparison comparison;
    comparison.rightPositions.reserve(codes.size());
    std::array<bool, kSlotCount> occurs{};
    for (const std::uint8_t code : codes) {
        const bool right = truth[code] == found[code];
        comparison.rightPositions.push_back(right);
        comparison.rightSymbols += right ? 1 : 0;
        occurs[code] = true;
    }
    for (std::size_t code = 0; code < kSlotCount; ++code) {
        if (occurs[code]) {
            ++comparison.codes;
            comparison.rightCodes += truth[code] == found[code] ? 1 : 0;
        }
    }
    return comparison;
}

}  // namespace homophon::window

/*
 * Exposes the embedded model bytes as a span and parses them on demand into a single cached table,
 * which a mutex guards together with its variant's slot.
 */
#include "builtin_model.h"

#include <cstddef>
#include <mutex>

namespace homophon::solver {

namespace embedded {
extern const char kModel[];
extern const std::size_t kModelSize;
}  // namespace embedded

std::span<const char> builtInModelFile() {
    return {embedded::kModel, embedded::kModelSize};
}

std::shared_ptr<const LanguageModel> builtInModel(CleanOptions cleaning) {
    static std::mutex mutex;
    static std::shared_ptr<const LanguageModel> loaded;
    static std::size_t loadedSlot = 0;
    const std::lock_guard lock(mutex);
    if (loaded == nullptr || loadedSlot != variantSlot(cleaning)) {
        loaded.reset();  // frees the old table before the new one is built
        loaded = std::make_shared<const LanguageModel>(
            LanguageModel::fromFile(builtInModelFile(), cleaning));
        // Set only after loading succeeds; if loading throws, loaded stays null and the next call
        // tries again.
        loadedSlot = variantSlot(cleaning);
    }
    return loaded;
}

}  // namespace homophon::solver

// Throughput of the cipher core on German text; equal bytes per second across the sizes show that
// every operation is linear in the text length.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "cipher/cleaning.h"
#include "cipher/decryption.h"
#include "cipher/encryption.h"
#include "cipher/keyset.h"
#include "cipher/random_source.h"
#include "german_text.h"

namespace homophon::bench {
namespace {

constexpr std::uint32_t kSeed = 20261221;

// The inputs of one text size, built once because the benchmarks run each size several times.
struct Inputs {
    std::string raw;
    std::string cleaned;
    std::string keyText;
    std::string ciphertext;
};

const Inputs& inputsOfSize(std::size_t bytes) {
    static std::map<std::size_t, Inputs> cache;
    auto [at, isNew] = cache.try_emplace(bytes);
    if (isNew) {
        Inputs& in = at->second;
        CipherState state;
        state.Random.seed(kSeed);
        in.raw = germanText(bytes);
        cleanInput(state, in.raw, {});
        in.cleaned = state.WorkText;
        in.keyText = drawKeySet(state);
        in.ciphertext = encryptWorkText(state);
    }
    return at->second;
}

void setThroughput(benchmark::State& state, std::size_t bytesPerIteration) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytesPerIteration));
}

void BM_Cleaning(benchmark::State& state) {
    const Inputs& in = inputsOfSize(static_cast<std::size_t>(state.range(0)));
    CipherState cipher;
    for (auto _ : state) {
        cleanInput(cipher, in.raw, {});
        benchmark::DoNotOptimize(cipher.WorkText.data());
    }
    setThroughput(state, in.raw.size());
}

// Into one reused buffer: a fresh 48 MiB result each time would be served by a new mapping from
// the allocator and time the page faults of this machine, not the encryption.
void BM_Encryption(benchmark::State& state) {
    const Inputs& in = inputsOfSize(static_cast<std::size_t>(state.range(0)));
    CipherState cipher;
    cipher.Random.seed(kSeed);
    drawKeySet(cipher);
    std::string ciphertext;
    for (auto _ : state) {
        ciphertext.clear();
        appendCiphertext(in.cleaned, cipher.KeyCodes, cipher.Random, ciphertext);
        benchmark::DoNotOptimize(ciphertext.data());
    }
    setThroughput(state, in.cleaned.size());
}

void BM_Decryption(benchmark::State& state) {
    const Inputs& in = inputsOfSize(static_cast<std::size_t>(state.range(0)));
    CipherState cipher;
    for (auto _ : state) {
        cipher.WorkText.clear();  // decryption appends; keep every iteration the same work
        const DecryptResult result = decryptInput(cipher, in.ciphertext, in.keyText);
        benchmark::DoNotOptimize(result.output.data());
    }
    setThroughput(state, in.ciphertext.size());
}

// Drawing a key set does not depend on the text, so it is timed on its own: about 519 bounded
// draws per key set.
void BM_KeySetDrawing(benchmark::State& state) {
    CipherState cipher;
    cipher.Random.seed(kSeed);
    for (auto _ : state) {
        const std::string text = drawKeySet(cipher);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void textSizes(benchmark::internal::Benchmark* b) {
    b->Arg(64 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);
}

// The random source's engine against std::mt19937, which gives the same sequence in wider words.
template <class Engine>
void BM_MersenneTwister(benchmark::State& state) {
    constexpr int kDraws = 4096;
    Engine engine(kSeed);
    std::mt19937 reference(kSeed);
    for (int i = 0; i < kDraws; ++i) {
        if (engine() != reference()) {
            state.SkipWithError("not the sequence of std::mt19937");
            return;
        }
    }
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (int i = 0; i < kDraws; ++i) {
            sum += static_cast<std::uint32_t>(engine());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}

BENCHMARK(BM_Cleaning)->Apply(textSizes);
BENCHMARK(BM_Encryption)->Apply(textSizes);
BENCHMARK(BM_Decryption)->Apply(textSizes);
BENCHMARK(BM_KeySetDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MersenneTwister<std::mt19937>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MersenneTwister<MersenneTwister32>)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace homophon::bench

BENCHMARK_MAIN();

#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time over a copy of its seed
# corpus, all at once. Exits non-zero on any finding; the input that caused it stays in
# <build>/tests/fuzz/runs/<target>/findings/.
#   tests/fuzz/run.sh [seconds per target, default 30]
# The build folder is $HOMOPHON_FUZZ_BUILD (default build/fuzz); it must be one made with clang.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-30}
build=${HOMOPHON_FUZZ_BUILD:-build/fuzz}

# What configuring the project needs, plus clang and its runtime libraries (libFuzzer and the
# sanitizers come with libclang-rt-dev, not with clang itself).
packages=(
    cmake ninja-build clang libclang-rt-dev
    qt6-base-dev libgl-dev libgtest-dev libgmock-dev
)

source scripts/install-missing.sh

install_missing "${packages[@]}"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHOMOPHON_FUZZ=ON -DHOMOPHON_FUZZ_SECONDS="$seconds" -DHOMOPHON_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target homophon-fuzzers
ctest --test-dir "$build" -L fuzz --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Set-up and everyday commands for a Debian 12 machine. Installs what is missing, builds, then
#   ./dev.sh run        starts the program (under Xvfb when there is no display)
#   ./dev.sh test       builds and runs every test
#   ./dev.sh sanitize   builds and runs every test with AddressSanitizer and UBSan
#   ./dev.sh bench      builds and runs the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev          # Qt 6 Widgets, Core, Concurrent and Test
    qt6-svg-dev                     # SVG export of the analysis charts
    libgtest-dev libgmock-dev       # GoogleTest
    libbenchmark-dev                # Google Benchmark
    fonts-liberation                # metric stand-ins for Courier New and Times New Roman
    xvfb xauth                      # a display for machines without one
    qt6-translations-l10n           # Qt's own texts (dialogs, context menus) in German
    poppler-utils                   # pdfinfo, pdftotext: the print tests read the PDF back
    hyperfine time                  # bench/compare
    clang libclang-rt-dev           # libFuzzer and sanitizer runtimes (tests/fuzz/run.sh)
)

source scripts/install-missing.sh

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

command=${1:-}
case "$command" in
run)
    install_missing "${packages[@]}"
    build default
    if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
        exec xvfb-run -a -s '-screen 0 1600x900x24' ./build/default/homophon
    fi
    exec ./build/default/homophon
    ;;
test)
    install_missing "${packages[@]}"
    build default
    ctest --preset default
    ;;
sanitize)
    install_missing "${packages[@]}"
    build sanitize
    ctest --preset sanitize
    ;;
bench)
    install_missing "${packages[@]}"
    build default
    for b in build/default/bench/*/homophon-bench-*; do
        [[ -x $b ]] && "$b"
    done
    ;;
*)
    echo "usage: $0 run|test|sanitize|bench" >&2
    exit 2
    ;;
esac

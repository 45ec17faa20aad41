#!/usr/bin/env bash
# Set-up and everyday commands for a Debian 12 machine. Installs what is missing, builds, then
#   ./dev.sh run        builds the window and the tool, says where both are, starts the window
#                       (under Xvfb when there is no display)
#   ./dev.sh test       builds and runs every test
#   ./dev.sh sanitize   builds and runs every test with AddressSanitizer and UBSan
#   ./dev.sh bench      builds and runs the benchmarks
#   ./dev.sh web        builds the browser edition, build/web/homophon.html
# `run` installs and builds only what the program needs; the others everything.
set -euo pipefail
cd "$(dirname "$0")"

program_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev          # Qt 6 Widgets, Core, Concurrent, Print Support and Test
    qt6-svg-dev                     # SVG export of the analysis charts
    fonts-liberation                # metric stand-ins for Courier New and Times New Roman
    qt6-translations-l10n           # Qt's own texts (dialogs, context menus) in German
)
display_packages=(xvfb xauth)       # a display for machines without one
web_packages=(emscripten nodejs)    # the browser edition: the core in WebAssembly, one page
development_packages=(
    libgtest-dev libgmock-dev       # GoogleTest
    libbenchmark-dev                # Google Benchmark
    poppler-utils                   # pdfinfo, pdftotext: the print tests read the PDF back
    hyperfine time                  # bench/compare
    python3 gnuplot-nox             # bench/solve: its summary and plot; the docs' generators
    cmark-gfm                       # the guide's Markdown into the help's HTML (scripts/help_pages.py)
    clang libclang-rt-dev           # libFuzzer and sanitizer runtimes (tests/fuzz/run.sh)
    desktop-file-utils appstream    # the validators of the desktop entry and the metainfo
    "${web_packages[@]}" chromium   # the browser tests: puppeteer-core drives Chromium
    firefox-esr                     # and Firefox
    openbox x11-utils               # a window manager (and xprop) for the fit and focus tests
)
# npm installs puppeteer-core for the browser tests. Debian's package serves where Node.js came
# from Debian; a Node.js from elsewhere (NodeSource's, say) brings its own npm and conflicts with
# Debian's, so there npm is left as it is.
command -v npm >/dev/null || development_packages+=(npm)
packages=("${program_packages[@]}" "${display_packages[@]}" "${development_packages[@]}")

source scripts/install-missing.sh

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

# The tests and benchmarks on, whatever an earlier `run` configured.
build_everything() {
    cmake --preset default -DHOMOPHON_BUILD_TESTS=ON -DHOMOPHON_BUILD_BENCH=ON >/dev/null
    cmake --build --preset default
}

# Only the two programs. A build folder made before keeps its settings; a fresh one leaves out
# the tests and benchmarks, whose libraries `run` does not install.
build_program() {
    if [[ -f build/default/CMakeCache.txt ]]; then
        cmake --preset default >/dev/null
    else
        cmake --preset default -DHOMOPHON_BUILD_TESTS=OFF -DHOMOPHON_BUILD_BENCH=OFF >/dev/null
    fi
    cmake --build --preset default --target homophon homophon-cli
    cat >&2 <<END
dev.sh: the window is build/default/homophon, the command-line tool build/default/cli/homophon-cli
    (try: build/default/cli/homophon-cli --help).
END
}

# Without a display the window goes to a virtual one, which nobody sees unless told where.
run_on_virtual_display() {
    # shellcheck disable=SC2016 # expanded by the shell that xvfb-run starts
    exec xvfb-run -a -s '-screen 0 1600x900x24' bash -c '
        cat >&2 <<END
dev.sh: there is no display here, so the window runs on the virtual display $DISPLAY (Xvfb).
To see it while it runs, from another terminal (packages x11vnc, x11-apps, imagemagick):
    x11vnc -display $DISPLAY -auth $XAUTHORITY         # then a VNC viewer on port 5900
    XAUTHORITY=$XAUTHORITY xwd -root -display $DISPLAY | convert xwd:- window.png
Ctrl-C ends the program.
END
        exec "$0"' ./build/default/homophon
}

# The program's packages name everything it needs; what they merely recommend (GTK themes,
# systemd, D-Bus and more, about 100 packages) would only make the first run wait.
install_for_program() {
    install_missing --no-install-recommends "$@"
}

command=${1:-}
case "$command" in
run)
    if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
        install_for_program "${program_packages[@]}" "${display_packages[@]}"
        build_program
        run_on_virtual_display
    fi
    install_for_program "${program_packages[@]}"
    build_program
    exec ./build/default/homophon
    ;;
test)
    install_missing "${packages[@]}"
    build_everything
    ctest --preset default
    ;;
sanitize)
    install_missing "${packages[@]}"
    build sanitize
    ctest --preset sanitize
    ;;
bench)
    install_missing "${packages[@]}"
    build_everything
    for b in build/default/bench/*/homophon-bench-*; do
        [[ -x $b ]] && "$b"
    done
    ;;
web)
    install_for_program cmake ninja-build "${web_packages[@]}"
    build web
    echo "dev.sh: the browser edition is build/web/homophon.html"
    ;;
*)
    echo "usage: $0 run|test|sanitize|bench|web" >&2
    exit 2
    ;;
esac

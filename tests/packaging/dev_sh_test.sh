#!/usr/bin/env bash
# dev.sh as a fresh machine meets it, with apt-get, cmake, ctest and xvfb-run replaced by stubs
# that only record what they are asked: `run` installs and builds just the two programs and, with no
# display, says where the window is; it names where both programs landed; `test` installs and builds everything.
# Usage: dev_sh_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
source "$source_dir/tests/packaging/help_options.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/tree/build/default" "$work/bin"
cp "$source_dir/dev.sh" "$work/tree/"
cp "$source_dir/scripts/install-missing.sh" "$work/tree/scripts/"
log=$work/calls

stub() {
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}
stub dpkg-query 'exit 1' # nothing is installed
stub apt-get "echo \"apt-get \$*\" >>'$log'"
stub sudo 'exec "$@"'
stub cmake "echo \"cmake \$*\" >>'$log'"
stub ctest "echo \"ctest \$*\" >>'$log'"
# Takes xvfb-run's options, then runs the command on a made-up display.
stub xvfb-run "while [[ \$1 == -* ]]; do [[ \$1 == -a ]] && shift || shift 2; done
echo \"xvfb-run\" >>'$log'
DISPLAY=:77 XAUTHORITY=/tmp/xvfb-auth exec \"\$@\""
printf '#!/bin/sh\necho "homophon on display $DISPLAY" >>"%s"\n' "$log" >"$work/tree/build/default/homophon"
chmod +x "$work/tree/build/default/homophon"

# dev_sh [VAR=value...] -- ARGS: runs the copy with the stubs first on PATH and no display.
dev_sh() {
    local settings=()
    while [[ $1 != -- ]]; do settings+=("$1"); shift; done
    shift
    : >"$log"
    env -u DISPLAY -u WAYLAND_DISPLAY PATH="$work/bin:$PATH" "${settings[@]}" \
        "$work/tree/dev.sh" "$@" >"$work/out" 2>"$work/err" </dev/null
}
installed() { grep '^apt-get install' "$log" | tr ' ' '\n'; }
has_call() { grep -qE -- "$1" "$log"; }

dev_sh -- run || fail "run without a display: status $?: $(cat "$work/err")"
for package in qt6-base-dev g++ cmake fonts-liberation xvfb; do
    installed | grep -qx "$package" || fail "run does not install $package"
done
for package in clang libclang-rt-dev hyperfine libgtest-dev libbenchmark-dev; do
    ! installed | grep -qx "$package" || fail "run installs $package, which the program does not need"
done
grep '^apt-get install' "$log" | grep -q -- --no-install-recommends ||
    fail "run installs what the packages merely recommend"
has_call '^cmake --preset default .*-DHOMOPHON_BUILD_TESTS=OFF' ||
    fail "a fresh run configures the tests: $(grep '^cmake' "$log")"
has_call '^cmake --build --preset default --target homophon homophon-cli$' ||
    fail "run builds other than the two programs: $(grep '^cmake --build' "$log")"
grep -q 'build/default/cli/homophon-cli' "$work/err" ||
    fail "run does not say where the tool is: $(cat "$work/err")"
grep -q 'build/default/homophon\b' "$work/err" ||
    fail "run does not say where the window is: $(cat "$work/err")"
has_call '^homophon on display :77$' || fail "run did not start the window on Xvfb: $(cat "$log")"
grep -q ':77' "$work/err" || fail "run does not name the virtual display: $(cat "$work/err")"
grep -q 'x11vnc -display :77 -auth /tmp/xvfb-auth' "$work/err" ||
    fail "run does not say how to see the window: $(cat "$work/err")"

dev_sh DISPLAY=:5 -- run || fail "run on a display: status $?"
has_call '^homophon on display :5$' || fail "run on a display did not start the window there"
! has_call '^xvfb-run' || fail "run on a display used Xvfb"
! installed | grep -qx xvfb || fail "run on a display installs xvfb"

dev_sh -- test || fail "test: status $?: $(cat "$work/err")"
for package in qt6-base-dev xvfb clang libclang-rt-dev hyperfine libgtest-dev libbenchmark-dev \
    desktop-file-utils appstream; do
    installed | grep -qx "$package" || fail "test does not install $package"
done
has_call '^cmake --preset default .*-DHOMOPHON_BUILD_TESTS=ON' || fail "test leaves the tests off"
has_call '^cmake --build --preset default$' || fail "test does not build every target"
has_call '^ctest --preset default$' || fail "test does not run ctest"
finish

#!/usr/bin/env bash
# Runs the window tests that need a real window manager (frame, activation, focus) on a virtual
# screen of the given size: Xvfb with openbox. Where neither can be started it skips (77), but
# not on CI, which installs both.
#   with_window_manager.sh TEST_BINARY WIDTHxHEIGHT
set -euo pipefail
binary=$1
size=$2
skip() {
    echo "with_window_manager.sh: $1" >&2
    if [[ "${CI:-}" == true ]]; then
        exit 1
    fi
    exit 77
}
command -v Xvfb >/dev/null || skip "no Xvfb"
command -v openbox >/dev/null || skip "no openbox"

log=$(mktemp -d)
xvfb=
openbox_pid=
cleanup() {
    [[ -n "$openbox_pid" ]] && kill "$openbox_pid" 2>/dev/null || true
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$log"
}
trap cleanup EXIT
# Xvfb takes a display that is free and says which once it listens there.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$log/display" 2>"$log/xvfb" &
xvfb=$!
for _ in $(seq 400); do
    [[ -s "$log/display" ]] && break
    sleep 0.05
done
[[ -s "$log/display" ]] || skip "Xvfb did not start: $(cat "$log/xvfb")"
display=$(cat "$log/display")
export DISPLAY=":$display"
openbox --sm-disable >"$log/openbox" 2>&1 &
openbox_pid=$!
# The window manager is up once it announces itself on the root window.
managing=
for _ in $(seq 400); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep window >/dev/null; then
        managing=yes
        break
    fi
    sleep 0.05
done
[[ -n "$managing" ]] || skip "openbox did not start: $(cat "$log/openbox")"
# It announces itself before it manages new windows.
sleep 0.5
# The X libraries keep what they allocate until the process ends; the offscreen runs of the same
# binary check our own code for leaks.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi
status=0
QT_QPA_PLATFORM=xcb "$binary" --gtest_filter='WithWindowManager*.*' || status=$?
if ((status != 0)); then
    kill -0 "$openbox_pid" 2>/dev/null || echo "with_window_manager.sh: openbox ended" >&2
    cat "$log/openbox" >&2
fi
exit "$status"

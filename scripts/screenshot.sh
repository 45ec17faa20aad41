#!/usr/bin/env bash
# Makes docs/screenshot.png from the real program: starts it on a virtual X display, walks the
# encryption road with the mouse (clean, draw a key set, confirm, encrypt) and grabs the screen;
# then opens the analysis window from the tool bar and grabs it into docs/analysis.png.
# Usage: scripts/screenshot.sh [path/to/homophon]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/homophon}
out=docs/screenshot.png
analysis_out=docs/analysis.png

source scripts/install-missing.sh
install_missing xvfb xdotool imagemagick x11-apps

display=:97
# Whatever was started is stopped on every exit, also one before the program is running.
started=()
stop_started() {
    ((${#started[@]} == 0)) || kill "${started[@]}" 2>/dev/null || true
}
trap stop_started EXIT
Xvfb "$display" -screen 0 1700x1000x24 -nolisten tcp &
started+=($!)
export DISPLAY=$display
sleep 1
QT_QPA_PLATFORM=xcb "$program" &
started+=($!)

window=""
for _ in $(seq 50); do
    window=$(xdotool search --name '^Homophon' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
    sleep 0.2
done
[[ -n $window ]] || { echo "screenshot: the window did not appear" >&2; exit 1; }
sleep 1

# Clicks a button by its place in the window (content offset: menu bar, then the layout).
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.5
}
# The buttons stand in GroupBox3 (GroupBox1 at 8/8 in Panel1 at 0/40, GroupBox3 at 16/200 in it),
# below the menu bar.
base_x=$((8 + 16 + 16 + 90))
base_y=$((40 + 8 + 200))
offset=${HOMOPHON_MENU_HEIGHT:-22}
click "$base_x" $((offset + base_y + 56 + 12))    # Eingabetext Bereinigen
click "$base_x" $((offset + base_y + 160 + 12))   # Keysatz zufällig bestimmen
click "$base_x" $((offset + base_y + 192 + 12))   # Alles korrekt eingestellt?
click "$base_x" $((offset + base_y + 232 + 12))   # Encrypt
xdotool mousemove 0 0
sleep 0.5
import -window "$window" "$out"
echo "screenshot: wrote $out ($(identify -format '%wx%h' "$out"))"

# The analysis window's button stands right of the others in the tool bar.
click $((552 + 11)) $((offset + 8 + 11))
analysis=""
for _ in $(seq 50); do
    analysis=$(xdotool search --name '^Häufigkeitsanalyse' 2>/dev/null | head -n 1) &&
        [[ -n $analysis ]] && break
    sleep 0.2
done
[[ -n $analysis ]] || { echo "screenshot: the analysis window did not appear" >&2; exit 1; }
xdotool windowmove "$analysis" 0 0
sleep 1.5
import -window "$analysis" "$analysis_out"
echo "screenshot: wrote $analysis_out ($(identify -format '%wx%h' "$analysis_out"))"

#!/usr/bin/env bash
# Checks an installed homophon package as a user meets it: both programs on PATH, the man pages,
# an encryption round trip, and the window coming up on an X display (Xvfb).
# Usage: installed-check.sh VERSION       (run on the host and inside a fresh Debian root)
set -euo pipefail
version=$1

die() {
    echo "installed-check: $*" >&2
    exit 1
}

[[ $(command -v homophon-cli) == /usr/bin/homophon-cli ]] || die "homophon-cli is not in /usr/bin"
[[ $(command -v homophon) == /usr/bin/homophon ]] || die "homophon is not in /usr/bin"
reported=$(homophon-cli --version | head -n 1)
[[ $reported == "homophon-cli $version" ]] || die "homophon-cli --version says '$reported'"
echo "$reported"

for page in homophon homophon-cli; do
    path=$(man -w "$page") || die "man -w $page finds no page"
    echo "man page: $path"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
homophon-cli keyset --seed 1 >"$work/key.txt"
roundtrip=$(printf 'Raumfahrt 5.\nÖl\n' | homophon-cli encrypt --key "$work/key.txt" --seed 2 |
    homophon-cli decrypt --key "$work/key.txt")
[[ $roundtrip == "RAUMFAHRT/FUENF./OEL" ]] || die "round trip gave '$roundtrip'"
echo "round trip: $roundtrip"

# The window is still up after a few seconds (status 124 from timeout), or it ended normally;
# a missing library or platform plugin ends it at once with another status.
status=0
xvfb-run -a -s '-screen 0 1600x900x24' timeout 5 homophon || status=$?
[[ $status -eq 124 || $status -eq 0 ]] || die "homophon ended with status $status on Xvfb"
echo "homophon ran on Xvfb (status $status)"

#!/usr/bin/env bash
# The page's tab switches on long ciphertexts: builds homophon.html, installs the pinned
# puppeteer-core beside a copy of the driver, and runs bench/web/tabs.mjs. Usage:
#   bench/web/tabs.sh [GROUPS ...]   (9,938, 900,000 and 16,900,000 unless told;
#                                    HOMOPHON_BROWSER=firefox for Firefox)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/default
cmake --build "$build" --target homophon_web
work=$build/bench/web
mkdir -p "$work"
cp "$root"/tests/web/{package.json,package-lock.json,browser.mjs} "$root/bench/web/tabs.mjs" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
cd "$work"
node tabs.mjs "$build/web/homophon.html" "$@"

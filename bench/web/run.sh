#!/usr/bin/env bash
# The browser edition's benchmark: builds homophon.html and homophon-cli, installs the pinned
# puppeteer-core beside a copy of the driver, and runs bench/web/run.mjs. Usage:
#   bench/web/run.sh [TRIALS [LONG_TRIALS]]   (3 trials a length, 1 on the whole sample text,
#                                            unless told; HOMOPHON_BROWSER=firefox for Firefox)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/default
cmake --build "$build" --target homophon_web homophon-cli
work=$build/bench/web
mkdir -p "$work"
cp "$root"/tests/web/{package.json,package-lock.json,browser.mjs} "$root/bench/web/run.mjs" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
cd "$work"
node run.mjs "$build/web/homophon.html" "$build/cli/homophon-cli" "${1:-3}" "${2:-1}"

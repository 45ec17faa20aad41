#!/usr/bin/env bash
# Fails on a clang-format difference or a clang-tidy finding in our own sources.
# Usage: scripts/lint.sh [build-dir]   (the build dir must hold compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}

mapfile -t sources < <(git ls-files -- 'text/*.cpp' 'text/*.h' 'cipher/*.cpp' 'cipher/*.h' 'solver/*.cpp' 'solver/*.h' 'lesson/*.cpp' 'lesson/*.h' 'cli/*.cpp' 'cli/*.h' \
    'window/*.cpp' 'window/*.h' 'web/*.cpp' 'web/*.h' 'main.cpp' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')

echo "clang-format: ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"

# clang-tidy on the translation units of the program and the tool; tests and benchmarks follow
# GoogleTest's macro style, which the readability checks do not fit.
mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep -E '^(text|cipher|solver|lesson|cli|window)/.*\.cpp$|^main\.cpp$')
echo "clang-tidy: ${#units[@]} translation units"
printf '%s\n' "${units[@]}" |
    xargs -P "$(nproc)" -I{} sh -c 'clang-tidy -p "$0" --quiet "$1" 2>/dev/null || { echo "clang-tidy: findings in $1" >&2; clang-tidy -p "$0" --quiet "$1" 2>&1 | grep -v "warnings generated" >&2; exit 1; }' "$build" {}
echo "lint: clean"

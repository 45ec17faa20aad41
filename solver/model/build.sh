#!/usr/bin/env bash
# Rebuilds the language model solver/model/german.ngrams from the German text of four Debian 12
# packages, and writes the development and held-out texts beside the build.
#   solver/model/build.sh [BUILD_DIR]     (default build/default; homophon-build-model is built)
# Steps: install fortunes-de 0.35-1, debian-paketmanagement-buch 0~2023.03.11, debian-reference-de
# 2.100 and debian-handbook 11.20220922 with apt-get;
# extract_corpus.py writes their text in a fixed order; the C++ builder,
# which cleans with the cipher core's own cleaning, splits it by document, counts the 5-grams of
# the training part and writes the model. The same package versions give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/default}
source scripts/install-missing.sh
sources=(fortunes-de debian-paketmanagement-buch debian-reference-de debian-handbook)
install_missing "${sources[@]}" python3

for p in "${sources[@]}"; do
    echo "$p $(dpkg-query -W -f='${Version}' "$p")"
done
cmake --build "$build" --target homophon-build-model
work=$build/solver/model
mkdir -p "$work"
python3 solver/model/extract_corpus.py > "$work/corpus.txt"
"$build/solver/homophon-build-model" "$work/corpus.txt" "$work"
cp "$work/german.ngrams" solver/model/german.ngrams
sha256sum solver/model/german.ngrams

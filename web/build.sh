#!/usr/bin/env bash
# Builds the browser edition: the core compiled to WebAssembly with Emscripten, the built-in
# model inside it as the same byte array the desktop programs carry, then one page with the
# module's script and its WebAssembly (as base64), the sample texts inside it.
# Usage: web/build.sh OUTPUT_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: web/build.sh OUTPUT_DIR}
mkdir -p "$out/objects"
# The model's bytes as a C++ array, made as the CMake build makes it (solver/CMakeLists.txt).
cmake -DINPUT="$root/solver/model/german.ngrams" -DOUTPUT="$out/objects/german_ngrams.cpp" \
    -P "$root/cmake/embed.cmake"
cmake -DINPUT="$root/lesson/data/sample-lahnbruecke.txt" -DOUTPUT="$out/objects/sample_lahnbruecke.cpp" \
    -DNAMESPACE=homophon::lesson::embedded -DNAME=kSampleLahnbruecke -P "$root/cmake/embed.cmake"
# Debian's emscripten runs its JavaScript optimizer on the system's node, whose modules
# (node-acorn) live here.
export NODE_PATH=/usr/share/nodejs

sources=(
    "$root"/cipher/{alphabet,state,random_source,cleaning,grouping,keyset,encryption}.cpp
    "$root"/cipher/{decryption,statistics}.cpp
    "$root"/text/{utf8,utf16,line_breaks}.cpp
    "$root"/solver/{language_model,ciphertext,search,restarts,solver,confidence}.cpp
    "$root"/solver/{builtin_model,detection,hints,handwork,hand_texts,sampling}.cpp
    "$root"/cipher/one_to_one.cpp
    "$out/objects/german_ngrams.cpp"
    "$root"/lesson/{language,texts,phrases_common,phrases_samples,numbers,samples}.cpp
    "$root"/lesson/{phrases_attack,attack_verdict,attack_driver,attack_texts,attack_model}.cpp
    "$out/objects/sample_lahnbruecke.cpp"
    "$root"/cipher/segment_encryption.cpp
    "$root"/web/{bridge,page_text,page_api,analysis_api,worker_api,attack_coordinator}.cpp
    "$root"/web/{hand_bridge,handwork_api}.cpp
)
flags=(-std=c++20 -O3 -Wall -Wextra -Wpedantic -Werror -I"$root")
# Each source compiles on its own, several at once (HOMOPHON_WEB_JOBS, default 4); then one link.
objects=()
for source in "${sources[@]}"; do
    objects+=("$out/objects/$(basename "$(dirname "$source")")_$(basename "$source" .cpp).o")
done
pids=()
for i in "${!sources[@]}"; do
    while (($(jobs -rp | wc -l) >= ${HOMOPHON_WEB_JOBS:-4})); do
        sleep 0.2
    done
    # The model's string literal is longer than the standard asks compilers to take.
    extra=()
    [[ ${sources[i]} == */german_ngrams.cpp ]] && extra=(-Wno-overlength-strings)
    em++ "${flags[@]}" "${extra[@]}" -c "${sources[i]}" -o "${objects[i]}" &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid"  # fails the build, through set -e, when that compilation failed
done
em++ "${flags[@]}" "${objects[@]}" \
    -s MODULARIZE=1 -s EXPORT_NAME=createHomophon \
    -s ALLOW_MEMORY_GROWTH=1 -s INITIAL_MEMORY=33554432 -s ENVIRONMENT=web,worker \
    -s EXPORTED_FUNCTIONS=_malloc,_free -s EXPORTED_RUNTIME_METHODS=[] \
    -o "$out/homophon-core.js"
node "$root/web/assemble.mjs" "$root" "$out/homophon-core.js" "$out/homophon.html"

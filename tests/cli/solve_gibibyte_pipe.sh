#!/bin/sh
# solve on a 1 GiB ciphertext through a pipe: it searches the beginning and decrypts the rest as
# it streams, within 256 MiB resident, and writes what decrypt writes with the key set it found.
# Usage: solve_gibibyte_pipe.sh path/to/homophon-cli path/to/heldout-excerpt.txt
set -eu
tool=$1
excerpt=$2
limit_kib=262144
bytes=1073741824
[ -x /usr/bin/time ] || { echo "no /usr/bin/time to measure the resident memory"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$tool" keyset --seed 3 >"$dir/key.txt"
"$tool" encrypt --key "$dir/key.txt" --seed 4 "$excerpt" >"$dir/cipher.txt"
line=$(sed "s/ *$//" "$dir/cipher.txt")  # the line break is the separator after its last group
# The ciphertext's line again and again, cut at 1 GiB: the time of `sh` is the largest of its
# children's, the tool's.
# shellcheck disable=SC2016 # expanded by the shell that the time runs
/usr/bin/time -f %M -o "$dir/kib" sh -c \
    'yes "$1" | head -c "$2" | "$3" solve --threads 4 --seed 1 --quiet --key-out "$4" | cksum' \
    sh "$line" "$bytes" "$tool" "$dir/found.txt" >"$dir/solved"
expected=$(yes "$line" | head -c "$bytes" | "$tool" decrypt --key "$dir/found.txt" | cksum)
kib=$(tail -n 1 "$dir/kib")
echo "solve: $(cat "$dir/solved"), decrypt: $expected, at most $kib KiB resident"
[ "$(cat "$dir/solved")" = "$expected" ]
[ "$kib" -le "$limit_kib" ]

#!/usr/bin/env bash
# The installed desktop entry speaks English unless the desktop asks for German: each text a
# menu shows has an English value of its own and a German one under [de], and none is given
# for [en] alone (a desktop in French would otherwise fall back to German).
# Usage: desktop_entry_test.sh STAGING BINDIR
set -uo pipefail
staging=$1
source "$(dirname "$0")/help_options.sh"
entry=$staging/share/applications/io.github.homophon.Homophon.desktop

value() { sed -n "s/^$1=//p" "$entry"; }

for key in Name GenericName Comment Keywords; do
    english=$(value "$key")
    german=$(value "$key\\[de\\]")
    [[ -n $english ]] || fail "$key has no untranslated value"
    [[ -n $german ]] || fail "$key has no German value under [de]"
    [[ -z $(value "$key\\[en\\]") ]] || fail "$key[en] stands where the untranslated value belongs"
    if [[ $key != Name && $english == "$german" ]]; then
        fail "$key is German where it should be English: $english"
    fi
    # German's own letters give away a German text in the untranslated value.
    [[ $english != *[äöüÄÖÜß]* ]] || fail "$key looks German: $english"
done

# One main category, so that the menu lists the program once.
main_categories=(AudioVideo Audio Video Development Education Game Graphics Network Office
    Science Settings System Utility)
count=0
IFS=';' read -ra categories <<<"$(value Categories)"
for category in "${categories[@]}"; do
    for main in "${main_categories[@]}"; do
        [[ $category != "$main" ]] || count=$((count + 1))
    done
done
((count == 1)) || fail "Categories holds $count main categories: $(value Categories)"
[[ ${categories[0]} == Education ]] || fail "the main category is not Education: $(value Categories)"
finish

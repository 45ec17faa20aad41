#!/usr/bin/env bash
# The installed homophon.1 names every window of the program and every menu and menu entry of
# its menu bar, as the sources caption them (setWindowTitle, addMenu, addAction).
# Usage: man_page_windows_test.sh SOURCE_DIR STAGING
set -uo pipefail
source_dir=$1
page=$2/share/man/man1/homophon.1.gz
source "$(dirname "$0")/help_options.sh"
command -v man >/dev/null || { echo "man is not installed"; exit 77; }

text=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$page" 2>/dev/null | col -b) ||
    { echo "cannot render $page" >&2; exit 1; }
captions=$(grep -rhoE '(setWindowTitle|addMenu|addAction)\(QStringLiteral\("[^"]+"\)' \
               "$source_dir/window" --include='*.cpp' |
           sed -E 's/.*QStringLiteral\("([^"]+)"\)/\1/; s/&//' | sort -u)
[[ -n $captions ]] || fail "no window titles or menu captions found in $source_dir/window"
while IFS= read -r caption; do
    grep -qiF -- "$caption" <<<"$text" || fail "homophon.1 does not mention \"$caption\""
done <<<"$captions"
finish

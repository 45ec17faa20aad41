#!/usr/bin/env python3
"""Finds German sentences the front ends would compute themselves: a string literal with an
umlaut, ß or a German opening quote in the window's C++ (window/, main.cpp) or in the page's
scripts (web/page/*.js), outside comments. Every such text belongs in the catalogue
(lesson/phrases_*.cpp), where it has its English beside it.

  german_literals.py ROOT   prints each finding as FILE:LINE: LITERAL, exits 1 if any
"""
import pathlib
import re
import sys

GERMAN = re.compile('[äöüÄÖÜß„“]')
QUOTES = {'cpp': '"\'', 'js': '"\'`'}


def regex_end(source, at):
    """Where the script's regular expression literal that starts at `at` ends (after its '/')."""
    in_class = False
    at += 1
    while at < len(source) and source[at] != '\n':
        c = source[at]
        if c == '\\':
            at += 1
        elif c == '[':
            in_class = True
        elif c == ']':
            in_class = False
        elif c == '/' and not in_class:
            return at + 1
        at += 1
    return at


def literals(source, quotes, scripts=False):
    """Yields (line, text) of every string literal in C-like `source`, skipping comments (and a
    script's regular expressions, whose quotes are no strings)."""
    at, line, end = 0, 1, len(source)
    while at < end:
        c = source[at]
        before = source[:at].rstrip()[-1:] if scripts and c == '/' else ''
        if scripts and c == '/' and not source.startswith(('//', '/*'), at) and \
                (before == '' or before in '(,=:[!&|?{};'):
            at = regex_end(source, at)
        elif source.startswith('//', at):
            stop = source.find('\n', at)
            at = end if stop < 0 else stop
        elif source.startswith('/*', at):
            stop = source.find('*/', at + 2)
            stop = end if stop < 0 else stop + 2
            line += source.count('\n', at, stop)
            at = stop
        elif c in quotes:
            start, first = at + 1, line
            at += 1
            while at < end and source[at] != c:
                if source[at] == '\\':
                    at += 1
                elif source[at] == '\n':
                    line += 1
                at += 1
            yield first, source[start:at]
            at += 1
        else:
            if c == '\n':
                line += 1
            at += 1


def findings(root):
    files = [(p, 'cpp') for p in sorted((root / 'window').rglob('*')) if p.suffix in ('.cpp', '.h')]
    files.append((root / 'main.cpp', 'cpp'))
    files += [(p, 'js') for p in sorted((root / 'web' / 'page').glob('*.js'))]
    for path, kind in files:
        if not path.exists():
            continue
        source = path.read_text(encoding='utf-8')
        for line, text in literals(source, QUOTES[kind], kind == 'js'):
            if GERMAN.search(text):
                yield f'{path.relative_to(root)}:{line}: {text}'


def main():
    found = list(findings(pathlib.Path(sys.argv[1])))
    for finding in found:
        print(finding)
    if found:
        print(f'{len(found)} German literal(s) outside the catalogue', file=sys.stderr)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the German prose of two Debian 12 packages as one corpus of named documents.

Output (Windows-1252, the cipher's code page, on standard output; a character it lacks becomes
"?", which cleaning removes): every document starts with a line "\f<name>" and is followed by
its text lines. Documents come in a fixed order (sorted names), so the same installed packages
always give the same bytes. The sources and the documents:
  fortunes-de                   /usr/share/games/fortunes/de/*      one document per fortune
  debian-paketmanagement-buch   the book's single-page HTML         one document per section (h2)
"""
import html.parser
import os
import sys

FORTUNES = "/usr/share/games/fortunes/de"
BOOK = "/usr/share/doc/debian-paketmanagement-buch/debian-paketmanagement.allinone.html"

# Pictures made of characters carry no language.
SKIPPED_FORTUNE_FILES = {"asciiart"}


def fortunes():
    for name in sorted(os.listdir(FORTUNES)):
        path = os.path.join(FORTUNES, name)
        if os.path.islink(path) or name.endswith(".dat") or name in SKIPPED_FORTUNE_FILES:
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            records = f.read().split("\n%\n")
        for number, record in enumerate(records):
            lines = [line.rstrip() for line in record.strip("\n%").split("\n")]
            if any(lines):
                yield f"fortunes/{name}/{number:05d}", lines


class BookText(html.parser.HTMLParser):
    """Paragraph text of the book, one line per paragraph, cut into sections at every h1/h2."""

    BLOCKS = {"p", "li", "dt", "dd", "h1", "h2", "h3", "h4", "td", "th", "div"}
    SKIPPED = {"pre", "script", "style", "head"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.sections = [("vorspann", [])]
        self.line = []
        self.skip_depth = 0
        self.count = 0

    def flush(self):
        text = " ".join("".join(self.line).split())
        if text:
            self.sections[-1][1].append(text)
        self.line = []

    def handle_starttag(self, tag, attrs):
        if tag in self.SKIPPED:
            self.skip_depth += 1
        if tag in self.BLOCKS:
            self.flush()
        if tag in ("h1", "h2"):
            self.count += 1
            ident = dict(attrs).get("id") or "abschnitt"
            self.sections.append((f"{self.count:04d}-{ident}", []))

    def handle_endtag(self, tag):
        if tag in self.SKIPPED:
            self.skip_depth = max(0, self.skip_depth - 1)
        if tag in self.BLOCKS:
            self.flush()

    def handle_data(self, data):
        if self.skip_depth == 0:
            self.line.append(data)


def book():
    parser = BookText()
    with open(BOOK, encoding="utf-8") as f:
        parser.feed(f.read())
    parser.flush()
    for name, lines in parser.sections:
        if lines:
            yield f"buch/{name}", lines


def main():
    out = sys.stdout
    out.reconfigure(encoding="cp1252", errors="replace", newline="\n")
    for source in (fortunes, book):
        for name, lines in source():
            out.write("\f" + name + "\n")
            for line in lines:
                out.write(line.replace("\f", "") + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the German prose of four Debian 12 packages as one corpus of named documents.

Output (Windows-1252, the cipher's code page, on standard output; a character it lacks becomes
"?", which cleaning removes): every document starts with a line "\f<name>" and is followed by
its text lines. Documents come in a fixed order (sorted names), so the same installed packages
always give the same bytes. The sources and the documents:
  fortunes-de                   /usr/share/games/fortunes/de/*      one document per fortune
  debian-paketmanagement-buch   the book's single-page HTML         one document per section (h2)
  debian-reference-de           /usr/share/debian-reference/*.de.html  one per file and section
  debian-handbook               its HTML in html/de-DE                 one per file and section
The two first are the prose of the first model; the manuals came later, and their documents go
to training, development and held-out by the same hash of their names.
"""
import glob
import html.parser
import os
import sys

FORTUNES = "/usr/share/games/fortunes/de"
BOOK = "/usr/share/doc/debian-paketmanagement-buch/debian-paketmanagement.allinone.html"

# (document prefix, file pattern) of the manuals, in this order.
# Chosen on the development prose (bits a symbol, default cleaning, 5-grams): fortunes and book
# 1.976; with these two 1.961; adding gimp-help-de 1.975, and libreoffice-help-de as well 2.028
# (its help pages are mostly menu paths, "Wählen Sie Format – ..."), so those two stay out.
MANUALS = [
    ("referenz", "/usr/share/debian-reference/*.de.html"),
    ("handbuch", "/usr/share/doc/debian-handbook/html/de-DE/*.html"),
]

MANUAL_REPEATS = 3
MANUAL_WORDS = 3
ENGLISH_WORDS = set("the and of to is are with by for this that from on be it as can which "
                    "you your or not".split())
GERMAN_WORDS = set("der die das und ist sind mit von für dies dass aus auf sein es als kann "
                   "welche sie ihr ein eine oder nicht den dem des zu im in".split())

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


def sections(path, prefix):
    parser = BookText()
    with open(path, encoding="utf-8", errors="replace") as f:
        parser.feed(f.read())
    parser.flush()
    for name, lines in parser.sections:
        if lines:
            yield f"{prefix}/{name}", lines


def book():
    yield from sections(BOOK, "buch")


def english(line):
    """Whether a line has more English than German function words: the handbook leaves some
    paragraphs untranslated."""
    words = line.lower().split()
    return sum(w in ENGLISH_WORDS for w in words) > sum(w in GERMAN_WORDS for w in words)


def manuals():
    """The manuals' sections without their page furniture: a line found in several documents
    (navigation, headers, "Download the ebook") or of fewer than three words (menu paths, table
    cells) is dropped, so that the model counts their sentences."""
    documents = []
    for prefix, pattern in MANUALS:
        root = pattern.split("*")[0]
        for path in sorted(glob.glob(pattern, recursive=True)):
            documents.extend(sections(path, f"{prefix}/{os.path.relpath(path, root)}"))
    seen_in = {}
    for _, lines in documents:
        for line in set(lines):
            seen_in[line] = seen_in.get(line, 0) + 1
    for name, lines in documents:
        kept = [line for line in lines if seen_in[line] < MANUAL_REPEATS and
                len(line.split()) >= MANUAL_WORDS and not english(line)]
        if kept:
            yield name, kept


def main():
    out = sys.stdout
    out.reconfigure(encoding="cp1252", errors="replace", newline="\n")
    for source in (fortunes, book, manuals):
        for name, lines in source():
            out.write("\f" + name + "\n")
            for line in lines:
                out.write(line.replace("\f", "") + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Makes the guide that the window ("Hilfe" -> "Anleitung", F1) and the page show from the guide
pages that teachers read, so that there is one text of each language:

    docs/anleitung.md -> lesson/data/help-de.html
    docs/guide.md     -> lesson/data/help-en.html

    scripts/help_pages.py           writes both files
    scripts/help_pages.py --check   writes nothing; exits 1 naming each file that is stale,
                                    77 when cmark-gfm is not installed

Debian's cmark-gfm (CommonMark with the table extension) turns the Markdown into HTML; this
script then keeps the few elements that the window's QTextBrowser and the page show alike (h2,
h3, p, b, i, table, tr, th, td, without attributes): the page's title (h1), comments and pictures
go, a list item becomes a paragraph (numbered where the list is), links and code become their
text.
"""
import shutil
import subprocess
import sys
from html import escape
from html.parser import HTMLParser
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PAGES = {
    ROOT / "docs" / "anleitung.md": ROOT / "lesson" / "data" / "help-de.html",
    ROOT / "docs" / "guide.md": ROOT / "lesson" / "data" / "help-en.html",
}

KEPT = {"h2", "h3", "p", "table", "tr", "th", "td"}
RENAMED = {"strong": "b", "em": "i", "b": "b", "i": "i"}
BLOCKS = {"h2", "h3", "p", "table", "tr"}  # a line break after each
DROPPED_WITH_CONTENT = {"h1", "img"}


class GuideFilter(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.out = []
        self.skipping = 0
        self.lists = []  # per open list: the next number, or None for a bulleted one
        self.in_item = False

    def handle_starttag(self, tag, attrs):
        if tag in DROPPED_WITH_CONTENT:
            self.skipping += tag != "img"
        elif self.skipping:
            return
        elif tag in ("ul", "ol"):
            self.lists.append(1 if tag == "ol" else None)
        elif tag == "li":
            self.in_item = True
            self.out.append("<p>")
            if self.lists and self.lists[-1] is not None:
                self.out.append(f"{self.lists[-1]}. ")
                self.lists[-1] += 1
        elif tag == "p" and self.in_item:
            return
        elif tag in KEPT:
            self.out.append(f"<{tag}>")
        elif tag in RENAMED:
            self.out.append(f"<{RENAMED[tag]}>")

    def handle_endtag(self, tag):
        if tag in DROPPED_WITH_CONTENT:
            self.skipping -= tag != "img"
        elif self.skipping:
            return
        elif tag in ("ul", "ol"):
            self.lists.pop()
        elif tag == "li":
            self.in_item = False
            self.out.append("</p>\n")
        elif tag == "p" and self.in_item:
            return
        elif tag in KEPT:
            self.out.append(f"</{tag}>" + ("\n" if tag in BLOCKS else ""))
        elif tag in RENAMED:
            self.out.append(f"</{RENAMED[tag]}>")

    def handle_data(self, data):
        if not self.skipping:
            # Soft line breaks of the source are blanks; the blocks get their own lines.
            self.out.append(escape(data.replace("\n", " "), quote=False) if data.strip() else "")

    def text(self):
        lines = "".join(self.out).splitlines()
        return "\n".join(line.strip() for line in lines if line.strip()) + "\n"


def guide_html(markdown_path):
    markdown = subprocess.run(["cmark-gfm", "--extension", "table", str(markdown_path)],
                              capture_output=True, text=True, check=True).stdout
    guide = GuideFilter()
    guide.feed(markdown)
    guide.close()
    return guide.text()


def main():
    if shutil.which("cmark-gfm") is None:
        print("cmark-gfm is not installed (apt-get install cmark-gfm)", file=sys.stderr)
        return 77
    made = {html: guide_html(markdown) for markdown, html in PAGES.items()}
    if sys.argv[1:] == ["--check"]:
        stale = [path for path, text in made.items()
                 if not path.exists() or path.read_text(encoding="utf-8") != text]
        for path in stale:
            print(f"{path.relative_to(ROOT)} is stale: run scripts/help_pages.py", file=sys.stderr)
        return 1 if stale else 0
    for path, text in made.items():
        path.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())

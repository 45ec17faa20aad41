// The guide "Anleitung" (F1 in the window, a tab on the page) with the lesson plan of 45 minutes:
// one text per language, carried inside every edition as data files (lesson/data/help-*.html).
// The files are made by scripts/help_pages.py from the guides teachers read, docs/anleitung.md
// and docs/guide.md: an HTML fragment of the few elements that Markdown gives (h2, h3, p, b, i,
// table, tr, th, td), which the window's QTextBrowser and the page show as they are.
#pragma once

#include <string_view>

#include "language.h"

namespace homophon::lesson {

// The guide in `language`, UTF-8.
std::string_view guideHtml(Language language = currentLanguage());

}  // namespace homophon::lesson

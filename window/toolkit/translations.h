// The language of the windows: the catalogue's (lesson/language.h) and Qt's own texts (the text
// areas' context menus, the file and print dialogs, standard buttons) alike.
#pragma once

#include <QLocale>

#include <optional>

#include "lesson/language.h"

namespace homophon::toolkit {

// Makes `locale` the default and installs Qt's translations for it in place of those installed
// before, from where Qt keeps them or from "translations" beside the program (where the Windows
// deploy step copies them). Returns false when no translation for the language is installed;
// Qt's texts then stay English.
bool useQtTexts(const QLocale& locale);

// Every text in `language` from now on: the catalogue's and Qt's. Every window hears of it as a
// QEvent::LanguageChange, on which it sets its captions anew.
void useLanguage(lesson::Language language);

// The language chosen under "Sprache / Language", kept in the platform's settings; none before
// the first choice (German is the default then, whatever the system's locale).
std::optional<lesson::Language> keptLanguage();
void keepLanguage(lesson::Language language);

}  // namespace homophon::toolkit

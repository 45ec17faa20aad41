// Qt's own texts (the text areas' context menus, the file and print dialogs, standard buttons) in
// the language of the window's own texts.
#pragma once

#include <QLocale>

namespace homophon::toolkit {

// Makes `locale` the default and installs Qt's translations for it, from where Qt keeps them or
// from "translations" beside the program (where the Windows deploy step copies them). Call it
// after creating the application and before the first window. Returns false when no translation
// for the language is installed; Qt's texts then stay English.
bool useQtTexts(const QLocale& locale);

}  // namespace homophon::toolkit

/*
 * Picks the Qt locale from the lesson's current language on each call; any language but English
 * gets German.
 */
#include "window/toolkit/numbers.h"

#include "lesson/language.h"

namespace homophon::toolkit {

QLocale numberLocale() {
    return lesson::currentLanguage() == lesson::Language::English
               ? QLocale(QLocale::English, QLocale::UnitedStates)
               : QLocale(QLocale::German, QLocale::Germany);
}

}  // namespace homophon::toolkit

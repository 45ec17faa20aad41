// Numbers as the widgets that format their own show them (TLineChart's axes): in the language
// chosen, "2,17" in German and "2.17" in English. Sentences format through toolkit/phrases.h.
#pragma once

#include <QLocale>

namespace homophon::toolkit {

// The locale of the numbers in the language chosen now; a widget takes it anew on a change.
QLocale numberLocale();

}  // namespace homophon::toolkit

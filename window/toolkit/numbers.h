// Numbers as the windows show them: in German, with a decimal comma and a dot between thousands.
#pragma once

#include <QLocale>
#include <QString>

namespace homophon::toolkit {

// The locale of the windows' numbers, for widgets that format their own (TLineChart).
QLocale germanLocale();

// `value` with `precision` digits after the comma ('f') or significant digits ('g'), as
// QLocale::toString takes them.
QString germanNumber(double value, int precision, char format = 'f');

}  // namespace homophon::toolkit

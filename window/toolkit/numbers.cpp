#include "window/toolkit/numbers.h"

namespace homophon::toolkit {

QLocale germanLocale() {
    return {QLocale::German, QLocale::Germany};
}

QString germanNumber(double value, int precision, char format) {
    return germanLocale().toString(value, format, precision);
}

}  // namespace homophon::toolkit

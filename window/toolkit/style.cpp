#include "window/toolkit/style.h"

#include <QPalette>

namespace toolkit {
namespace {

struct StandIn {
    const char* family;
    const char* standIn;
};

constexpr StandIn kStandIns[] = {
    {"Courier New", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
    {"MS Sans Serif", "Liberation Sans"},
};

QStringList familiesFor(const QString& family) {
    QStringList families{family};
    for (const auto& entry : kStandIns) {
        if (family == QLatin1String(entry.family)) {
            families << QString::fromLatin1(entry.standIn);
        }
    }
    return families;
}

}  // namespace

QFont makeFont(const QString& family, int height, FontStyle style) {
    QFont font;
    font.setFamilies(familiesFor(family));
    font.setPixelSize(height);
    font.setBold(style != FontStyle::Plain);
    font.setItalic(style == FontStyle::BoldItalic);
    return font;
}

void setColours(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(role, text);
    }
    if (background.isValid()) {
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

}  // namespace toolkit

/*
 * Builds the fonts and palette colours that widgets are given. Both palette functions copy the
 * widget's palette, change the copy and set it back, so they build on each other and their order
 * counts. The contrast ratio decides how far disabled text moves away from the style's grey.
 */
#include "window/toolkit/style.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace homophon::toolkit {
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

double linearChannel(double srgb) {
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1.
double relativeLuminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
                            static_cast<float>(channel(from.greenF(), to.greenF())),
                            static_cast<float>(channel(from.blueF(), to.blueF())));
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The larger luminance goes on top, so the order of the arguments does not matter; black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void keepLegibleWhenDisabled(QWidget* widget) {
    QPalette palette = widget->palette();
    const QColor background = palette.color(QPalette::Disabled, QPalette::Base);
    const QColor greyed = palette.color(QPalette::Disabled, QPalette::Text);
    const QColor full = palette.color(QPalette::Active, QPalette::Text);
    // From the style's grey towards the enabled text colour, as little as reaches the contrast.
    constexpr int kSteps = 32;
    QColor text = greyed;
    for (int step = 1; step <= kSteps && contrastRatio(text, background) < kLegibleContrast;
         ++step) {
        // Mixed from the original grey each time, so the steps are even: step 8 is a quarter of
        // the way. Step 32 is the enabled colour itself, which stays even if it misses the
        // contrast.
        text = mixed(greyed, full, static_cast<double>(step) / kSteps);
    }
    palette.setColor(QPalette::Disabled, QPalette::Text, text);
    widget->setPalette(palette);
}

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
        // Without a group this sets the role for disabled widgets too, so a call after
        // keepLegibleWhenDisabled replaces the text colour found there.
        palette.setColor(role, text);
    }
    if (background.isValid()) {
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

}  // namespace homophon::toolkit

// The named colours and the fonts that the form's controls are given.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace homophon::toolkit {

inline const QColor clNavy{0x00, 0x00, 0x80};
inline const QColor clMaroon{0x80, 0x00, 0x00};
inline const QColor clGreen{0x00, 0x80, 0x00};
inline const QColor clRed{0xFF, 0x00, 0x00};
inline const QColor clYellow{0xFF, 0xFF, 0x00};
inline const QColor clWhite{0xFF, 0xFF, 0xFF};
inline const QColor clBlack{0x00, 0x00, 0x00};

enum class FontStyle { Plain, Bold, BoldItalic };

// `height` is the character height in pixels, as negative font heights give it. Fonts missing
// here fall back to metric stand-ins (Liberation).
QFont makeFont(const QString& family, int height, FontStyle style = FontStyle::Plain);

// Text in `text` colour, and, where `background` is valid, on that background.
void setColours(QWidget* widget, const QColor& text, const QColor& background = QColor());

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (alike) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast that keeps normal text legible (WCAG 2, level AA).
inline constexpr double kLegibleContrast = 4.5;

// Disabled, `widget` still shows its text greyed, but no paler than keeps kLegibleContrast on its
// disabled background: for fields that only display a value.
void keepLegibleWhenDisabled(QWidget* widget);

}  // namespace homophon::toolkit

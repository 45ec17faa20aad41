// The named colours and the fonts that the form's controls are given.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace toolkit {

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

}  // namespace toolkit

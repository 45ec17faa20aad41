/*
 * Draws a group box as an etched frame whose top line runs through the caption. One style object
 * serves the boxes passed in: subControlRect places caption, frame and contents, and
 * drawComplexControl paints from those same rectangles, so layout and painting agree. Other
 * controls and other options go on to the base style.
 */
#include "window/toolkit/groupframe.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>

namespace homophon::toolkit {
namespace {

constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

class CaptionOnFrameStyle : public QProxyStyle {
  public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || box == nullptr) {
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
        const int captionHeight = box->fontMetrics.height();
        switch (part) {
            case SC_GroupBoxLabel:
                // The padding of 2 on each side is what leaves a gap between the text and the ends
                // of the frame line.
                return {kCaptionLeft, 0,
                        box->fontMetrics.horizontalAdvance(box->text) + 2 * kCaptionPadding,
                        captionHeight};
            case SC_GroupBoxFrame:
                // Half a caption down puts the line level with the caption's middle: at a font
                // height of 16 the frame starts at 8 and the contents at 16, just under the text.
                return box->rect.adjusted(0, captionHeight / 2, 0, 0);
            case SC_GroupBoxContents:
                return box->rect.adjusted(2, captionHeight, -2, -2);
            default:
                return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || box == nullptr) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
        painter->save();
        // An etched line that stops either side of the caption.
        painter->setClipRegion(QRegion(box->rect).subtracted(QRegion(caption)));
        qDrawShadeRect(painter, frame, box->palette, true, 1, 0);
        painter->restore();
        // Drawn only after restore(), since the clip set for the line leaves out the caption's own
        // rectangle and would hide the text.
        proxy()->drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic,
                              box->palette, (box->state & State_Enabled) != 0, box->text,
                              QPalette::WindowText);
    }
};

}  // namespace

void useCaptionOnFrame(QGroupBox* box) {
    // One style for every group box, made on first use (it needs the application's style) and
    // released with the application.
    static QPointer<CaptionOnFrameStyle> style;
    // QWidget::setStyle() does not take ownership, so the application is made the parent. The
    // QPointer turns null when the application deletes the style, and a later call then makes a
    // new one.
    if (style.isNull()) {
        style = new CaptionOnFrameStyle;
        style->setParent(QApplication::instance());
    }
    box->setStyle(style);
}

}  // namespace homophon::toolkit

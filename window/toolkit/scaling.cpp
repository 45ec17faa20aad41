#include "window/toolkit/scaling.h"

#include <QAbstractScrollArea>

#include <algorithm>
#include <cmath>

#include "window/toolkit/controls.h"

namespace homophon::toolkit {
namespace {

int scaled(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}

// Both edges scaled, so that controls that touch at the design still touch.
QRect scaledRect(const QRect& r, double factor) {
    const int left = scaled(r.left(), factor);
    const int top = scaled(r.top(), factor);
    return {left, top, scaled(r.left() + r.width(), factor) - left,
            scaled(r.top() + r.height(), factor) - top};
}

// A caption that sizes itself to its text took its size from the text it showed when the design
// was taken; it may show a longer one now (a key cell's "7" became "07"), so only its place is
// the design's, and its size its own fit at the new font.
bool sizesItself(const QWidget* widget) {
    const auto* label = qobject_cast<const TLabel*>(widget);
    return label != nullptr && label->AutoSize();
}

}  // namespace

QFont scaledFont(QFont font, double factor) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), factor)));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    return font;
}

void ContentScale::record(QWidget* parent) {
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow()) {
            continue;
        }
        // A control placed by the design has a name; an unnamed part is placed by its parent,
        // but a font of its own (a panel's caption) grows with the rest all the same.
        const bool placed = !widget->objectName().isEmpty();
        const bool ownFont = widget->testAttribute(Qt::WA_SetFont);
        if (placed || ownFont) {
            designs_.push_back({widget, widget->geometry(),
                                ownFont ? std::optional<QFont>(widget->font()) : std::nullopt,
                                placed});
        }
        if (qobject_cast<QAbstractScrollArea*>(widget) == nullptr) {
            record(widget);
        }
    }
}

void ContentScale::apply(double factor) {
    if (!recorded_) {
        rootFont_ = root_->font();
        record(root_);
        recorded_ = true;
    }
    if (factor == factor_) {
        return;
    }
    factor_ = factor;
    root_->setFont(scaledFont(rootFont_, factor));
    // Children before their parents: a parent that places its own children when it is
    // resized (a panel its caption, a group its items) then has the last word on them.
    std::for_each(designs_.rbegin(), designs_.rend(), [factor](const Design& design) {
        if (!design.widget) {
            return;
        }
        if (design.font) {
            design.widget->setFont(scaledFont(*design.font, factor));
        }
        if (!design.placed) {
            return;
        }
        const QRect place = scaledRect(design.geometry, factor);
        if (sizesItself(design.widget)) {
            design.widget->move(place.topLeft());
        } else {
            design.widget->setGeometry(place);
        }
    });
}

}  // namespace homophon::toolkit

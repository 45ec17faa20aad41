#include "window/toolkit/zoom.h"

#include <QFont>
#include <QVariant>

#include "window/toolkit/charts.h"
#include "window/toolkit/scaling.h"

namespace homophon::toolkit {
namespace {

// Where a control keeps the font it was designed with, once it has been zoomed.
constexpr const char* kDesignFont = "homophonDesignFont";

QFont designFontOf(QWidget* control) {
    const QVariant kept = control->property(kDesignFont);
    if (kept.isValid()) {
        return kept.value<QFont>();
    }
    const QFont design = control->font();
    control->setProperty(kDesignFont, design);
    return design;
}

}  // namespace

void zoomWindow(QWidget* window, double factor) {
    // Controls that take their font from their parent follow the window's; those with one of
    // their own are set, and a picture keeps its design font, as it draws itself larger.
    auto* placed = dynamic_cast<PlacedPart*>(window);
    const QWidget* part = placed != nullptr ? placed->placedPart() : nullptr;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (part != nullptr && (control == part || part->isAncestorOf(control))) {
            continue;
        }
        if (auto* picture = qobject_cast<TPicture*>(control)) {
            // Every property its own, so that the window's zoomed font passes it by.
            QFont design = designFontOf(picture);
            design.setResolveMask(QFont::AllPropertiesResolved);
            picture->setFont(design);
            picture->SetZoom(factor);
        } else if (control->testAttribute(Qt::WA_SetFont) ||
                   control->property(kDesignFont).isValid()) {
            control->setFont(scaledFont(designFontOf(control), factor));
        }
    }
    window->setFont(scaledFont(designFontOf(window), factor));
    if (placed != nullptr) {
        placed->zoomPlacedPart(factor);
    }
}

}  // namespace homophon::toolkit

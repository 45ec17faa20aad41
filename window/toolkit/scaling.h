// Lays a tree of controls placed by pixels out again at a factor of its design: each control's
// place, size and font are kept as designed and scaled from there, so that factor 1 gives the
// design back exactly.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

namespace homophon::toolkit {

class ContentScale {
  public:
    explicit ContentScale(QWidget* root) : root_(root) {}

    // The first call takes the tree as it stands for its design: the controls with a name, and
    // the fonts of unnamed parts that have one of their own. A text area is scaled as one
    // control; what Qt puts inside it lays itself out, as an unnamed part is placed by its
    // control.
    void apply(double factor);
    double factor() const { return factor_; }

  private:
    struct Design {
        QPointer<QWidget> widget;
        QRect geometry;
        std::optional<QFont> font;  // a font of its own, else it takes its parent's
        bool placed = true;         // false: an unnamed part, its parent places it
    };
    void record(QWidget* parent);

    QWidget* root_;
    std::vector<Design> designs_;
    QFont rootFont_;
    double factor_ = 1;
    bool recorded_ = false;
};

// `font` at `factor` of its size.
QFont scaledFont(QFont font, double factor);

}  // namespace homophon::toolkit

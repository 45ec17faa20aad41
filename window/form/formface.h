// The main window's face for the windows beside it (window/sides.h), read from its controls.
#pragma once

#include <QString>

#include <array>

#include "window/sides.h"

namespace homophon::toolkit {
class TMemo;
}

namespace homophon::window {

class TForm1;

class FormFace final : public Face {
    Q_OBJECT
  public:
    // A child of `form`, following its areas, options and road from now on.
    explicit FormFace(TForm1& form);

    Sides sides() const override;
    Road road() const override;
    void writeKeySet(std::string_view keySetText) override;
    std::optional<EncryptionDraws> lastEncryption() const override;
    EncryptionDraws nextEncryption() const override;

  private:
    // The area's written text; read again only after the area changed, so that a change of one
    // area does not copy the others (a text area may hold tens of millions of characters).
    const QString& textOf(const toolkit::TMemo* area) const;

    TForm1& form_;
    struct AreaText {
        const toolkit::TMemo* area = nullptr;
        QString text;
        bool changed = true;
    };
    mutable std::array<AreaText, 3> areas_;
};

}  // namespace homophon::window

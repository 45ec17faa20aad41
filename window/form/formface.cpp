/*
 * Gives other windows a view of the main form: it passes on changes as one signal and hands out
 * the texts and options on request. The three memos share a lazy cache, areas_, which the change
 * handlers mark stale and textOf() refills when sides() asks. A burst of edits therefore costs one
 * read per area at the next request, not one per edit.
 */
#include "window/form/formface.h"

#include <QRadioButton>

#include <stdexcept>

#include "window/form/Unit1.h"

namespace homophon::window {

FormFace::FormFace(TForm1& form) : Face(&form), form_(form) {
    const std::array<toolkit::TMemo*, 3> memos = {form_.Memo1, form_.Memo2, form_.Memo3};
    for (std::size_t i = 0; i < memos.size(); ++i) {
        areas_[i].area = memos[i];
        connect(memos[i], &QPlainTextEdit::textChanged, this, [this, i] {
            // Marked stale before the signal goes out, so a slot that calls sides() at once reads
            // the new text.
            areas_[i].changed = true;
            areas_[i].text.clear();  // no copy of a text that is gone
            emit changed();
        });
    }
    // toggled fires on switching off as well as on, so Item(1) alone reports changes to and from
    // it.
    for (QAbstractButton* control : {static_cast<QAbstractButton*>(form_.CheckBox1),
                                     static_cast<QAbstractButton*>(form_.CheckBox2),
                                     static_cast<QAbstractButton*>(form_.RadioGroup1->Item(1))}) {
        connect(control, &QAbstractButton::toggled, this, &Face::changed);
    }
}

Road FormFace::road() const {
    return form_.road();
}

Sides FormFace::sides() const {
    Sides sides;
    sides.road = form_.road();
    sides.plain = textOf(form_.plainArea());
    sides.plainIsCleaned = sides.road == Road::Decryption || form_.ShowsBlocks();
    sides.cleaning = form_.cleaning();
    sides.cipher = textOf(form_.cipherArea());
    sides.keySet = textOf(form_.Memo2);
    return sides;
}

void FormFace::writeKeySet(std::string_view keySetText) {
    form_.Memo2->SetText(keySetText);
}

std::optional<EncryptionDraws> FormFace::lastEncryption() const {
    return form_.LastEncryption();
}

EncryptionDraws FormFace::nextEncryption() const {
    return {.codes = form_.State().KeyCodes, .random = form_.State().Random};
}

const QString& FormFace::textOf(const toolkit::TMemo* area) const {
    for (AreaText& known : areas_) {
        if (known.area == area) {
            if (known.changed) {
                known.text = area->writtenText();
                known.changed = false;
            }
            return known.text;
        }
    }
    // Reached when plainArea() or cipherArea() returns something other than Memo1, Memo2 or Memo3.
    throw std::logic_error("FormFace: an area that is not the form's");
}

}  // namespace homophon::window

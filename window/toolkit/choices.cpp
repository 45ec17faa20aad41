#include "window/toolkit/choices.h"

#include <utility>

#include "window/toolkit/groupframe.h"
#include "window/toolkit/handlers.h"

namespace homophon::toolkit {

TCheckBox::TCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

void TCheckBox::SetChecked(bool checked) {
    settingByProgram_ = true;
    setChecked(checked);
    settingByProgram_ = false;
}

void TCheckBox::OnClick(std::function<void()> handler) {
    // `toggled`, unlike `clicked`, also comes from a screen reader's "Toggle".
    connect(this, &QCheckBox::toggled, this, [this, handler = std::move(handler)] {
        if (!settingByProgram_) {
            runHandler(handler);
        }
    });
}

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    useCaptionOnFrame(this);
    setAccessibleName(caption);
    for (const QString& item : items) {
        auto* button = new QRadioButton(item, this);
        // A click on the item already selected toggles nothing and so raises nothing.
        connect(button, &QRadioButton::toggled, this, &TRadioGroup::itemToggled);
        buttons_.push_back(button);
    }
    // The items are named after the group ("RadioGroup1Item0"), whenever it gets its name.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            buttons_[i]->setObjectName(QStringLiteral("%1Item%2").arg(name).arg(i));
        }
    });
    placeItems();
}

int TRadioGroup::ItemIndex() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TRadioGroup::SetItemIndex(int index) {
    settingByProgram_ = true;
    Item(index)->setChecked(true);
    settingByProgram_ = false;
}

void TRadioGroup::OnClick(std::function<void()> handler) {
    handler_ = std::move(handler);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    placeItems();
}

// The item left toggles too, before the one chosen: only the chosen one raises the handler.
void TRadioGroup::itemToggled(bool checked) {
    if (checked && !settingByProgram_ && handler_) {
        runHandler(handler_);
    }
}

// The items share the space below the caption evenly, each as wide as the group.
void TRadioGroup::placeItems() {
    if (buttons_.empty()) {
        return;
    }
    constexpr int kCaptionHeight = 16;
    constexpr int kInset = 8;
    const int rowHeight = (height() - kCaptionHeight - 4) / static_cast<int>(buttons_.size());
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setGeometry(kInset, kCaptionHeight + static_cast<int>(i) * rowHeight,
                                 width() - 2 * kInset, std::max(rowHeight, 17));
    }
}

}  // namespace homophon::toolkit

#include "window/toolkit/question.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <deque>
#include "window/toolkit/phrases.h"

namespace homophon::toolkit {
namespace {

std::deque<UnsavedChoice>& queuedChoices() {
    static std::deque<UnsavedChoice> choices;
    return choices;
}

}  // namespace

UnsavedChoice askAboutUnsaved(QWidget* owner, const QString& question) {
    if (auto& queued = queuedChoices(); !queued.empty()) {
        const UnsavedChoice choice = queued.front();
        queued.pop_front();
        return choice;
    }
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), question,
                    QMessageBox::NoButton, owner);
    QPushButton* save = box.addButton(phrase("form.question.save"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(phrase("form.question.discard"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(phrase("form.question.cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        return UnsavedChoice::Save;
    }
    return box.clickedButton() == discard ? UnsavedChoice::Discard : UnsavedChoice::Cancel;
}

void setNextUnsavedAnswer(UnsavedChoice choice) {
    queuedChoices().push_back(choice);
}

}  // namespace homophon::toolkit

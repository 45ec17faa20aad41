/*
 * Asks what to do about unsaved work, or returns an answer set beforehand without opening a
 * dialog. Queued answers go first, each used once; then the standing one, which stays until
 * replaced. With Save queued and Cancel standing, the first call gives Save and later ones Cancel.
 */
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

std::optional<UnsavedChoice>& unqueuedChoice() {
    static std::optional<UnsavedChoice> choice;
    return choice;
}

}  // namespace

UnsavedChoice askAboutUnsaved(QWidget* owner, const QString& question) {
    if (auto& queued = queuedChoices(); !queued.empty()) {
        // Copied before pop_front(), which destroys the element that front() refers to.
        const UnsavedChoice choice = queued.front();
        queued.pop_front();
        return choice;
    }
    if (unqueuedChoice()) {
        return *unqueuedChoice();
    }
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), question,
                    QMessageBox::NoButton, owner);
    QPushButton* save = box.addButton(phrase("form.question.save"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(phrase("form.question.discard"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(phrase("form.question.cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape or closing the box then counts as a click on this button.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        return UnsavedChoice::Save;
    }
    // Whatever is neither save nor discard ends as Cancel, so work is discarded only on an
    // explicit click.
    return box.clickedButton() == discard ? UnsavedChoice::Discard : UnsavedChoice::Cancel;
}

void setNextUnsavedAnswer(UnsavedChoice choice) {
    queuedChoices().push_back(choice);
}

// An empty optional removes the standing answer, and the dialog opens again once the queue is
// empty.
void answerUnqueuedWith(std::optional<UnsavedChoice> choice) {
    unqueuedChoice() = choice;
}

}  // namespace homophon::toolkit

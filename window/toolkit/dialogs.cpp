#include "window/toolkit/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <deque>
#include <utility>

namespace toolkit {
namespace {

std::function<void(const QString&)>& errorBoxHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

std::deque<std::optional<QString>>& queuedAnswers() {
    static std::deque<std::optional<QString>> answers;
    return answers;
}

std::optional<QString> askUser(QWidget* owner) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

void showErrorBox(const QString& message) {
    if (const auto& hook = errorBoxHook()) {
        hook(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void setErrorBoxHook(std::function<void(const QString& message)> hook) {
    errorBoxHook() = std::move(hook);
}

void runHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Error& error) {
        showErrorBox(error.message());
    } catch (const std::exception& error) {
        showErrorBox(QString::fromLocal8Bit(error.what()));
    }
}

bool TOpenDialog::Execute() {
    std::optional<QString> answer;
    if (auto& queued = queuedAnswers(); !queued.empty()) {
        answer = std::move(queued.front());
        queued.pop_front();
    } else {
        answer = askUser(owner_);
    }
    if (!answer) {
        return false;
    }
    fileName_ = *answer;
    return true;
}

void TOpenDialog::setNextAnswer(std::optional<QString> fileName) {
    queuedAnswers().push_back(std::move(fileName));
}

}  // namespace toolkit

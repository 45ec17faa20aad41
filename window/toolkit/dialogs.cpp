#include "window/toolkit/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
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

std::deque<std::optional<TSaveDialog::Answer>>& queuedSaveAnswers() {
    static std::deque<std::optional<TSaveDialog::Answer>> answers;
    return answers;
}

// The patterns of a filter's entries: every second field.
QStringList filterPatterns(const QString& filter) {
    const QStringList fields = filter.split(u'|');
    QStringList patterns;
    for (qsizetype i = 1; i < fields.size(); i += 2) {
        patterns << fields[i];
    }
    return patterns;
}

// "*.png" gives ".png"; a pattern of several extensions or of any name gives none.
QString singleExtension(const QString& pattern) {
    if (!pattern.startsWith(QStringLiteral("*.")) || pattern.contains(u';') ||
        pattern == QStringLiteral("*.*")) {
        return {};
    }
    return pattern.mid(1);
}

}  // namespace

QStringList TSaveDialog::nameFilters() const {
    const QStringList fields = Filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QString pattern =
            fields[i + 1] == QStringLiteral("*.*") ? QStringLiteral("*") : fields[i + 1];
        filters << QStringLiteral("%1 (%2)").arg(fields[i], pattern);
    }
    return filters;
}

bool TSaveDialog::Execute() {
    std::optional<Answer> answer;
    if (auto& queued = queuedSaveAnswers(); !queued.empty()) {
        answer = std::move(queued.front());
        queued.pop_front();
    } else {
        QFileDialog dialog(owner_);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(nameFilters());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            answer = Answer{dialog.selectedFiles().constFirst(),
                            static_cast<int>(nameFilters().indexOf(dialog.selectedNameFilter()))};
        }
    }
    if (!answer) {
        return false;
    }
    fileName_ = answer->fileName;
    const QStringList patterns = filterPatterns(Filter);
    if (answer->filterIndex >= 0 && answer->filterIndex < patterns.size() &&
        QFileInfo(fileName_).suffix().isEmpty()) {
        fileName_ += singleExtension(patterns[answer->filterIndex]);
    }
    return true;
}

void TSaveDialog::setNextAnswer(std::optional<Answer> answer) {
    queuedSaveAnswers().push_back(std::move(answer));
}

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

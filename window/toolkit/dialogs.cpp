/*
 * Shows message boxes and runs the file and printer dialogs modally, unless a hook or a queued
 * answer stands in for them. An Execute() first looks in the queue of its own class and opens the
 * Qt dialog when that is empty; for files both sources give the same optional answer, so the code
 * after them is shared. Hooks and queues are function-local statics, so they outlive the dialog
 * objects and serve the whole process. The save filter is parsed once into Qt's name filters and
 * again for extensions, and the two must agree by position.
 */
#include "window/toolkit/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace homophon::toolkit {
namespace {

using BoxHook = std::function<void(const QString&)>;

// The hook of the box with `icon`.
template <QMessageBox::Icon icon>
BoxHook& boxHook() {
    // Each icon instantiates its own function and so its own static: a hook for errors leaves
    // warnings alone.
    static BoxHook hook;
    return hook;
}

template <QMessageBox::Icon icon>
void showBox(const QString& message) {
    if (const auto& hook = boxHook<icon>()) {
        hook(message);
        return;
    }
    QMessageBox box(icon, QApplication::applicationDisplayName(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

// The answers a test queued for one kind of dialog, first in, first out; `Dialog` tells the kinds
// apart.
template <class Dialog, class Answer>
std::deque<Answer>& queuedAnswers() {
    // The answer's type is part of the key as well: pushing and taking must name the same one, or
    // they work on different queues.
    static std::deque<Answer> answers;
    return answers;
}

// Moves the next answer a test queued for `Dialog` into `answer`; false when there is none.
template <class Dialog, class Answer>
bool takeQueued(Answer& answer) {
    auto& queued = queuedAnswers<Dialog, Answer>();
    if (queued.empty()) {
        return false;
    }
    answer = std::move(queued.front());
    queued.pop_front();
    return true;
}

std::optional<QString> askForFileToOpen(QWidget* owner) {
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
    showBox<QMessageBox::Critical>(message);
}

void setErrorBoxHook(std::function<void(const QString& message)> hook) {
    boxHook<QMessageBox::Critical>() = std::move(hook);
}

void showWarningBox(const QString& message) {
    showBox<QMessageBox::Warning>(message);
}

void setWarningBoxHook(std::function<void(const QString& message)> hook) {
    boxHook<QMessageBox::Warning>() = std::move(hook);
}

bool TOpenDialog::Execute() {
    std::optional<QString> answer;
    // Two kinds of "no" meet here: false means nothing was queued, while a queued std::nullopt
    // counts as taken and is a cancel.
    if (!takeQueued<TOpenDialog>(answer)) {
        answer = askForFileToOpen(owner_);
    }
    if (!answer) {
        // A cancel leaves the name of an earlier run in fileName_.
        return false;
    }
    fileName_ = *answer;
    return true;
}

void TOpenDialog::setNextAnswer(std::optional<QString> fileName) {
    queuedAnswers<TOpenDialog, std::optional<QString>>().push_back(std::move(fileName));
}

namespace {

struct FilterEntry {
    QString description;
    QString patterns;  // separated by ";"
};

std::vector<FilterEntry> filterEntries(const QString& filter) {
    const QStringList parts = filter.split(QChar(u'|'));
    std::vector<FilterEntry> entries;
    // A last part without a partner is dropped: "A|*.a|B" gives one entry, and a filter without
    // "|" gives none.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        entries.push_back({parts.at(i), parts.at(i + 1)});
    }
    return entries;
}

// "*.*" means every file where the filter comes from; for Qt it would leave out names without
// a dot.
QString qtNameFilter(const FilterEntry& entry) {
    QStringList patterns = entry.patterns.split(QChar(u';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
        if (pattern == QLatin1String("*.*")) {
            pattern = QStringLiteral("*");
        }
    }
    // Both values go in with a single arg() call, so a "%2" within a description is not taken for
    // a placeholder. "Texte" with "*.txt;*.*" becomes "Texte (*.txt *)".
    return QStringLiteral("%1 (%2)").arg(entry.description, patterns.join(QChar(u' ')));
}

// The extension a filter of the single pattern "*.ext" stands for; empty for any other.
QString extensionOf(const FilterEntry& entry) {
    const QString& pattern = entry.patterns;
    // The length test turns away a bare "*.", which names no extension.
    if (!pattern.startsWith(QLatin1String("*.")) || pattern.size() < 3) {
        return {};
    }
    const QString extension = pattern.mid(2);
    // "*.txt" gives "txt"; "*.*", "*.tar.gz" and "*.txt;*.doc" give nothing, as each leaves one of
    // these characters behind the first "*.".
    const bool plain = std::none_of(extension.begin(), extension.end(), [](QChar c) {
        return c == u'*' || c == u'?' || c == u'.' || c == u';' || c == u'[';
    });
    return plain ? extension : QString();
}

QString extensionOf(const QString& filter, int index) {
    const auto entries = filterEntries(filter);
    // An index of -1 comes from indexOf() finding no match, and means no extension.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        return {};
    }
    return extensionOf(entries[static_cast<std::size_t>(index)]);
}

// As the file dialog completes a name: the extension goes onto a name that has none.
QString withExtension(const QString& fileName, const QString& extension) {
    // suffix() looks at the last part of the path alone: with "txt", "a.b/notes" becomes
    // "a.b/notes.txt", while "notes.dat" stays.
    if (extension.isEmpty() || !QFileInfo(fileName).suffix().isEmpty()) {
        return fileName;
    }
    return fileName + QChar(u'.') + extension;
}

std::optional<TSaveDialog::Answer> askForFileToSave(QWidget* owner, const QString& filter,
                                                    const QStringList& nameFilters,
                                                    int startFilter) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(nameFilters);
    // The dialog itself adds the chosen filter's extension, so that it also asks before it
    // replaces the file of the completed name.
    const auto followFilter = [&dialog, &filter, &nameFilters](const QString& chosen) {
        // The position among nameFilters serves as the index into the entries of `filter`, so the
        // two lists must run in the same order. Of two equal name filters the first is found.
        dialog.setDefaultSuffix(extensionOf(filter, static_cast<int>(nameFilters.indexOf(chosen))));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    if (!nameFilters.isEmpty()) {
        const QString& start =
            nameFilters.at(std::clamp<qsizetype>(startFilter, 0, nameFilters.size() - 1));
        dialog.selectNameFilter(start);
        // filterSelected reports the user's choice, so the suffix of the starting filter is set by
        // hand.
        followFilter(start);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Without name filters the index is -1.
    return TSaveDialog::Answer{dialog.selectedFiles().constFirst(),
                               static_cast<int>(nameFilters.indexOf(dialog.selectedNameFilter()))};
}

}  // namespace

QStringList TSaveDialog::nameFilters() const {
    QStringList filters;
    // One name filter per entry, in the same order, as the lookup of extensions by position needs.
    for (const FilterEntry& entry : filterEntries(Filter)) {
        filters << qtNameFilter(entry);
    }
    return filters;
}

bool TSaveDialog::Execute() {
    std::optional<Answer> answer;
    if (!takeQueued<TSaveDialog>(answer)) {
        // FilterIndex counts from 1, the answer from 0: converted here and back below.
        answer = askForFileToSave(owner_, Filter, nameFilters(), FilterIndex - 1);
    }
    if (!answer) {
        return false;
    }
    FilterIndex = answer->filterIndex + 1;
    // This also completes queued names, which passed through no dialog. With "Alle
    // Dateien|*.*|TXT-Dateien|*.txt", the answer {"brief", 1} gives "brief.txt" and FilterIndex 2,
    // while {"brief", 0} stays "brief".
    fileName_ = withExtension(answer->fileName, extensionOf(Filter, answer->filterIndex));
    return true;
}

void TSaveDialog::setNextAnswer(std::optional<Answer> answer) {
    queuedAnswers<TSaveDialog, std::optional<Answer>>().push_back(std::move(answer));
}

namespace {

// Runs the printer dialog `QtDialog` on `printer`, or the answer a test queued for `Dialog`.
template <class Dialog, class QtDialog>
bool runPrinterDialog(QWidget* owner, QPrinter& printer) {
    PrinterAnswer answer;
    if (takeQueued<Dialog>(answer)) {
        // An empty function counts as a cancel and is not called. The answer has already left the
        // queue, so it may queue the next one itself.
        return answer && answer(printer);
    }
    // The dialog gets the caller's printer itself, so what the user sets is there without copying
    // back.
    QtDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool TPrintDialog::Execute(QPrinter& printer) {
    return runPrinterDialog<TPrintDialog, QPrintDialog>(owner_, printer);
}

void TPrintDialog::setNextAnswer(PrinterAnswer answer) {
    queuedAnswers<TPrintDialog, PrinterAnswer>().push_back(std::move(answer));
}

bool TPageSetupDialog::Execute(QPrinter& printer) {
    return runPrinterDialog<TPageSetupDialog, QPageSetupDialog>(owner_, printer);
}

void TPageSetupDialog::setNextAnswer(PrinterAnswer answer) {
    queuedAnswers<TPageSetupDialog, PrinterAnswer>().push_back(std::move(answer));
}

}  // namespace homophon::toolkit

// The application's error box, the handler dispatcher that feeds it, and the file-open dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <stdexcept>

namespace toolkit {

// A failing toolkit operation. The message is shown to the user as it stands.
class Error : public std::runtime_error {
  public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Shows `message` in the error box: an OK button and a stop icon.
void showErrorBox(const QString& message);

// Routes the error box to `hook` instead (an empty function restores the real box), so that no
// modal box blocks a test.
void setErrorBoxHook(std::function<void(const QString& message)> hook);

// Runs one event handler. An exception raised inside it ends the handler and is shown in the
// error box; the program goes on.
void runHandler(const std::function<void()>& handler);

// The system's file-open dialog. It has no filter and also accepts the name of a file that does
// not exist; whether it is there is for whoever opens it to find out.
class TOpenDialog {
  public:
    explicit TOpenDialog(QWidget* owner) : owner_(owner) {}

    // Runs the dialog; true when the user confirmed a name, which FileName() then gives.
    bool Execute();
    QString FileName() const { return fileName_; }

    // Queues the answer of the next Execute() (std::nullopt: the user cancelled), which then
    // opens no dialog.
    static void setNextAnswer(std::optional<QString> fileName);

  private:
    QWidget* owner_;
    QString fileName_;
};

// The system's file-save dialog. Its filter lists pairs of description and pattern, all
// separated by "|" ("Alle Dateien|*.*|TXT-Dateien|*.txt"). A name typed without an extension
// while a filter of one extension is chosen gets that extension.
class TSaveDialog {
  public:
    // What the user chose: the name as typed or picked, and the filter (0-based) in force.
    struct Answer {
        QString fileName;
        int filterIndex = 0;
    };

    explicit TSaveDialog(QWidget* owner) : owner_(owner) {}

    QString Filter;

    // Runs the dialog; true when the user confirmed a name, which FileName() then gives.
    bool Execute();
    QString FileName() const { return fileName_; }

    // Queues the answer of the next Execute() (std::nullopt: the user cancelled), which then
    // opens no dialog.
    static void setNextAnswer(std::optional<Answer> answer);

    // The filter as Qt's name filters ("Alle Dateien (*)", "TXT-Dateien (*.txt)").
    QStringList nameFilters() const;

  private:
    QWidget* owner_;
    QString fileName_;
};

// A dialog component the window carries but never opens.
struct TUnusedDialog {
    QString Filter;
};

}  // namespace toolkit

// The application's error box and the file and printer dialogs. Each dialog takes answers queued by
// a test in place of the user's, so that no modal dialog blocks a test.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QPrinter;

namespace homophon::toolkit {

// Shows `message` in the error box: an OK button and a stop icon.
void showErrorBox(const QString& message);

// Routes the error box to `hook` instead (an empty function restores the real box), so that no
// modal box blocks a test.
void setErrorBoxHook(std::function<void(const QString& message)> hook);

// Shows `message` in a warning box: an OK button and a warning icon; for what was done, but
// deserves a word (a file loaded that is not what it should be).
void showWarningBox(const QString& message);
void setWarningBoxHook(std::function<void(const QString& message)> hook);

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
    // The filter (1-based, as Filter lists them) that the dialog starts with; after Execute()
    // the one in force when the user confirmed.
    int FilterIndex = 1;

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

// A test's answer to a printer dialog: it may set the printer up (say, to print into a PDF file)
// and returns whether the user confirmed.
using PrinterAnswer = std::function<bool(QPrinter& printer)>;

// The system's print dialog, which chooses the printer and the pages of `printer`.
class TPrintDialog {
  public:
    explicit TPrintDialog(QWidget* owner) : owner_(owner) {}

    // True when the user confirmed; `printer` is then set up as chosen.
    bool Execute(QPrinter& printer);
    static void setNextAnswer(PrinterAnswer answer);

  private:
    QWidget* owner_;
};

// The system's page-setup dialog: paper, orientation and margins of `printer`.
class TPageSetupDialog {
  public:
    explicit TPageSetupDialog(QWidget* owner) : owner_(owner) {}

    bool Execute(QPrinter& printer);
    static void setNextAnswer(PrinterAnswer answer);

  private:
    QWidget* owner_;
};

}  // namespace homophon::toolkit

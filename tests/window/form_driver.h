// Drives a TForm1 the way a user does: controls found by their object names, real mouse clicks
// and key presses, and read-outs of what the window shows.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QPlainTextEdit;

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/state.h"
#include "window/form/Unit1.h"
#include "window/toolkit/memo.h"

// Readable Qt values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "/" << r.y() << "/" << r.width() << "/" << r.height();
}

namespace homophon::test {

// The window's classes, as the tests name them.
using window::AnalysisWindow;
using window::TForm1;

// How long a test waits for what the window does in the background (a worker, a dialog, the
// window's activation) before it calls that a fault: a sanitizer build on a busy two-core
// machine is many times slower than a quiet one, and a passing test never waits it out.
inline constexpr int kPatienceMs = 60'000;

// Every control whose enabled state the workflow switches, in the order they are reported.
inline const std::vector<std::string> kWorkflowControls = {
    "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4",   "BitBtn5",   "BitBtn6",
    "BitBtn7", "BitBtn8", "BitBtn9", "CheckBox1", "CheckBox2", "RadioGroup1",
};

class FormDriver {
  public:
    explicit FormDriver(QWidget* form) : form_(form) {}

    QWidget* form() const { return form_; }

    // The control named `name`; throws (failing the test) when the window has none.
    template <class W = QWidget>
    W& get(std::string_view name) const {
        auto* found = form_->findChild<W*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
        if (found == nullptr) {
            throw std::logic_error("the window has no control " + std::string(name) +
                                   " of the expected class");
        }
        return *found;
    }

    // A left click where a user would click: the middle of a button, the box of an option.
    void click(std::string_view name) const;
    void clickAll(const std::vector<std::string>& names) const;
    // Choosing a menu item.
    void trigger(std::string_view name) const;

    // Gives `name` the keyboard focus as Tab would.
    void focus(std::string_view name) const;
    // The object name of the control holding the focus ("" for none).
    std::string focused() const;
    // A key press and release sent to the control that has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // Typing `text` key by key into `name`, which takes the focus first.
    void type(std::string_view name, const QString& text) const;
    // Pasting `text` into `name` through the clipboard and Ctrl+V.
    void paste(std::string_view name, const QString& text) const;
    // Select all and Ctrl+C in a text area; returns what the clipboard then holds.
    QString copyAll(std::string_view name) const;

    // The space-separated names of the enabled controls of kWorkflowControls.
    std::string enabledSet() const;
    // Caption, title or text of any control, as the user reads it.
    QString text(std::string_view name) const;
    // A text area's text as Windows-1252 bytes with CR LF line breaks.
    std::string memoText(std::string_view name) const;
    toolkit::TMemo& memo(std::string_view name) const { return get<toolkit::TMemo>(name); }
    QString panel(int index) const;
    bool shown(std::string_view name) const;
    std::vector<std::string> keyCells() const;

    // Everything a handler may change, one "property name: value" line each ("text Memo1: ...",
    // "enabled BitBtn2: yes"), so that two states compare with a readable difference. Lines that
    // start with an entry of `except` are left out.
    std::string snapshot(const std::vector<std::string>& except = {}) const;

  private:
    void waitUntilActive() const;

    QWidget* form_;
};

// A TForm1 on its own state record, shown and active like a freshly started program. It survives
// being closed by the window itself.
class OpenWindow {
  public:
    OpenWindow();
    ~OpenWindow();
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

    CipherState state;
    QPointer<TForm1> form;
    FormDriver ui;
};

// The main window with the error box routed into `errors` and the warning box into `warnings`,
// so no modal box ever opens.
class FormTest : public testing::Test {
  protected:
    FormTest();
    ~FormTest() override;

    std::vector<QString> errors;
    std::vector<QString> warnings;
    std::unique_ptr<OpenWindow> window = std::make_unique<OpenWindow>();
    CipherState& state = window->state;
    FormDriver& ui = window->ui;
};

// A capacity that tests give a text area to reach it quickly; far above what the window's own texts
// take, and above the length from which an area cuts a line into paragraphs of rows.
inline constexpr std::size_t kSmallCapacity = std::size_t{256} * 1024;

// Every row a text area shows, in order, as the text it holds; a long line may reach the area in
// several paragraphs, so every paragraph counts.
std::vector<QString> rowsOf(const QPlainTextEdit& area);

}  // namespace homophon::test

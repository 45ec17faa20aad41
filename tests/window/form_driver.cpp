/*
 * Turns control names into real mouse and key events on a window and reads back what it then
 * displays. Controls are looked up through get(), which throws for an unknown name, so a wrong
 * name ends the test instead of being skipped. Key input first waits until the window is active;
 * press() then sends to whatever holds the focus, so focus() has to come before it. OpenWindow
 * ties a form to its own state record, and FormTest keeps the toolkit's box hooks pointed at its
 * vectors for as long as it lives.
 */
#include "form_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

#include "window/toolkit/dialogs.h"

namespace homophon::test {
namespace {

// A string_view need not end in a zero byte, so its length is passed along.
QString qName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Options and radio items take a click on their box, which sits at their left edge.
QPoint clickPoint(const QWidget& w) {
    if (qobject_cast<const QCheckBox*>(&w) != nullptr ||
        qobject_cast<const QRadioButton*>(&w) != nullptr) {
        // A check box reacts only on its box and caption, so the centre of a widget stretched
        // wider than its caption can miss both. At a height of 20 the point is (6, 10).
        return {6, w.height() / 2};
    }
    return w.rect().center();
}

const char* yesNo(bool value) {
    return value ? "yes" : "no";
}

}  // namespace

void FormDriver::click(std::string_view name) const {
    QWidget& w = get(name);
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, clickPoint(w));
}

void FormDriver::clickAll(const std::vector<std::string>& names) const {
    // Names are clicked strictly in list order, and a name given twice is clicked twice, which
    // sets an option back to where it was.
    for (const auto& name : names) {
        click(name);
    }
}

void FormDriver::trigger(std::string_view name) const {
    get<QAction>(name).trigger();
}

// A window gets its activation back from a closed dialog (the progress dialog of a long step)
// only later on some platforms; until then focus and keys would go nowhere, as they would for a
// user who has not yet come back to the window.
void FormDriver::waitUntilActive() const {
    // Activation belongs to the top-level window, which window() finds even when form_ sits inside
    // another widget.
    QWidget* window = form_->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window, kPatienceMs)) {
            // This failure is not fatal: the caller goes on with its input after it.
            ADD_FAILURE() << "the window did not become active again";
        }
    }
}

void FormDriver::focus(std::string_view name) const {
    // In an inactive window setFocus() only notes the wish, and QApplication::focusWidget() would
    // not report the control yet.
    waitUntilActive();
    get(name).setFocus(Qt::TabFocusReason);
}

std::string FormDriver::focused() const {
    const QWidget* w = QApplication::focusWidget();
    return w == nullptr ? std::string() : w->objectName().toStdString();
}

namespace {

// A button pressed by its access letter shows itself held down for a moment and raises its click
// only when it comes up again.
void waitUntilNoButtonIsDown(const QPointer<QWidget>& form) {
    const auto anyDown = [&form] {
        // The window may be destroyed while the wait runs. It then has no buttons left to wait
        // for, so the wait ends at once.
        if (form.isNull()) {
            return false;
        }
        const auto buttons = form->findChildren<QAbstractButton*>();
        return std::any_of(buttons.begin(), buttons.end(),
                           [](const QAbstractButton* b) { return b->isDown(); });
    };
    // qWaitFor() keeps processing events, without which the timer that releases the button would
    // not fire.
    if (!QTest::qWaitFor([&] { return !anyDown(); }, kPatienceMs)) {
        ADD_FAILURE() << "a button stays down";
    }
}

}  // namespace

void FormDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    waitUntilActive();
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : form_, key, modifiers);
    // Returning while a button is still held down would let the caller read the window before the
    // click has been handled.
    waitUntilNoButtonIsDown(form_);
}

void FormDriver::type(std::string_view name, const QString& text) const {
    focus(name);
    // The keys go straight to the named control, not to whatever holds the focus.
    QTest::keyClicks(&get(name), text);
}

void FormDriver::paste(std::string_view name, const QString& text) const {
    QGuiApplication::clipboard()->setText(text);
    focus(name);
    press(Qt::Key_V, Qt::ControlModifier);
}

QString FormDriver::copyAll(std::string_view name) const {
    // Emptied first, so that a copy that does nothing returns an empty string and not the text of
    // an earlier copy or paste.
    QGuiApplication::clipboard()->clear();
    focus(name);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

std::string FormDriver::enabledSet() const {
    std::string names;
    for (const auto& name : kWorkflowControls) {
        if (get(name).isEnabled()) {
            // The first name stands bare and later ones bring their own space, as in "BitBtn1
            // CheckBox1", so the result compares directly with a literal.
            names += names.empty() ? name : " " + name;
        }
    }
    return names;
}

QString FormDriver::text(std::string_view name) const {
    const QString wanted = qName(name);
    // Menu items are actions, not widgets; get() would throw for them, so they are tried first.
    if (const auto* action = form_->findChild<QAction*>(wanted)) {
        return action->text();
    }
    QWidget& w = get(name);
    if (const auto* button = qobject_cast<QAbstractButton*>(&w)) {
        // Captions come back with their access mark, for example "&Rest ergänzen".
        return button->text();
    }
    if (const auto* label = qobject_cast<QLabel*>(&w)) {
        return label->text();
    }
    if (const auto* box = qobject_cast<QGroupBox*>(&w)) {
        return box->title();
    }
    if (const auto* edit = qobject_cast<QLineEdit*>(&w)) {
        return edit->text();
    }
    if (const auto* area = qobject_cast<QPlainTextEdit*>(&w)) {
        return area->toPlainText();
    }
    if (const auto* menu = qobject_cast<QMenu*>(&w)) {
        return menu->title();
    }
    throw std::logic_error("no text to read on " + std::string(name));
}

std::string FormDriver::memoText(std::string_view name) const {
    return memo(name).Text();
}

QString FormDriver::panel(int index) const {
    return get<QLabel>("StatusPanel" + std::to_string(index)).text();
}

bool FormDriver::shown(std::string_view name) const {
    // Asks whether the control would show if the form did, so the answer does not depend on the
    // form being on screen.
    return get(name).isVisibleTo(form_);
}

std::vector<std::string> FormDriver::keyCells() const {
    std::vector<std::string> cells;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        cells.push_back(text("KeyCell" + std::to_string(slot)).toStdString());
    }
    return cells;
}

std::string FormDriver::snapshot(const std::vector<std::string>& except) const {
    std::string lines;
    // Filters by prefix: "text KeyCell" drops the texts of all cells, and "text StatusPanel1" also
    // drops panels 10 to 13.
    const auto add = [&](const std::string& what, const std::string& value) {
        for (const auto& left_out : except) {
            if (what.starts_with(left_out)) {
                return;
            }
        }
        lines += what + ": " + value + "\n";
    };
    add("shown Form1", yesNo(form_->isVisible()));
    for (const char* area : {"Memo1", "Memo2", "Memo3"}) {
        add(std::string("text ") + area, memoText(area));
    }
    for (const auto& name : kWorkflowControls) {
        add("enabled " + name, yesNo(get(name).isEnabled()));
    }
    for (const char* count : {"Edit1", "Edit2"}) {
        add(std::string("enabled ") + count, yesNo(get(count).isEnabled()));
    }
    for (const char* choice : {"CheckBox1", "CheckBox2", "RadioGroup1Item0", "RadioGroup1Item1"}) {
        add(std::string("ticked ") + choice, yesNo(get<QAbstractButton>(choice).isChecked()));
    }
    for (const char* name : {"BitBtn5", "BitBtn8", "Edit1", "Edit2"}) {
        add(std::string("text ") + name, text(name).toStdString());
    }
    for (int index = 0; index < 14; ++index) {
        add("text StatusPanel" + std::to_string(index), panel(index).toStdString());
    }
    add("shown StaticText8", yesNo(shown("StaticText8")));
    // Row headers count from 1, key cells from 0.
    for (std::size_t row = 1; row <= kSymbolCount; ++row) {
        const std::string header = "RowPanel" + std::to_string(row);
        add("shown " + header, yesNo(shown(header)));
    }
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const std::string cell = "KeyCell" + std::to_string(slot);
        add("text " + cell, text(cell).toStdString());
        add("shown " + cell, yesNo(shown(cell)));
    }
    return lines;
}

// The form works on state, which is declared before it and so is constructed first.
OpenWindow::OpenWindow() : form(new window::TForm1(state)), ui(form.data()) {
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.data(), kPatienceMs)) {
        ADD_FAILURE() << "the window did not become active";
    }
}

OpenWindow::~OpenWindow() {
    // If the window has already deleted itself the pointer is null and nothing happens. Otherwise
    // the form goes here, before the state it refers to.
    delete form.data();
}

FormTest::FormTest() {
    toolkit::setErrorBoxHook([this](const QString& message) { errors.push_back(message); });
    toolkit::setWarningBoxHook([this](const QString& message) { warnings.push_back(message); });
}

FormTest::~FormTest() {
    // The hooks capture this, so they must be replaced before the vectors they write to are
    // destroyed.
    toolkit::setErrorBoxHook({});
    toolkit::setWarningBoxHook({});
}

std::vector<QString> rowsOf(const QPlainTextEdit& area) {
    std::vector<QString> rows;
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
        area.document()->documentLayout()->blockBoundingRect(block);  // lays the block out
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine row = layout->lineAt(i);
            // textStart() counts from the start of the paragraph: "abcdef" wrapped after four
            // characters gives "abcd" and "ef".
            rows.push_back(block.text().mid(row.textStart(), row.textLength()));
        }
    }
    return rows;
}

}  // namespace homophon::test

// A sizeable main window with a menu bar whose content keeps its size and place and scrolls when
// the window is smaller. It gives plain Enter to its default button and plain Esc to its cancel
// button, unless the control with the focus keeps the key to itself.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>
#include <QSize>

#include <initializer_list>

namespace toolkit {

class TBitBtn;

class TForm : public QMainWindow {
    Q_OBJECT
  public:
    TForm(QSize contentSize, QWidget* parent);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // The parent of the window's controls.
    QWidget* Content() const { return content_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The enabled button of the role, or nullptr.
    TBitBtn* buttonWithRole(bool defaultRole) const;

    // A control disabled while it has the focus keeps it, as far as the keys go: it takes none
    // itself, and Tab goes on from it. Qt would move the focus to the next control at once,
    // where a stray Enter presses the close button or breaks a line of the output.
    void keepFocusOf(QWidget* disabled);
    void focusChanged(QWidget* old, QWidget* now);
    // The next control for Tab (or Shift+Tab) after `from`.
    QWidget* nextFocus(QWidget* from, bool next) const;

    QScrollArea* scroller_;
    QWidget* content_;
    QPointer<QWidget> keptFocus_;  // disabled, with the window holding the focus for it
};

// Sets the enabled flag of every control in `controls`.
void setEnabled(std::initializer_list<QWidget*> controls, bool enabled);

// Shows the wait cursor while a long job runs.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace toolkit

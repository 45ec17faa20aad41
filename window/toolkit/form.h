// A sizeable main window with a menu bar whose content keeps its size and place and scrolls when
// the window is smaller. It gives plain Enter to its default button and plain Esc to its cancel
// button, unless the control with the focus keeps the key to itself.
#pragma once

#include <QMainWindow>
#include <QScrollArea>
#include <QSize>

#include <initializer_list>

namespace toolkit {

class TBitBtn;

class TForm : public QMainWindow {
    Q_OBJECT
  public:
    TForm(QSize contentSize, QWidget* parent);

    // The parent of the window's controls.
    QWidget* Content() const { return content_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The enabled button of the role, or nullptr.
    TBitBtn* buttonWithRole(bool defaultRole) const;

    QScrollArea* scroller_;
    QWidget* content_;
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

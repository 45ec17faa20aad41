// The hand attack's partial plaintext: one letter (or solver::kUnknownLetter) per code group, in
// rows as wide as the view. It paints only the rows in view, each letter looked up as it is
// painted, so that a letter typed, a code locked or marked costs the same at ten thousand groups
// as at seventeen million: a text box took the whole text anew on every change, one line that it
// laid out whole (33 s a change at 894,509 groups).
#pragma once

#include <QAbstractScrollArea>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "solver/handwork.h"

namespace homophon::window {

class PlaintextView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit PlaintextView(QWidget* parent);

    // The codes to show, which the caller keeps alive and unchanged until the next call. The
    // cursor stays where it was as far as the new text reaches.
    void setCodes(std::span<const std::uint8_t> codes);
    void setLetters(const solver::HandAssignment& letters);
    // The code whose every position is marked; none for no marks.
    void setMarkedCode(std::optional<std::uint8_t> code);
    std::optional<std::uint8_t> markedCode() const { return marked_; }

    // The position (a code group's index) the cursor stands before.
    std::size_t cursorPosition() const { return cursor_; }
    // Moves the cursor (clamped to the text), scrolls it into view and tells of it.
    void setCursorPosition(std::size_t at);

    // All of the partial plaintext, for the clipboard (Ctrl+C) and whoever checks what it shows.
    std::string text() const;
    // The positions shown from the top row on, and how many rows of how many letters.
    std::size_t firstShownPosition() const;
    std::size_t columns() const;

  signals:
    void cursorPositionChanged(std::size_t at);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    std::size_t rows() const;
    int rowsInView() const;
    QSize cell() const;
    void updateScrollRange();
    void ensureVisible(std::size_t at);
    char letterAt(std::size_t at) const;

    std::span<const std::uint8_t> codes_;
    solver::HandAssignment letters_{};
    std::optional<std::uint8_t> marked_;
    std::size_t cursor_ = 0;
};

}  // namespace homophon::window

// The key-assignment grid: one coloured header per cipher symbol and, beside it, one cell per
// homophone slot of that symbol, showing the slot's key cell text. The main window and "Schritt
// für Schritt" both show their key in it.
#pragma once

#include <QWidget>

#include <array>
#include <cstddef>
#include <optional>

#include "cipher/alphabet.h"
#include "cipher/state.h"
#include "window/toolkit/controls.h"

namespace homophon::window {

class KeyGrid {
  public:
    // Builds all headers, then all cells (in slot order) inside `box`, each cell showing its
    // slot number.
    explicit KeyGrid(QWidget* box);

    // Header 1..28 in alphabet order; 27 is the "/" row, 28 the "." row.
    toolkit::TPanel* RowPanel(std::size_t number) const { return rowPanels_.at(number - 1); }
    // The label that shows the key cell of `slot` (CipherState::KeyCells holds the texts).
    toolkit::TLabel* CellLabel(std::size_t slot) const { return cellLabels_.at(slot); }

    void showCells(const KeyCellArray& cells);
    // Shows or hides a symbol's header and cells; they keep their texts and places.
    void setRowShown(char symbol, bool shown);

    // Marks one cell and the header of its row (nothing for std::nullopt); the mark before goes.
    void highlight(std::optional<std::size_t> slot);
    // Lights every cell of a row (0..27 in alphabet order; nothing for std::nullopt), the slots a
    // symbol's code is drawn from; the row lit before goes dark. A highlighted cell shows its mark
    // above the light.
    void lightRun(std::optional<std::size_t> row);

  private:
    // Colours a cell and its row's header as the mark and the light leave them.
    void paintCell(std::size_t slot);
    void paintRow(std::size_t row);

    std::optional<std::size_t> highlighted_;
    std::optional<std::size_t> litRow_;
    std::array<toolkit::TPanel*, kSymbolCount> rowPanels_{};
    std::array<toolkit::TLabel*, kSlotCount> cellLabels_{};
};

}  // namespace homophon::window

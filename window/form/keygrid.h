// The key-assignment grid: one coloured header per cipher symbol and, beside it, one cell per
// homophone slot of that symbol, showing the slot's key cell text.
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

  private:
    void showMarked(std::size_t slot, bool marked);

    std::optional<std::size_t> highlighted_;
    std::array<toolkit::TPanel*, kSymbolCount> rowPanels_{};
    std::array<toolkit::TLabel*, kSlotCount> cellLabels_{};
};

}  // namespace homophon::window

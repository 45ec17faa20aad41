/*
 * Builds the key grid from pixel constants and HomophoneTable, then recolours it as the mark and
 * the light move. highlight() and lightRun() store their new state first and then repaint the row
 * left and the row entered. The colours are worked out from highlighted_ and litRow_ at each
 * painting, so mark and light can come and go in either order.
 */
#include "window/keygrid/keygrid.h"

#include "window/toolkit/encoding.h"
#include "window/toolkit/style.h"

namespace homophon::window {
namespace {

constexpr int kHeaderLeft = 20;
constexpr int kHeaderWidth = 30;
constexpr int kHeaderHeight = 20;
constexpr int kRowStep = 21;
constexpr int kCellLeft = 90;
constexpr int kCellStep = 30;
constexpr int kCellStartWidth = 20;
// The background of a lit row's cells, pale enough for black text.
const QColor kLitCell{0xBF, 0xE4, 0xFF};

int headerTop(std::size_t row) {
    return 20 + kRowStep * static_cast<int>(row);
}

// The cells of rows A and B stand 2 pixels below their header's top, from row C on 3: the step
// from the second to the third row is 22.
int cellTop(std::size_t row) {
    // Rows 0, 1, 2 and 3 give 22, 43, 65 and 86, beside headers at 20, 41, 62 and 83.
    if (row < 2) {
        return 22 + kRowStep * static_cast<int>(row);
    }
    return 65 + kRowStep * static_cast<int>(row - 2);
}

QFont gridFont() {
    return toolkit::makeFont(QStringLiteral("Courier New"), 12, toolkit::FontStyle::Bold);
}

toolkit::TPanel* makeHeader(QWidget* box, std::size_t row) {
    auto* header = new toolkit::TPanel(box);
    // Header names count from 1 (row 0 is RowPanel1), while the cells' names carry the slot number
    // itself, from 0.
    header->setObjectName(QStringLiteral("RowPanel%1").arg(row + 1));
    header->setGeometry(kHeaderLeft, headerTop(row), kHeaderWidth, kHeaderHeight);
    toolkit::setColours(header, toolkit::clWhite, toolkit::clNavy);
    header->CaptionLabel()->setFont(gridFont());
    toolkit::setColours(header->CaptionLabel(), toolkit::clWhite);
    header->SetCaption(QString(QLatin1Char(kAlphabet[row])));
    header->show();
    return header;
}

toolkit::TLabel* makeCell(QWidget* box, std::size_t row, std::size_t column, std::size_t slot) {
    auto* cell = new toolkit::TLabel(QString(), box);
    cell->setObjectName(QStringLiteral("KeyCell%1").arg(slot));
    cell->setGeometry(kCellLeft + kCellStep * static_cast<int>(column), cellTop(row),
                      kCellStartWidth, kHeaderHeight);
    cell->setFont(gridFont());
    toolkit::setColours(cell, toolkit::clGreen);
    cell->SetAutoSize(true);
    cell->SetCaption(QString::number(slot));
    cell->show();
    return cell;
}

}  // namespace

KeyGrid::KeyGrid(QWidget* box) {
    for (std::size_t row = 0; row < kSymbolCount; ++row) {
        rowPanels_[row] = makeHeader(box, row);
    }
    for (std::size_t row = 0; row < kSymbolCount; ++row) {
        const SlotRun run = HomophoneTable[row];
        // The runs must cover every slot between them: showCells() goes through all kSlotCount
        // labels with no check for null.
        for (std::size_t j = 0; j < run.count; ++j) {
            const std::size_t slot = run.first + j;
            cellLabels_[slot] = makeCell(box, row, j, slot);
        }
    }
}

void KeyGrid::showCells(const KeyCellArray& cells) {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        cellLabels_[slot]->SetCaption(toolkit::fromWindows1252(cells[slot]));
    }
}

void KeyGrid::setRowShown(char symbol, bool shown) {
    const auto row = symbolIndex(symbol);
    // A character outside the alphabet has no row and changes nothing.
    if (!row) {
        return;
    }
    rowPanels_[*row]->setVisible(shown);
    const SlotRun run = HomophoneTable[*row];
    for (std::size_t slot = run.first; slot < std::size_t{run.first} + run.count; ++slot) {
        cellLabels_[slot]->setVisible(shown);
    }
}

void KeyGrid::highlight(std::optional<std::size_t> slot) {
    const std::optional<std::size_t> before = highlighted_;
    highlighted_ = slot;
    // The new slot is stored already, so painting the old row clears its mark and painting the new
    // one sets it. With both in one row, that row is painted twice with the same result. A slot
    // given here must belong to a symbol, as the index is used unchecked.
    for (const auto changed : {before, slot}) {
        if (changed) {
            paintRow(*symbolIndex(symbolOfSlot(*changed)));
        }
    }
}

void KeyGrid::lightRun(std::optional<std::size_t> row) {
    const std::optional<std::size_t> before = litRow_;
    litRow_ = row;
    for (const auto changed : {before, row}) {
        if (changed) {
            paintRow(*changed);
        }
    }
}

void KeyGrid::paintRow(std::size_t row) {
    const SlotRun run = HomophoneTable.at(row);
    for (std::size_t slot = run.first; slot < std::size_t{run.first} + run.count; ++slot) {
        paintCell(slot);
    }
    // An empty litRow_ equals no row, so it needs no test of its own; highlighted_ does, because
    // its value is read.
    const bool marked =
        litRow_ == row || (highlighted_ && *symbolIndex(symbolOfSlot(*highlighted_)) == row);
    toolkit::setColours(rowPanels_[row], toolkit::clWhite,
                        marked ? toolkit::clRed : toolkit::clNavy);
}

void KeyGrid::paintCell(std::size_t slot) {
    toolkit::TLabel* cell = cellLabels_.at(slot);
    // Tested before the light, so that the marked cell stays yellow inside a lit row.
    if (highlighted_ == slot) {
        toolkit::setColours(cell, toolkit::clBlack, toolkit::clYellow);
    } else if (litRow_ && *symbolIndex(symbolOfSlot(slot)) == *litRow_) {
        toolkit::setColours(cell, toolkit::clBlack, kLitCell);
    } else {
        // Turns off the fill left by an earlier mark or light, so that the box shows behind the
        // digits again.
        cell->setAutoFillBackground(false);
        toolkit::setColours(cell, toolkit::clGreen);
    }
}

}  // namespace homophon::window

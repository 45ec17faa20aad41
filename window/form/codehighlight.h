// Shows which code stands for what: a code group under the text cursor of the ciphertext's area
// (or, after a decryption, the symbol that a group became in the output area) marks its cell and
// its symbol's row in the key grid, and a click on a grid cell marks every occurrence of its code
// in the ciphertext. The marks change no text, no enabled state and no status panel.
#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace homophon::toolkit {
class TMemo;
}

namespace homophon::window {

class TForm1;
class KeyGrid;

class CodeHighlighter : public QObject {
    Q_OBJECT
  public:
    CodeHighlighter(TForm1& form, KeyGrid& grid);

    // The two-digit groups of an area's text, as decryption reads its bytes: where each starts
    // (a position in the written text), its number among all groups, and its code. Built once
    // per text, on first use.
    struct GroupIndex {
        std::vector<int> starts;
        std::vector<std::uint32_t> numbers;
        std::vector<std::uint8_t> codes;
        bool stale = true;
    };
    // The index of `text` as writtenText() gives it; on a ciphertext of millions of groups a
    // few tenths of a second, which a worker that has the text anyway can take off the
    // window's thread and hand over with useIndex().
    static GroupIndex indexOfText(const QString& text);
    // Takes `index` as that of the area's text as it is now.
    void useIndex(const toolkit::TMemo* area, GroupIndex index);
    // The grid shows another key: the marks of the old one go, and the code under the cursor
    // of the area with the focus is marked anew.
    void keyChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The index of the area's text, built first when it is stale.
    GroupIndex& indexOf(toolkit::TMemo* area);
    // The index as it is, stale or not.
    GroupIndex& storedIndexOf(const toolkit::TMemo* area);
    void cursorMoved(toolkit::TMemo* area);
    // The code of the group under the cursor of the ciphertext's area, or of the group whose
    // symbol is under the cursor of a decryption's output.
    std::optional<std::uint8_t> codeAtCursor(toolkit::TMemo* area);
    void markCellOf(std::optional<std::uint8_t> code);
    void cellClicked(std::size_t slot);
    // Marks the occurrences in the part of the area in view (and a little around it), so that
    // the cost does not grow with the text.
    void markOccurrences();
    void clearOccurrences(toolkit::TMemo* area);

    TForm1& form_;
    KeyGrid& grid_;
    GroupIndex inputIndex_;
    GroupIndex outputIndex_;
    std::optional<unsigned> markedCode_;
};

}  // namespace homophon::window

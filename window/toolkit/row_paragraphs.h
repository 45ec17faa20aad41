// Paragraphs of rows: how a text area hands a line far longer than a row to Qt. Qt lays a
// paragraph out as a whole, and the whole again for much that touches it, but lays out only the
// paragraphs in view; a line of millions of characters in one paragraph makes every paint and
// every cursor move slow. Cut where the area's own wrapping ends a row, into paragraphs of whole
// rows, the line shows the same rows and Qt lays out only what is in view. Pure functions of the
// text, so that they are tested without a widget.
#pragma once

#include <QString>

#include <vector>

namespace homophon::toolkit {

// From this length on a line goes in as paragraphs of rows; shorter lines stay one paragraph, as
// typed text does.
inline constexpr qsizetype kRowParagraphsFrom = qsizetype{64} * 1024;
inline constexpr int kRowsPerParagraph = 64;

// Whether each character of `text` takes exactly one column of a fixed-pitch font, so that the
// rows can be counted out: the printable characters of the code page. Line breaks, tabs, other
// control characters, the soft hyphen and whatever the font would borrow from another font are
// not.
bool countableInColumns(const QString& text);

// Where each row of `line` ends when an area wraps it at `columns` characters of equal width, as
// Qt's wrapping at word boundaries or anywhere does: at the last place the line-breaking rules
// allow whose row, without its trailing blanks, fits; failing that, after `columns` characters.
// The last row's end is the line's length; an empty line has no rows. `columns` > 0.
std::vector<qsizetype> rowEnds(const QString& line, qsizetype columns);

// `line` with "\n" after every kRowsPerParagraph rows of `rowEnds(line, columns)`, none at the
// end; taking the "\n" out gives the line back.
QString inRowParagraphs(const QString& line, qsizetype columns);

}  // namespace homophon::toolkit

#include "window/toolkit/row_paragraphs.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <functional>
#include <memory>

#include "text/codepage.h"

namespace homophon::toolkit {
namespace {

// In a line of ASCII letters, digits and blanks the line-breaking rules allow a break only after
// a run of blanks (letters and digits hold together, whatever their order). Finding those places
// directly spares the general rules, which cost more than all the rest of the layout on a
// ciphertext or a text in five-letter groups of millions of characters.
bool breaksOnlyAfterBlanks(const QString& line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == u' ' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') ||
               (u >= u'a' && u <= u'z');
    });
}

// A blank in Qt's layout: a row may end after a run of them, and they hang beyond the row's last
// column. A no-break space is laid out like a letter.
bool isBlank(QChar c) {
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

// Gives, call by call, the places where Qt's layout lets a row of `line` end: where the
// line-breaking rules allow a break, and after every run of blanks (also between groups of
// digits, where the rules do not); -1 or the length once there are no more.
std::function<qsizetype()> breakPlaces(const QString& line) {
    if (breaksOnlyAfterBlanks(line)) {
        return [&line, at = qsizetype{0}]() mutable {
            while (at < line.size() && line.at(at) != u' ') {
                ++at;
            }
            while (at < line.size() && line.at(at) == u' ') {
                ++at;
            }
            return at;
        };
    }
    auto finder = std::make_shared<QTextBoundaryFinder>(QTextBoundaryFinder::Line, line);
    // The next place of each kind beyond the last one given, each found once.
    return [&line, finder, rule = qsizetype{0}, afterBlanks = qsizetype{0},
            at = qsizetype{0}]() mutable {
        while (rule != -1 && rule <= at) {
            rule = finder->toNextBoundary();
        }
        if (afterBlanks <= at) {
            while (afterBlanks < line.size() && !isBlank(line.at(afterBlanks))) {
                ++afterBlanks;
            }
            while (afterBlanks < line.size() && isBlank(line.at(afterBlanks))) {
                ++afterBlanks;
            }
        }
        at = rule == -1 ? afterBlanks : std::min(rule, afterBlanks);
        return at;
    };
}

}  // namespace

bool countableInColumns(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        if (u < 0x100) {
            return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u != 0xAD);
        }
        // Beyond Latin-1, the code page's own characters, which the fixed-pitch font has.
        return text::windows1252Of(u) != text::kSubstitute;
    });
}

std::vector<qsizetype> rowEnds(const QString& line, qsizetype columns) {
    std::vector<qsizetype> ends;
    ends.reserve(static_cast<std::size_t>(line.size() / columns + 1));
    qsizetype start = 0;  // of the current row
    qsizetype fits = 0;   // the last place to end the row at that keeps it within the columns
    const auto endRow = [&] {
        const qsizetype end = fits > start ? fits : start + columns;
        ends.push_back(end);
        start = end;
        fits = end;
    };
    // How far a row from `start` to `end` reaches; trailing blanks hang beyond the last column.
    const auto reach = [&](qsizetype end) {
        while (end > start && isBlank(line.at(end - 1))) {
            --end;
        }
        return end - start;
    };
    const std::function<qsizetype()> nextBreak = breakPlaces(line);
    for (qsizetype next = nextBreak(); next > 0 && next < line.size();) {
        if (reach(next) <= columns) {
            fits = next;
            next = nextBreak();
        } else {
            endRow();
        }
    }
    while (reach(line.size()) > columns) {
        endRow();
    }
    if (start < line.size()) {
        ends.push_back(line.size());
    }
    return ends;
}

QString inRowParagraphs(const QString& line, qsizetype columns) {
    const std::vector<qsizetype> ends = rowEnds(line, columns);
    QString paragraphs;
    paragraphs.reserve(line.size() + static_cast<qsizetype>(ends.size() / kRowsPerParagraph) + 1);
    qsizetype start = 0;
    for (std::size_t row = kRowsPerParagraph; row < ends.size(); row += kRowsPerParagraph) {
        const qsizetype end = ends[row - 1];
        paragraphs.append(QStringView(line).mid(start, end - start));
        paragraphs.append(QChar(u'\n'));
        start = end;
    }
    paragraphs.append(QStringView(line).mid(start));
    return paragraphs;
}

}  // namespace homophon::toolkit

// Where an area's rows end, worked out the plain way for the tests to compare the layout with:
// every break place of Qt's layout (those of the line-breaking rules and the end of every run of
// blanks) gathered first, and for each row the farthest one that fits.
#pragma once

#include <QString>
#include <QTextBoundaryFinder>

#include <set>
#include <vector>

namespace homophon::test {

// Qt's layout lays a no-break space out like a letter and breaks after any other blank.
inline bool referenceIsBlank(QChar c) {
    return c.isSpace() && c != QChar::Nbsp && c != QChar(0x2007) && c != QChar(0x202F);
}

inline std::vector<qsizetype> referenceRowEnds(const QString& line, qsizetype columns) {
    std::set<qsizetype> places;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < line.size();
         at = finder.toNextBoundary()) {
        places.insert(at);
    }
    for (qsizetype at = 1; at < line.size(); ++at) {
        if (referenceIsBlank(line.at(at - 1)) && !referenceIsBlank(line.at(at))) {
            places.insert(at);
        }
    }
    const std::vector<qsizetype> breaks(places.begin(), places.end());
    // Trailing blanks of a row hang beyond its last column.
    const auto width = [&line](qsizetype from, qsizetype to) {
        while (to > from && referenceIsBlank(line.at(to - 1))) {
            --to;
        }
        return to - from;
    };
    std::vector<qsizetype> ends;
    qsizetype start = 0;
    auto next = breaks.begin();  // the first break place after `start`
    while (width(start, line.size()) > columns) {
        qsizetype end = -1;
        for (auto at = next; at != breaks.end() && width(start, *at) <= columns; ++at) {
            end = *at;
        }
        if (end < 0) {
            end = start + columns;  // no break place fits: cut after `columns` characters
        }
        ends.push_back(end);
        start = end;
        while (next != breaks.end() && *next <= start) {
            ++next;
        }
    }
    if (start < line.size()) {
        ends.push_back(line.size());
    }
    return ends;
}

}  // namespace homophon::test

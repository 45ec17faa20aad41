// The attack's rows of the parity table (attack_verdicts.tsv beside this file): how a search ends
// and the sentence its state line then shows, in German and English. The model's, the window's
// and the page's runners all read the one file.
#pragma once

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace homophon::test {

struct VerdictRow {
    std::string german;
    std::string english;
};

// scenario -> its sentences, from the table at `path`.
inline std::map<std::string, VerdictRow> attackVerdicts(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("no parity table at " + path);
    }
    std::map<std::string, VerdictRow> rows;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        if (first == std::string::npos || second == std::string::npos) {
            throw std::runtime_error("a row without three columns: " + line);
        }
        rows[line.substr(0, first)] = {line.substr(first + 1, second - first - 1),
                                       line.substr(second + 1)};
    }
    return rows;
}

}  // namespace homophon::test

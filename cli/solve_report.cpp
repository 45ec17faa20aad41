/*
 * Turns the text of a --fix list into checked fixed codes, and formats two parts of a result as
 * text: the line on cleaning and the table of codes. The functions share no state; a bad list ends
 * in a UsageError, while the two formatters only read what they are given.
 */
#include "solve_report.h"

#include <QStringList>
#include <algorithm>

#include "cipher/alphabet.h"
#include "errors.h"

namespace homophon::cli {

namespace {

QString percent(double share) {
    return QString::number(share * 100, 'f', 1) + " %";
}

// A likelihood never reaches certainty; 99.96 % would round to it.
QString sureness(double probability) {
    return QString::number(std::min(probability * 100, 99.9), 'f', 1) + " %";
}

// `given` outranks `told`, and the probability is shown only for a half that was detected.
QString half(const char* name, bool kept, bool given, double probability, bool told) {
    const QString source = given  ? QString("as given")
                           : told ? "detected, " + sureness(probability) + " sure"
                                  : QString("cannot be told without word gaps");
    return QString("%1 %2 (%3)").arg(name, kept ? "yes" : "no", source);
}

}  // namespace

std::vector<solver::FixedCode> fixedCodesFrom(const QString& list) {
    std::vector<solver::FixedCode> fixed;
    for (const QString& item : list.split(',')) {
        // Splitting keeps empty parts, so an empty list or a trailing comma gives an empty item,
        // which is refused below. For the same reason `parts` has at least one element and front()
        // is valid.
        const QStringList parts = item.split('=');
        bool isCode = false;
        const int code = parts.front().toInt(&isCode);
        const QString symbol = parts.size() == 2 ? parts[1].toUpper() : QString();
        // A code needs its leading zero: "07=e" gives code 7 with the symbol E, while "7=e" is
        // refused.
        if (parts.size() != 2 || parts[0].size() != 2 || !isCode || symbol.size() != 1 ||
            !isSymbol(symbol.front().toLatin1())) {
            throw UsageError("--fix takes codes and symbols such as 17=E,42=/, not " +
                             quoted(item).toStdString());
        }
        fixed.push_back({static_cast<std::uint8_t>(code), symbol.front().toLatin1()});
    }
    // Checked once the list is complete, because entries that are valid one by one may still
    // contradict each other.
    if (const std::string fault = solver::fixedCodesFault(fixed); !fault.empty()) {
        throw UsageError("--fix: " + fault);
    }
    return fixed;
}

QString cleaningLine(const CleaningChoice& choice, const solver::CleaningDetection& detection) {
    // This reads the detection, not the choice: without detected word gaps the full stops count as
    // untold, even where an option sets the word gaps.
    const bool stopsTold = detection.cleaning.keepBlanks;
    return "cleaning: " +
           half("word gaps", choice.cleaning.keepBlanks, choice.blanksGiven,
                detection.blanksSureness, true) +
           ", " +
           half("full stops", choice.cleaning.keepPeriods, choice.periodsGiven,
                detection.periodsSureness, stopsTold);
}

QString confidenceTable(const solver::Confidence& confidence) {
    QString table = QString("code  symbol  count  agreeing (of %1 restarts near the best)\n")
                        .arg(confidence.restarts);
    for (const solver::CodeConfidence& c : confidence.codes) {
        table += QString("  %1  %2  %3  %4%5\n")
                     .arg(QString::fromStdString(TwoDigitCode(c.code)))
                     .arg(QChar::fromLatin1(c.symbol), 6)
                     .arg(c.occurrences, 5)
                     .arg(percent(c.share), 8)
                     .arg(c.sure()  ? ""
                          : c.rated ? "  uncertain"
                                    : "  uncertain (placed after the sample was searched)");
    }
    return table;
}

}  // namespace homophon::cli

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chunk_reader.h"
#include "cipher/alphabet.h"
#include "cipher/cleaning.h"
#include "cipher/code_groups.h"
#include "cipher/statistics.h"
#include "command.h"
#include "encoding.h"
#include "input_files.h"
#include "options.h"
#include "output_writer.h"
#include "pipeline.h"
#include "platform.h"

namespace homophon::cli {

namespace {

const QCommandLineOption CodesOption("codes", QString());
const QCommandLineOption JsonOption("json", QString());

// What one run counted: the members of the alphabet in order, with their counts.
struct Report {
    QString kind;  // "symbols" or "codes"
    std::vector<std::pair<QString, Count>> counts;
    FrequencyFigures figures;
    std::optional<Count> otherGroups;  // codes only
};

template <std::size_t N>
std::vector<std::pair<QString, Count>> namedCounts(const std::array<Count, N>& counts,
                                                   const auto& nameOf) {
    std::vector<std::pair<QString, Count>> named;
    named.reserve(N);
    for (std::size_t i = 0; i < N; ++i) {
        named.emplace_back(nameOf(i), counts[i]);
    }
    return named;
}

// What the threads of the pipeline do with a decoded piece; `out` is what goes on in order.
using PieceWork = std::function<void(std::string& decoded, std::string& out)>;

// Decodes the input files (standard input without any) on the pipeline's threads, does `work` on
// every piece there, and hands the results in order to `inOrder` in this thread, so memory stays
// flat for any input.
void tallyInput(const QStringList& files, Encoding encoding, const PieceWork& work,
                const ChunkSink& inOrder) {
    InputFiles input(files);
    const ChunkStep step{[encoding, &work](std::string& bytes, ChunkPlace place, std::string& out) {
                             thread_local std::string decoded;  // reused between chunks
                             decoded.clear();
                             decodeChunk(bytes, place.first, place.last, encoding, decoded);
                             work(decoded, out);
                         },
                         true};
    ChunkReader reader(input, encoding);
    runPipeline([&](std::string& chunk) { return reader.read(chunk); }, {step}, inOrder);
}

using SymbolCounts = std::array<Count, kSymbolCount>;

// How a piece of the input looks as code groups, so that the pieces, told apart on the
// pipeline's threads, say in order whether the whole input is nothing but code groups (runs of
// two digits between gaps) and so a ciphertext that `--codes` should have counted.
struct GroupShape {
    bool digitsAndGaps = true;  // nothing else in the piece
    bool hasGap = false;
    bool innerRunsOfTwo = true;  // every run with a gap on either side within the piece
    bool innerRun = false;       // there is such a run
    std::size_t head = 0;        // the digits before the first gap (all of them without one)
    std::size_t tail = 0;        // the digits after the last gap
};

GroupShape groupShape(std::string_view piece) {
    GroupShape shape;
    const auto notDigitOrGap = [](char c) { return !isGroupGap(c) && (c < '0' || c > '9'); };
    if (std::any_of(piece.begin(), piece.end(), notDigitOrGap)) {
        shape.digitsAndGaps = false;
        return shape;
    }
    const std::size_t firstGap = piece.find_first_of(kGroupGaps);
    shape.hasGap = firstGap != std::string_view::npos;
    if (!shape.hasGap) {
        shape.head = piece.size();
        return shape;
    }
    shape.head = firstGap;
    const std::size_t lastGap = piece.find_last_of(kGroupGaps);
    shape.tail = piece.size() - lastGap - 1;
    std::size_t run = 0;
    for (const char c : piece.substr(firstGap, lastGap - firstGap + 1)) {
        if (!isGroupGap(c)) {
            ++run;
            continue;
        }
        shape.innerRunsOfTwo = shape.innerRunsOfTwo && (run == 0 || run == 2);
        shape.innerRun = shape.innerRun || run > 0;
        run = 0;
    }
    return shape;
}

// Joins the shapes of the pieces in order.
class GroupShapes {
  public:
    void add(const GroupShape& shape) {
        allGroups_ = allGroups_ && shape.digitsAndGaps;
        if (!allGroups_ || !shape.hasGap) {
            open_ += shape.head;
            return;
        }
        endRun(open_ + shape.head);
        allGroups_ = allGroups_ && shape.innerRunsOfTwo;
        anyGroup_ = anyGroup_ || shape.innerRun;
        open_ = shape.tail;
    }

    bool allCodeGroups() {
        endRun(open_);
        open_ = 0;
        return allGroups_ && anyGroup_;
    }

  private:
    void endRun(std::size_t length) {
        allGroups_ = allGroups_ && (length == 0 || length == 2);
        anyGroup_ = anyGroup_ || length == 2;
    }

    bool allGroups_ = true;
    bool anyGroup_ = false;
    std::size_t open_ = 0;  // the digits of the run that the pieces so far leave open
};

// What the pipeline's threads pass on for every piece.
struct SymbolPiece {
    SymbolCounts counts;
    GroupShape shape;
};

// Symbols are single bytes, so every piece is cleaned and counted on its own thread and only its
// counts travel on, as bytes.
Report symbolReport(const QStringList& files, Encoding encoding, CleanOptions cleaning) {
    SymbolCounts counts{};
    GroupShapes shapes;
    tallyInput(
        files, encoding,
        [cleaning](std::string& decoded, std::string& out) {
            thread_local std::string cleaned;  // reused between chunks
            cleaned.clear();
            appendCleaned(decoded, cleaning, cleaned);
            SymbolTally tally(Pairs::Skipped);
            tally.append(cleaned);
            const SymbolPiece piece{tally.counts(), groupShape(decoded)};
            out.resize(sizeof(SymbolPiece));
            std::memcpy(out.data(), &piece, sizeof(SymbolPiece));
        },
        [&counts, &shapes](std::string_view bytes) {
            SymbolPiece piece{};
            std::memcpy(&piece, bytes.data(), sizeof(SymbolPiece));
            for (std::size_t k = 0; k < kSymbolCount; ++k) {
                counts[k] += piece.counts[k];
            }
            shapes.add(piece.shape);
        });
    if (shapes.allCodeGroups()) {
        printMessage(
            "the input is all code groups: --codes counts the codes of a ciphertext "
            "(without it, its digits are cleaned into number words)");
    }
    return {"symbols",
            namedCounts(counts, [](std::size_t k) { return QString(QChar(kAlphabet[k])); }),
            frequencyFigures(counts), std::nullopt};
}

Report codeReport(const QStringList& files, Encoding encoding) {
    // A piece may end inside a group, so the groups are read in order, in this thread.
    CodeTally tally(Pairs::Skipped);
    tallyInput(
        files, encoding, [](std::string& decoded, std::string& out) { out.swap(decoded); },
        [&tally](std::string_view text) { tally.append(text); });
    return {"codes",
            namedCounts(tally.counts(),
                        [](std::size_t code) {
                            return QString::fromStdString(TwoDigitCode(unsigned(code)));
                        }),
            tally.figures(), tally.otherGroups()};
}

QByteArray json(const Report& report) {
    QJsonObject counts;
    for (const auto& [name, count] : report.counts) {
        counts.insert(name, static_cast<qint64>(count));
    }
    QJsonObject object{
        {"kind", report.kind},
        {"length", static_cast<qint64>(report.figures.length)},
        {"distinct", static_cast<qint64>(report.figures.distinct)},
        {"counts", counts},
        {"ic", report.figures.ic},
        {"ic_normalized", report.figures.icNormalized},
        {"entropy_bits", report.figures.entropyBits},
        {"entropy_max_bits", report.figures.entropyMaxBits},
    };
    if (report.otherGroups) {
        object.insert("other_groups", static_cast<qint64>(*report.otherGroups));
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

constexpr int kBarWidth = 40;

// A bar of `eighths` eighths of a column: whole blocks and one partial block. Windows-1252 has no
// block characters; there a bar is whole columns of "#".
QString bar(int eighths, Encoding encoding) {
    if (encoding == Encoding::Windows1252) {
        return {(eighths + 4) / 8, QChar(u'#')};
    }
    static const char16_t partial[] = u" ▏▎▍▌▋▊▉";
    QString text(eighths / 8, u'█');
    if (eighths % 8 != 0) {
        text += QChar(partial[eighths % 8]);
    }
    return text;
}

QByteArray table(const Report& report, Encoding encoding) {
    const bool codes = report.kind == "codes";
    const Count largest =
        std::max_element(report.counts.begin(), report.counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; })
            ->second;
    const FrequencyFigures& f = report.figures;
    QString text =
        QString("%1  %2  %3\n").arg(codes ? "code" : "symbol", -6).arg("count", 12).arg("share", 8);
    for (const auto& [name, count] : report.counts) {
        const int eighths =
            largest == 0 ? 0
                         : static_cast<int>(std::lround(shareOf(count * kBarWidth * 8, largest)));
        text += QString("%1  %2  %3 %")
                    .arg(name, -6)
                    .arg(count, 12)
                    .arg(100 * shareOf(count, f.length), 6, 'f', 2);
        if (eighths > 0) {
            text += "  " + bar(eighths, encoding);
        }
        text += '\n';
    }
    const auto line = [&text](const char* label, const QString& value) {
        text += QString("%1  %2\n").arg(label, -21).arg(value);
    };
    text += '\n';
    line("length", QString::number(f.length));
    if (report.otherGroups) {
        line("other groups", QString::number(*report.otherGroups));
    }
    line("distinct", QString("%1 of %2").arg(f.distinct).arg(report.counts.size()));
    line("index of coincidence",
         QString("%1 (normalised %2)").arg(f.ic, 0, 'f', 5).arg(f.icNormalized, 0, 'f', 3));
    line("entropy", QString("%1 bits (maximum %2)")
                        .arg(f.entropyBits, 0, 'f', 3)
                        .arg(f.entropyMaxBits, 0, 'f', 3));
    return encoding == Encoding::Utf8 ? text.toUtf8() : text.toLatin1();
}

int stats(const QCommandLineParser& parser) {
    const Encoding encoding = encodingFrom(parser);
    const QStringList files = parser.positionalArguments();
    const Report report = parser.isSet(CodesOption)
                              ? codeReport(files, encoding)
                              : symbolReport(files, encoding, cleanOptionsFrom(parser));
    const QByteArray out = parser.isSet(JsonOption) ? json(report) : table(report, encoding);
    useAsBinaryStream(stdout);
    OutputWriter output(stdout, encoding);
    output.writeEncoded({out.constData(), static_cast<std::size_t>(out.size() - 1)});
    output.endLine();  // the newline that ends both forms
    return 0;
}

}  // namespace

Command statsCommand() {
    return {"stats",
            {CodesOption, JsonOption, NoBlanksOption, NoPeriodsOption, EncodingOption},
            stats,
            Command::Operands::Files};
}

}  // namespace homophon::cli

// Times the main window's workflow on German texts of 100 KiB to 19 MiB: every step as a user
// would take it, including the event processing and painting that follow it, so that work a
// widget puts off until it is shown is counted where it falls, and beside it the longest time the
// event loop stood still during the step (a window that does not repaint). With --analysis the
// analysis window is open throughout, and each step also shows how long the analysis took to catch
// up and the longest time the main window's event loop stood still meanwhile. With --stepper the
// window "Schritt für Schritt" steps through the encryption and the decryption: opened, 100 steps,
// "Zum Ende".
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/state.h"
#include "german_text.h"
#include "window/analysis/analysiswindow.h"
#include "window/form/Unit1.h"
#include "window/stepper/stepperwindow.h"
#include "window/toolkit/dialogs.h"

using homophon::window::TForm1;
namespace toolkit = homophon::toolkit;

namespace {

struct Size {
    std::string label;
    std::size_t bytes;
};

constexpr std::size_t kKiB = 1024;

// 19 MiB is about the largest text whose ciphertext, three characters a symbol, the output area
// still takes (64 Mi characters).
const std::vector<Size> kSizes = {{"100 KiB", kKiB * 100},
                                  {"1 MiB", kKiB * 1024},
                                  {"4 MiB", kKiB * 4096},
                                  {"16 MiB", kKiB * 16384},
                                  {"19 MiB", kKiB * 19456}};

bool withAnalysis = false;
bool withStepper = false;
// --no-row-paragraphs: the text areas take every line as one paragraph, to measure what the
// row paragraphs save.
bool rowParagraphs = true;

// Sizes in KiB on the command line (for a profiler run on one size) replace the usual three.
std::vector<Size> chosenSizes(int argc, char** argv) {
    std::vector<Size> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--analysis") {
            withAnalysis = true;
            continue;
        }
        if (std::string(argv[i]) == "--stepper") {
            withStepper = true;
            continue;
        }
        if (std::string_view(argv[i]) == "--no-row-paragraphs") {
            rowParagraphs = false;
            continue;
        }
        const std::size_t kib = std::stoul(argv[i]);
        sizes.push_back({std::to_string(kib) + " KiB", kib * kKiB});
    }
    return sizes.empty() ? kSizes : sizes;
}

// What the analysis window did after one step.
struct Following {
    double catchUp = 0;       // seconds until it showed the step's texts
    double longestStall = 0;  // seconds the main window's event loop stood still meanwhile
};

// What one size measured: seconds per step, in the order the steps ran.
struct Run {
    std::vector<std::pair<std::string, double>> steps;
    std::vector<Following> following;  // per step, with the analysis window open
    bool roundTrip = false;
    std::size_t cleaned = 0;      // symbols
    std::vector<QString> errors;  // error boxes, which do not open here
    // Per step, seconds: the longest the event loop stood still during it, which a user sees as
    // a window that does not repaint.
    std::vector<double> standStill;
};

// Lets the main window run its event loop until the analysis has caught up, measuring the gaps.
Following follow(const homophon::window::AnalysisWindow& analysis) {
    QElapsedTimer timer;
    timer.start();
    qint64 last = 0;
    qint64 longest = 0;
    while (analysis.Busy()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = timer.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    }
    return {static_cast<double>(timer.nsecsElapsed()) * 1e-9, static_cast<double>(longest) * 1e-9};
}

// Lets the window catch up as it would between two user actions: queued events, then a paint of
// every text area, which lays out what the area shows.
void settle(TForm1& form) {
    QApplication::processEvents();
    for (toolkit::TMemo* memo : {form.Memo1, form.Memo2, form.Memo3}) {
        const QPixmap shown = memo->viewport()->grab();
        (void)shown;
    }
    QApplication::processEvents();
}

void pasteInto(toolkit::TMemo* memo, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    memo->setFocus(Qt::OtherFocusReason);
    memo->selectAll();
    memo->paste();
}

QString copyAllOf(toolkit::TMemo* memo) {
    memo->setFocus(Qt::OtherFocusReason);
    memo->selectAll();
    memo->copy();
    return QGuiApplication::clipboard()->text();
}

Run runWorkflow(const std::string& input) {
    homophon::CipherState state;
    TForm1 form(state);
    for (toolkit::TMemo* memo : {form.Memo1, form.Memo2, form.Memo3}) {
        memo->SetRowParagraphs(rowParagraphs);
    }
    form.show();
    settle(form);
    if (withAnalysis) {
        form.Haeufigkeitsanalyse1->trigger();
        follow(*form.AnalysisWindow1());
    }

    Run run;
    toolkit::setErrorBoxHook([&run](const QString& message) { run.errors.push_back(message); });
    // A timer that ticks every few milliseconds whenever the event loop runs: the longest gap
    // between two ticks (or the step's start or end) is the longest stand-still.
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.nsecsElapsed() - lastTick);
        lastTick = clock.nsecsElapsed();
    });
    tick.start(5);
    const auto step = [&](const char* name, const std::function<void()>& action) {
        QElapsedTimer timer;
        timer.start();
        clock.start();
        lastTick = 0;
        longestGap = 0;
        action();
        settle(form);
        longestGap = std::max(longestGap, clock.nsecsElapsed() - lastTick);
        run.standStill.push_back(static_cast<double>(longestGap) * 1e-9);
        run.steps.emplace_back(name, static_cast<double>(timer.nsecsElapsed()) * 1e-9);
        if (withAnalysis) {
            run.following.push_back(follow(*form.AnalysisWindow1()));
        }
    };

    // The stepper on the road the form is on: open, 100 steps one by one, to the end, closed.
    const auto stepThrough = [&](const char* road) {
        if (!withStepper) {
            return;
        }
        const std::string prefix = std::string("stepper ") + road + ": ";
        step((prefix + "open").c_str(), [&] { form.SchrittfuerSchritt1->trigger(); });
        homophon::window::StepperWindow& stepper = *form.StepperWindow1();
        step((prefix + "100 steps").c_str(), [&] {
            for (int i = 0; i < 100; ++i) {
                stepper.ForwardClick();
                QCoreApplication::processEvents();
            }
        });
        step((prefix + "to end").c_str(), [&] { stepper.EndClick(); });
        stepper.close();
    };

    std::string cleaned;
    QString ciphertext;
    QString keySet;
    step("set input text", [&] { form.Memo1->SetText(input); });
    step("clean", [&] {
        form.BitBtn2->click();
        cleaned = state.WorkText;
    });
    step("five-letter groups", [&] { form.BitBtn5->click(); });
    step("groups back to text", [&] { form.BitBtn5->click(); });
    step("draw key set", [&] { form.BitBtn6->click(); });
    step("confirm", [&] { form.BitBtn7->click(); });
    step("encrypt", [&] { form.BitBtn8->click(); });
    stepThrough("encrypt");
    step("copy ciphertext", [&] { ciphertext = copyAllOf(form.Memo3); });
    step("copy key set", [&] { keySet = copyAllOf(form.Memo2); });
    // A drawn key set keeps "key set loaded" disabled until the reset.
    step("reset", [&] { form.BitBtn3->click(); });
    step("switch to decrypt", [&] { form.RadioGroup1->Item(1)->click(); });
    step("paste ciphertext", [&] { pasteInto(form.Memo1, ciphertext); });
    step("paste key set", [&] { pasteInto(form.Memo2, keySet); });
    step("key set loaded", [&] { form.BitBtn9->click(); });
    step("decrypt", [&] { form.BitBtn8->click(); });
    stepThrough("decrypt");
    // The text as a file, loaded into the key-set area as its open button does: read on a worker
    // thread while the event loop goes on, then shown.
    QTemporaryFile file;
    if (file.open()) {
        file.write(input.data(), static_cast<qint64>(input.size()));
        file.flush();
        step("load file", [&] { form.Memo2->LoadFromFile(file.fileName()); });
    }

    toolkit::setErrorBoxHook({});
    run.cleaned = cleaned.size();
    run.roundTrip = !cleaned.empty() && form.Memo3->Text() == cleaned;
    if (!run.roundTrip) {
        std::fprintf(stderr, "decrypted text (%zu characters) differs from the cleaned (%zu)\n",
                     form.Memo3->Text().size(), cleaned.size());
    }
    form.close();
    return run;
}

// Each size runs this often in a fresh window; the tables show each step's median, so that a
// moment of load from elsewhere on the machine does not show as the window's cost.
constexpr int kRepeats = 3;

double medianOf(std::vector<double> values) {
    std::nth_element(values.begin(),
                     values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

Run medianOf(const std::string& input) {
    std::vector<Run> runs;
    runs.reserve(kRepeats);
    for (int i = 0; i < kRepeats; ++i) {
        runs.push_back(runWorkflow(input));
    }
    Run median = runs.front();
    for (std::size_t s = 0; s < median.steps.size(); ++s) {
        std::vector<double> seconds;
        seconds.reserve(kRepeats);
        for (const Run& run : runs) {
            seconds.push_back(run.steps[s].second);
        }
        median.steps[s].second = medianOf(seconds);
        if (withAnalysis) {
            std::vector<double> catchUp;
            std::vector<double> stall;
            for (const Run& run : runs) {
                catchUp.push_back(run.following[s].catchUp);
                stall.push_back(run.following[s].longestStall);
            }
            median.following[s] = {medianOf(catchUp), medianOf(stall)};
        }
    }
    for (std::size_t s = 0; s < median.standStill.size(); ++s) {
        std::vector<double> stalls;
        for (const Run& run : runs) {
            stalls.push_back(run.standStill[s]);
        }
        median.standStill[s] = medianOf(stalls);
    }
    median.errors = runs.front().errors;
    median.roundTrip =
        std::all_of(runs.begin(), runs.end(), [](const Run& r) { return r.roundTrip; });
    return median;
}

void printTable(const Size& size, const Run& run) {
    std::printf("\n%s input (median of %d runs)%s\n", size.label.c_str(), kRepeats,
                withAnalysis ? ", analysis window open" : "");
    std::printf("| %-22s | %9s | %14s |", "step", "seconds", "stand-still ms");
    if (withAnalysis) {
        std::printf(" %16s | %17s |", "analysis catch-up", "longest stall ms");
    }
    std::printf("\n|%s|%s|%s|", std::string(24, '-').c_str(), std::string(11, '-').c_str(),
                std::string(16, '-').c_str());
    if (withAnalysis) {
        std::printf("%s|%s|", std::string(18, '-').c_str(), std::string(19, '-').c_str());
    }
    std::printf("\n");
    double total = 0;
    for (std::size_t s = 0; s < run.steps.size(); ++s) {
        const auto& [name, seconds] = run.steps[s];
        std::printf("| %-22s | %9.3f | %14.0f |", name.c_str(), seconds, run.standStill[s] * 1000);
        if (withAnalysis) {
            std::printf(" %16.3f | %17.1f |", run.following[s].catchUp,
                        run.following[s].longestStall * 1000);
        }
        std::printf("\n");
        total += seconds;
    }
    std::printf("| %-22s | %9.3f |\n", "all steps", total);
    std::printf("cleaned text: %zu symbols\n", run.cleaned);
    for (const QString& error : run.errors) {
        std::printf("error box: %s\n", error.toUtf8().constData());
    }
}

// Seconds of every step at every size side by side, and how much the largest size costs against
// the one before it (from 1 MiB to 4 MiB, 4.0 is linear).
void printSummary(const std::vector<Size>& sizes, const std::vector<Run>& runs) {
    std::printf("\nAll sizes (seconds); growth = last size / the one before, linear is %.1f\n",
                static_cast<double>(sizes.back().bytes) /
                    static_cast<double>(sizes[sizes.size() - 2].bytes));
    std::printf("| %-22s |", "step");
    for (const Size& size : sizes) {
        std::printf(" %9s |", size.label.c_str());
    }
    std::printf(" %6s |\n|%s|", "growth", std::string(24, '-').c_str());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        std::printf("%s|", std::string(11, '-').c_str());
    }
    std::printf("%s|\n", std::string(8, '-').c_str());
    for (std::size_t s = 0; s < runs.front().steps.size(); ++s) {
        std::printf("| %-22s |", runs.front().steps[s].first.c_str());
        for (const Run& run : runs) {
            std::printf(" %9.3f |", run.steps[s].second);
        }
        const std::size_t last = runs.size() - 1;
        std::printf(" %6.1f |\n", runs[last].steps[s].second / runs[last - 1].steps[s].second);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The window at its designed size, as on a screen that holds it, whatever the platform's
    // own screen.
    toolkit::TForm::setAvailableArea(QRect(0, 0, 1920, 1200));

    std::vector<Run> runs;
    bool allRoundTrip = true;
    const std::vector<Size> sizes = chosenSizes(argc, argv);
    for (const Size& size : sizes) {
        runs.push_back(medianOf(homophon::bench::germanText(size.bytes)));
        printTable(size, runs.back());
        allRoundTrip = allRoundTrip && runs.back().roundTrip;
        std::fflush(stdout);
    }
    if (runs.size() >= 2) {
        printSummary(sizes, runs);
    }
    if (!allRoundTrip) {
        std::fprintf(stderr, "FAILED: a decryption did not give back the cleaned text\n");
        return 1;
    }
    return 0;
}

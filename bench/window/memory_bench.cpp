// The window's memory on a long ciphertext: codes without a plaintext behind them (about 50 MB
// unless a count of code groups is given) in the input area of the decryption road, then
// "Angriff" opened, started and stopped, then "Häufigkeitsanalyse", "Von Hand brechen" and
// "Schritt für Schritt" opened in turn, all of them left open. Each step is printed as it ends;
// the program then waits 5 s for what the windows do on threads of their own. The peak
// resident memory is taken from outside, e.g.
//   QT_QPA_PLATFORM=offscreen /usr/bin/time -v homophon-bench-memory
// (bench/RESULTS.md). A step's figure alone: the count of steps to take as the second argument.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cipher/state.h"
#include "window/attack/attackwindow.h"
#include "window/form/Unit1.h"
#include "window/toolkit/dialogs.h"

using homophon::window::AttackWindow;
using homophon::window::TForm1;
namespace toolkit = homophon::toolkit;

namespace {

// The same codes as the attack window's benchmark: no search ends by itself.
std::string noise(std::size_t groups) {
    std::string text;
    text.reserve(3 * groups);
    std::uint64_t state = 7;
    for (std::size_t group = 0; group < groups; ++group) {
        state = (state * 1103515245 + 12345) % 2147483648;
        const auto code = static_cast<char>((state / 65536) % 100);
        text += static_cast<char>('0' + code / 10);
        text += static_cast<char>('0' + code % 10);
        text += ' ';
    }
    return text;
}

void waitUntil(const std::function<bool()>& done) {
    while (!done()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

void settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    toolkit::TForm::setAvailableArea(QRect(0, 0, 1920, 1200));
    const std::size_t groups = argc > 1 ? std::stoull(argv[1]) : 16'900'000;
    const std::size_t stepsWanted = argc > 2 ? std::stoull(argv[2]) : 99;

    homophon::CipherState cipher;
    TForm1 form(cipher);
    form.show();
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"loaded on the decryption road",
         [&] {
             form.RadioGroup1->Item(1)->click();
             form.Memo1->SetText(noise(groups));
         }},
        {"Angriff started and stopped",
         [&] {
             form.Angriff1->trigger();
             AttackWindow& attack = *form.AttackWindow1();
             const auto& state = *attack.findChild<QLabel*>(QStringLiteral("StateLabel"));
             attack.StartClick();
             waitUntil([&] { return state.text() == QStringLiteral("Läuft ..."); });
             attack.StopClick();
             waitUntil([&] { return !attack.Running(); });
         }},
        {"Häufigkeitsanalyse opened", [&] { form.Haeufigkeitsanalyse1->trigger(); }},
        {"Von Hand brechen opened", [&] { form.VonHand1->trigger(); }},
        {"Schritt für Schritt opened", [&] { form.SchrittfuerSchritt1->trigger(); }},
    };
    QElapsedTimer timer;
    for (std::size_t i = 0; i < steps.size() && i < stepsWanted; ++i) {
        timer.start();
        steps[i].second();
        settle();
        std::printf("%-32s %7.2f s\n", steps[i].first,
                    static_cast<double>(timer.nsecsElapsed()) * 1e-9);
        std::fflush(stdout);
    }
    // What the windows read or count on threads of their own ends meanwhile.
    timer.start();
    waitUntil([&] { return timer.elapsed() > 5000; });
    return 0;
}

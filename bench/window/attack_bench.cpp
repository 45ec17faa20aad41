// Times the attack window's ends on long ciphertexts: "Stop", closing the window, the time limit,
// and 30 quick Start/Stop in a row, each from the click until the window shows the search ended
// (its thread done and the answer drawn). The ciphertext is codes without a plaintext behind them
// in the input area of the decryption road, so that no search ends by itself before its limit.
// Sizes in code groups on the command line replace the usual three (9,938; 2.7 MB; 50 MB).
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "cipher/state.h"
#include "window/attack/attackwindow.h"
#include "window/form/Unit1.h"
#include "window/toolkit/dialogs.h"

using homophon::window::AttackWindow;
using homophon::window::TForm1;
namespace toolkit = homophon::toolkit;

namespace {

// The sample's ciphertext, about 2.7 MB of ciphertext, and about 50 MB.
const std::vector<std::size_t> kGroups = {9'938, 900'000, 16'900'000};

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

double secondsUntil(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return static_cast<double>(timer.nsecsElapsed()) * 1e-9;
}

// Starts a search and returns once it runs (the model loaded, restarts under way).
void startAndLetRun(AttackWindow& attack, const QLabel& state) {
    attack.StartClick();
    secondsUntil([&] { return state.text() == QStringLiteral("Läuft ..."); });
}

void measure(std::size_t groups) {
    homophon::CipherState cipher;
    TForm1 form(cipher);
    form.show();
    form.RadioGroup1->Item(1)->click();
    form.Memo1->SetText(noise(groups));
    QApplication::processEvents();
    form.Angriff1->trigger();
    AttackWindow& attack = *form.AttackWindow1();
    const auto& state = *attack.findChild<QLabel*>(QStringLiteral("StateLabel"));
    const auto ended = [&] { return !attack.Running(); };

    startAndLetRun(attack, state);
    attack.StopClick();
    const double stop = secondsUntil(ended);

    form.Angriff1->trigger();
    startAndLetRun(attack, state);
    attack.close();
    const double close = secondsUntil(ended);

    form.Angriff1->trigger();
    attack.StartClick();
    const double limit = secondsUntil(ended);

    QElapsedTimer quick;
    quick.start();
    for (int i = 0; i < 30; ++i) {
        attack.StartClick();
        QApplication::processEvents();
        attack.StopClick();
        secondsUntil(ended);
    }
    const double thirty = static_cast<double>(quick.nsecsElapsed()) * 1e-9;
    std::printf(
        "%10zu groups: Stop %6.2f s, close %6.2f s, time limit ends at %6.2f s, "
        "30 Start/Stop %6.2f s\n",
        groups, stop, close, limit, thirty);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    toolkit::TForm::setAvailableArea(QRect(0, 0, 1920, 1200));
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) {
        sizes.push_back(std::stoull(argv[i]));
    }
    for (const std::size_t groups : sizes.empty() ? kGroups : sizes) {
        measure(groups);
    }
    return 0;
}

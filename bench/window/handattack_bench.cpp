// Times "Von Hand brechen" on ciphertexts of the sample's length to 50 MB: opening it, a letter
// typed, "Fest" ticked, the contrast ("Zum Vergleich: einfache Ersetzung") on, a letter typed
// there and the contrast off again, each with the event processing and the paint that follow
// it. The window reads a fixed pair of sides (a ciphertext on the encryption road, its cleaned
// plaintext and key set), so that the figures are the hand window's own, not the main window's
// conversion of its areas.
// Then, for the largest, the window opened from the main window whose areas hold those texts.
//   homophon-bench-handattack [groups ...]   (default: 9938, 894509 and 16666667 groups)
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTableWidget>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/encryption.h"
#include "cipher/keyset.h"
#include "german_text.h"
#include "solver/ciphertext.h"
#include "window/form/Unit1.h"
#include "window/handattack/handattackwindow.h"
#include "window/sides.h"
#include "window/toolkit/encoding.h"

namespace {

using homophon::window::Face;
using homophon::window::Sides;

// The main window as the hand window sees it, its areas fixed.
class FixedFace : public Face {
  public:
    explicit FixedFace(Sides sides) : sides_(std::move(sides)) {}
    Sides sides() const override { return sides_; }
    homophon::window::Road road() const override { return sides_.road; }
    void writeKeySet(std::string_view /*keySetText*/) override {}
    std::optional<homophon::window::EncryptionDraws> lastEncryption() const override {
        return std::nullopt;
    }
    homophon::window::EncryptionDraws nextEncryption() const override { return {}; }

  private:
    Sides sides_;
};

// `groups` symbols of cleaned German text, encrypted under a drawn key set.
Sides sidesOf(std::size_t groups) {
    homophon::CipherState state;
    state.Random.seed(7);
    std::string cleaned;
    for (std::uint32_t seed = 1; cleaned.size() < groups; ++seed) {
        cleaned += homophon::cleanedText(homophon::bench::germanText(groups * 2, seed), {});
    }
    cleaned.resize(groups);
    state.WorkText = cleaned;
    const std::string keySet = homophon::drawKeySet(state);
    const std::string ciphertext = homophon::encryptWorkText(state);
    return {.road = homophon::window::Road::Encryption,
            .plain = homophon::toolkit::fromWindows1252(cleaned),
            .plainIsCleaned = true,
            .cleaning = {},
            .cipher = homophon::toolkit::fromWindows1252(ciphertext),
            .keySet = homophon::toolkit::fromWindows1252(keySet)};
}

// The window catching up as between two user actions: queued events, then a paint of all of it.
void settle(QWidget& window) {
    QApplication::processEvents();
    const QPixmap shown = window.grab();
    (void)shown;
    QApplication::processEvents();
}

void measure(std::size_t groups) {
    FixedFace face(sidesOf(groups));
    const std::vector<std::uint8_t> codes =
        homophon::solver::readCiphertext(homophon::toolkit::toWindows1252(face.sides().cipher))
            .codes;
    homophon::window::HandAttackWindow hand(face, nullptr);
    auto* contrast = hand.findChild<QCheckBox*>(QStringLiteral("OneToOneBox"));
    std::printf("%zu groups (%.2f MB of ciphertext)\n", codes.size(),
                static_cast<double>(face.sides().cipher.size()) / 1e6);
    const auto step = [&](const char* name, const std::function<void()>& action) {
        QElapsedTimer timer;
        timer.start();
        action();
        settle(hand);
        std::printf("  %-32s %9.3f s\n", name, static_cast<double>(timer.nsecsElapsed()) * 1e-9);
        std::fflush(stdout);
    };
    step("open", [&] { hand.show(); });
    step("a letter typed", [&] { hand.SetLetter(codes[0], 'E'); });
    step("\"Fest\" ticked", [&] { hand.SetLocked(codes[0], true); });
    step("contrast on", [&] { contrast->click(); });
    // The most frequent code of the contrast: the first row of the table, sorted by count.
    const auto* table = hand.findChild<QTableWidget*>(QStringLiteral("CodeTable"));
    step("a letter typed in the contrast", [&] {
        hand.SetLetter(static_cast<std::uint8_t>(table->item(0, 0)->data(Qt::UserRole).toInt()),
                       'N');
    });
    step("contrast off", [&] { contrast->click(); });
}

// The same window opened from the main window, whose areas hold the texts: what opening costs
// with the main window's reading of its areas (Face::sides), and "Neu lesen".
void measureThroughTheForm(std::size_t groups) {
    const Sides sides = sidesOf(groups);
    homophon::CipherState state;
    homophon::window::TForm1 form(state);
    form.show();
    form.Memo1->setWrittenText(sides.plain);
    form.Memo2->setWrittenText(sides.keySet);
    form.Memo3->setWrittenText(sides.cipher);
    settle(form);
    std::printf("%zu groups through the main window\n", groups);
    const auto step = [&](const char* name, const std::function<void()>& action) {
        QElapsedTimer timer;
        timer.start();
        action();
        settle(form);
        if (QWidget* hand = form.HandAttackWindow1()) {
            settle(*hand);
        }
        std::printf("  %-32s %9.3f s\n", name, static_cast<double>(timer.nsecsElapsed()) * 1e-9);
        std::fflush(stdout);
    };
    step("Face::sides alone", [&] { (void)form.face().sides(); });
    step("open", [&] { form.VonHand1->trigger(); });
    step("\"Neu lesen\"", [&] { form.HandAttackWindow1()->ReadClick(); });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) {
        sizes.push_back(std::stoul(argv[i]));
    }
    if (sizes.empty()) {
        sizes = {9938, 894509, 16666667};
    }
    for (const std::size_t groups : sizes) {
        measure(groups);
    }
    measureThroughTheForm(sizes.back());
    return 0;
}

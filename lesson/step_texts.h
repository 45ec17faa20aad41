// What "Schritt für Schritt" says and which of its buttons work, in the window and on the page
// alike: both views hold a Steps (steps.h) and take every sentence, caption and enablement here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "steps.h"

namespace homophon::lesson {

// Where the steps come from, which the sentence under the texts names.
enum class StepSource {
    NoKeySet,        // encrypting, before any key set was drawn: nothing to step through
    LastEncryption,  // the output area holds the last "Encrypt"'s ciphertext, which they end at
    NextEncryption,  // they draw what the next "Encrypt" will draw
    Decryption,      // the input area's groups under the key-set area's cells
};

// The steps of the encryption of `plaintext` that the views show: those of the last "Encrypt"
// where `shownCiphertext` (the output area, Windows-1252) is exactly its ciphertext, else those
// the next "Encrypt" will draw. The source says which; `codes` the key of the steps.
struct EncryptionStepsChoice {
    Steps steps;
    StepSource source;
    KeyCodeArray codes;
};
EncryptionStepsChoice encryptionSteps(std::string_view plaintext, std::string_view shownCiphertext,
                                      const std::optional<EncryptionDraws>& last,
                                      const EncryptionDraws& next);

// The buttons "Schritt", "Zurück", "Abspielen", "Pause", "Zum Ende", "Von vorn": which work.
struct StepControls {
    bool forward = false;
    bool back = false;
    bool play = false;
    bool pause = false;
    bool end = false;
    bool start = false;
};
StepControls stepControls(const Steps* steps, bool playing);

// The sentence above the texts: what one step of the direction does.
std::string stepsExplanation(bool encrypting);
// The sentence under the texts: where the steps come from, with their number.
std::string stepsSourceText(StepSource source, std::size_t count);
// The captions of the read and the written text ("&Klartext (bereinigt)", with its access key),
// with the page of a long text ("..., Schritte 12.001 bis 13.200 von 13.200") and a colon.
std::string stepsInputCaption(bool encrypting, const Steps* steps);
std::string stepsOutputCaption(bool encrypting, const Steps* steps);
// What the last step done did ("Schritt 2 von 32: E hat 8 Codes; ..."), or that none is done.
std::string stepSentence(const Steps* steps);
// The tempo beside its slider: "1 Schritt/s", "4 Schritte/s".
std::string stepsSpeedText(int stepsPerSecond);

// Units as the views show them (Windows-1252): a control character that a group read by
// position may hold (a line break) as "·", so that every unit keeps one character a byte and the
// rows' positions hold.
std::string visibleUnits(std::string_view bytes);

// Steps a second, the slider's range and where it starts.
inline constexpr int kSlowestSteps = 1;
inline constexpr int kFastestSteps = 50;
inline constexpr int kStartSteps = 4;

}  // namespace homophon::lesson

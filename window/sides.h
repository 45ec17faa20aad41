// The main window as the windows beside it (the frequency view, the attack, and whatever else
// watches the cipher at work) see it: one value with both sides of the cipher, the key set and
// how the plaintext is cleaned, a signal when any of it changes, and one way back, a key-set text.
// Those windows include this header and never the form's, so that none of them depends on which
// control holds what.
#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <string_view>

#include "cipher/cleaning.h"
#include "cipher/random_source.h"
#include "cipher/state.h"
#include "lesson/steps.h"

namespace homophon::window {

// The two ways through the main window.
enum class Road { Encryption, Decryption };

// What the main window's areas hold at one moment, as written (TMemo::writtenText: Unicode, "\n"
// between lines); toolkit::toWindows1252 gives the core's bytes, as the form's handlers read them.
struct Sides {
    Road road = Road::Encryption;
    // The plaintext: the input area on the encryption road, the output area on the decryption
    // road. A raw text, which `cleaning` cleans, unless `plainIsCleaned`.
    QString plain;
    // Whether `plain` is symbols already: the five-letter view, or the output of a decryption.
    bool plainIsCleaned = false;
    // The options "Leerzeichen bleiben erhalten" and "Punkte bleiben erhalten".
    CleanOptions cleaning;
    // The ciphertext: the output area on the encryption road, the input area on the decryption
    // road.
    QString cipher;
    // The key-set area.
    QString keySet;
};

// What "Encrypt" draws its codes with (lesson/steps.h).
using EncryptionDraws = lesson::EncryptionDraws;

class Face : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // The areas as they are now.
    virtual Sides sides() const = 0;
    // The road alone, without reading any area.
    virtual Road road() const = 0;
    // Writes a key-set text (Windows-1252 bytes) into the key-set area, as a user could type it;
    // the main window's next steps ("Keysatz von Datei geladen", "Decrypt") take it from there.
    virtual void writeKeySet(std::string_view keySetText) = 0;
    // The draws the last "Encrypt" started from (none before the first), and those the next one
    // starts from.
    virtual std::optional<EncryptionDraws> lastEncryption() const = 0;
    virtual EncryptionDraws nextEncryption() const = 0;

  signals:
    // An area, an option or the road changed.
    void changed();
};

}  // namespace homophon::window

// Whether the key-set area holds a whole key set, and if not, what is wrong with it in words for
// the user. The decryption reads any text by position; this check is what tells the user that a
// file was no key set.
#pragma once

#include <QStringList>

#include <string_view>

namespace homophon::window {

// The faults of `text` (Windows-1252, CR LF between lines), one sentence each: a whole key set
// has 300 characters (a line break after them aside), a two-digit code at the place of each of
// the 100 entries, and every code once. Empty for a whole key set.
QStringList keySetFaults(std::string_view text);

}  // namespace homophon::window

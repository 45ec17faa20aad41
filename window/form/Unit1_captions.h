// The captions that the control tree gives its controls and the handlers switch them between, in
// one place: a handler tells a button's state by comparing its caption with these very texts.
#pragma once

#include <QString>

#include <cstddef>

namespace homophon::window::unit1 {

// BitBtn5 switches the cleaned text between its five-letter groups and the plain text.
inline const QString kGroupViewOff = QStringLiteral("Fünfer-Gruppen schalten");
inline const QString kGroupViewOn = QStringLiteral("Blocktext");

// What the form shows of each road, in the order of Road (window/sides.h).
struct RoadCaptions {
    QString panel;
    QString caption;
    bool cleansAndDraws;  // whether cleaning and key drawing are offered on switching to it
};

inline const RoadCaptions kRoads[] = {
    {QStringLiteral("Verschlüsseln"), QStringLiteral("Encrypt"), true},
    {QStringLiteral("Entschlüsseln"), QStringLiteral("Decrypt"), false},
};

// The save dialogs' filters, 1-based: every file, a text file, the ciphertext in rows.
inline constexpr int kTxtFilter = 2;
inline constexpr int kRowsFilter = 3;
// The rows of a ciphertext saved as the area shows it.
inline constexpr std::size_t kGroupsPerRow = 15;

}  // namespace homophon::window::unit1

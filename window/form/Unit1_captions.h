// The form's file constants in one place; its captions come from the catalogue
// (lesson/phrases_form.cpp), and no handler reads a caption to learn a state.
#pragma once

#include <cstddef>

namespace homophon::window::unit1 {

// The save dialogs' filters, 1-based: every file, a text file, the ciphertext in rows.
inline constexpr int kTxtFilter = 2;
inline constexpr int kRowsFilter = 3;
// The rows of a ciphertext saved as the area shows it.
inline constexpr std::size_t kGroupsPerRow = 15;

}  // namespace homophon::window::unit1

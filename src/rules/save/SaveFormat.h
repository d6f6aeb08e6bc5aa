// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a save slot: 40 lines ended by carriage return and line feed.
//   line 1       playerForce, year, month, currentCountry, aiLevel
//   lines 2-21   each country: owner, gold, food, development, publicOrder,
//                soldiers, training, king, truceMonths
//   lines 22-40  experience of hero slots 0 to 18, each with a trailing blank
#include <cstddef>
#include <string>
#include <string_view>

namespace zolga {

struct GameState;

inline constexpr int kSavedHeroes = 19;
inline constexpr int kSavedFields = 5 + 20 * 9 + kSavedHeroes;
// More than any save can be: every field at its widest makes 2407 bytes.
inline constexpr std::size_t kLargestSave = 4096;

std::string WriteSave(const GameState& s);

// Reads all fields and checks them; only a file that is wholly good changes `s`.
// Commas and line ends separate fields, blanks around a number are skipped, and
// anything after the last field is ignored.
bool ParseSave(std::string_view text, GameState& s);

}  // namespace zolga

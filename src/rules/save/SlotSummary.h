// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a save slot holds, told without loading it: for the tooltip of a slot button.
#include <string>

namespace zolga {

struct SlotSummary {
  enum class Kind { Empty, Damaged, Saved };
  Kind kind = Kind::Empty;
  int year = 0;
  int month = 0;  // 0-based
  int country = 0;  // whose turn the save begins, 0-based
  std::string leader;
  int countries = 0;     // held by the player's force
  long long written = 0;  // when the file was last written, seconds since 1970
};

// Reads the slot file at `path`: Empty when there is no file, Damaged when there is one
// the game could not load.
SlotSummary ReadSlotSummary(const std::string& path);

// The tooltip text: date, leader, countries and the local time the file was written;
// "空き" for an empty slot.
std::string SlotTooltip(const SlotSummary& s);

}  // namespace zolga

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Invariants.h"

#include <array>

#include "model/GameState.h"

namespace zolga {

namespace {
// Both ends count as inside, so 0 and 100 pass a check of 0 to 100.
bool InRange(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// Takes the 0-based index but prints the number the player knows: index 4 with gold -3 gives
// "country 5 gold = -3".
std::string Describe(int country, const char* field, long long v) {
  return "country " + std::to_string(country + 1) + " " + field + " = " + std::to_string(v);
}
}  // namespace

// Stops at the first broken rule, going through the countries, then the heroes, then the calendar
// and the selections, so a later fault shows only once the earlier ones are gone.
std::string CheckInvariants(const GameState& s) {
  // For each hero, the index of the country already found to have him as king, or -1 for none so
  // far.
  std::array<int, kRosterSize> kingOf{};
  kingOf.fill(-1);
  for (int i = 0; i < kCountries; ++i) {
    const Country& c = s.country(i);
    if (!InRange(c.owner, 0, kForces - 1)) return Describe(i, "owner", c.owner);
    // Must come before the king is used as an index into kingOf below.
    if (!InRange(c.king, 0, kRosterSize - 1)) return Describe(i, "king", c.king);
    if (c.gold < 0) return Describe(i, "gold", c.gold);
    if (c.food < 0) return Describe(i, "food", c.food);
    if (c.soldiers < 0) return Describe(i, "soldiers", c.soldiers);
    if (!InRange(c.development, 0, 100)) return Describe(i, "development", c.development);
    if (!InRange(c.publicOrder, 0, 100)) return Describe(i, "publicOrder", c.publicOrder);
    if (!InRange(c.training, 0, 100)) return Describe(i, "training", c.training);
    if (!InRange(c.truceMonths, 0, 3)) return Describe(i, "truceMonths", c.truceMonths);
    // Hero 0 may be king of several countries at once; only heroes from 1 up must be unique.
    if (c.king > 0) {
      int& seen = kingOf[static_cast<std::size_t>(c.king)];
      if (seen >= 0)
        return "hero " + std::to_string(c.king) + " is king of countries " + std::to_string(seen + 1) + " and " +
               std::to_string(i + 1);
      seen = i;
    }
  }
  // Covers every hero slot, not only the kRosterSize heroes that can be kings.
  for (int h = 0; h < kHeroSlots; ++h)
    if (s.hero(h).experience < 0) return "hero " + std::to_string(h) + " experience " + std::to_string(s.hero(h).experience);
  if (!InRange(s.month, 0, 11)) return "month = " + std::to_string(s.month);
  if (s.year < 1560) return "year = " + std::to_string(s.year);
  if (!InRange(s.currentCountry, 0, kCountries - 1)) return "currentCountry = " + std::to_string(s.currentCountry);
  if (!InRange(s.playerForce, 0, kForces - 1)) return "playerForce = " + std::to_string(s.playerForce);
  if (!InRange(s.aiLevel, 0, 2)) return "aiLevel = " + std::to_string(s.aiLevel);
  return {};
}

}  // namespace zolga

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game: what a save holds, and the turn under way. One instance for the whole run;
// starts zeroed.
#include <array>
#include <cstdint>
#include <string>

#include "model/World.h"

namespace zolga {

struct Country {
  int owner = 0;
  int gold = 0;
  int food = 0;
  int development = 0;
  int publicOrder = 0;
  int soldiers = 0;
  int training = 0;
  int king = 0;
  std::int32_t truceMonths = 0;
  int markerX = 0;
  int markerY = 0;
};

struct Hero {
  std::string name;
  int combat = 0;
  int politics = 0;
  int leadership = 0;
  std::int16_t experience = 0;  // the save file reads it back in 16 bits
};

constexpr int kExperienceLimit = 32767;

// The figures of a command the user is giving, held from its dialog to its yes/no.
struct PendingOrder {
  int hireCount = 0;
  int saleFood = 0;
  bool swapKings = false;
  int moveGold = 0;
  int moveFood = 0;
  int moveSoldiers = 0;
};

struct GameState {
  std::array<Country, kCountries> countries{};
  std::array<Hero, kHeroSlots> heroes{};

  // The calendar and the choices of the new game.
  int year = 0;
  int month = 0;  // 0-based
  int currentCountry = 0;
  int playerForce = 0;
  std::int16_t aiLevel = 0;

  // The turn under way.
  int phase = 0;
  std::int32_t targetCountry = 0;
  int battleDay = 0;
  bool playerDefeated = false;
  int proposedForce = 0;  // the force offered in the hero choice
  int pickedCountry = 0;  // the country last found under the pointer
  PendingOrder order;

  Country& country(int i) { return countries[static_cast<std::size_t>(i)]; }
  const Country& country(int i) const { return countries[static_cast<std::size_t>(i)]; }
  Hero& hero(int h) { return heroes[static_cast<std::size_t>(h)]; }
  const Hero& hero(int h) const { return heroes[static_cast<std::size_t>(h)]; }
  Country& current() { return country(currentCountry); }
  const Country& current() const { return country(currentCountry); }
  Hero& kingOf(int c) { return hero(country(c).king); }
};

// Adds to a hero's experience, stopping at the 16-bit limit the save file can hold.
// Hero 0, the nameless general, never gains experience.
inline void RaiseExperience(GameState& s, int hero, int by) {
  if (hero <= 0) return;
  Hero& h = s.hero(hero);
  int v = h.experience + by;
  h.experience = static_cast<std::int16_t>(v > kExperienceLimit ? kExperienceLimit : v);
}

}  // namespace zolga

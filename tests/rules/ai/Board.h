// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small position for one computer turn, set up in a few lines: every country starts
// empty (no soldiers, gold, food or king, all figures 0) and owned as the owner string
// says; the tests then fill in the countries that matter.
#include <string_view>

#include "ai/ComputerTurn.h"
#include "base/Phases.h"
#include "support/TestGame.h"

namespace zolga::test {

struct Board {
  TestGame t;
  Game& g = t.g;
  GameState& s = t.g.s;
  int acting;

  // owners: twenty digits, country index 0 first. The user plays force 3, which
  // should own nothing here, so every country is the computer's.
  Board(int level, int actingCountry, std::string_view owners) : acting(actingCountry) {
    for (int h = 0; h < kRosterSize; ++h) {
      const HeroRecord& r = HeroRoster[static_cast<std::size_t>(h)];
      s.hero(h) = Hero{std::string(r.name), r.combat, r.politics, r.leadership, 0};
    }
    for (int i = 0; i < kCountries; ++i) {
      Country& c = s.country(i);
      c = Country{};
      c.owner = owners[static_cast<std::size_t>(i)] - '0';
      c.markerX = MarkerTable[static_cast<std::size_t>(i)].x;
      c.markerY = MarkerTable[static_cast<std::size_t>(i)].y;
    }
    s.year = 1560;
    s.month = 3;
    s.playerForce = 3;
    s.aiLevel = static_cast<std::int16_t>(level);
    s.currentCountry = acting;
    s.targetCountry = -1;
    s.phase = phase::NextTurn;
  }

  Country& at(int i) { return s.country(i); }
  Country& a() { return s.country(acting); }
  // Sets the figures that matter most in one line.
  Country& put(int i, int soldiers, int king = 0, int gold = 0, int food = 0) {
    Country& c = s.country(i);
    c.soldiers = soldiers;
    c.king = king;
    c.gold = gold;
    c.food = food;
    return c;
  }
  void queue(std::initializer_list<double> draws) { t.random.queued.insert(t.random.queued.end(), draws); }
  // n copies of the same draw.
  void queue(int n, double r) { t.random.queued.insert(t.random.queued.end(), static_cast<std::size_t>(n), r); }

  void play() { ComputerTurn(g); }
  // The turn ended normally: the next country is due.
  bool advanced() const { return s.currentCountry == acting + 1 && s.phase == phase::NextTurn; }
  // The turn became an invasion of `target`: the battle now carries the turn on.
  bool invaded(int target) const {
    return s.currentCountry == acting && s.targetCountry == target && s.phase == phase::BattleDeclared &&
           s.country(target).truceMonths == 3;
  }
  int draws() const { return t.random.draws; }
  int experience(int hero) const { return s.hero(hero).experience; }
};

// Names a parameterised case after the `name` field of its parameter.
struct ByName {
  template <class Param>
  std::string operator()(const Param& p) const {
    return p.param.name;
  }
};

}  // namespace zolga::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game of the player's set up for the widest texts the game can show: every figure at
// its largest, countries with two-digit numbers, and the heroes whose names are widest
// in the message panel's type as the leader and as every king.
#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "base/Phases.h"
#include "flow/Calendar.h"
#include "flow/StartUp.h"
#include "model/Names.h"
#include "model/Scenarios.h"
#include "router/PhaseMachine.h"
#include "support/TestGame.h"
#include "view/MapView.h"

namespace zolga::test {

// Country 20 has the turn; country 19 (its neighbour) is the player's too, country 18
// (also a neighbour) and country 1 belong to the enemy.
inline constexpr int kWorstHome = 19;
inline constexpr int kWorstOwnNeighbour = 18;
inline constexpr int kWorstEnemyNeighbour = 17;
inline constexpr int kWorstOwnFar = 1;
inline constexpr int kWorstEnemyFar = 0;

// The hero among `first` to `last` but `except` whose shown name is widest in `font`.
inline int WidestNamed(const GameState& s, int first, int last, const QFont& font, int except = -1) {
  const QFontMetricsF fm(font);
  const auto width = [&](int h) { return fm.horizontalAdvance(QString::fromUtf8(HeroName(s, h))); };
  int widest = -1;
  for (int h = first; h <= last; ++h)
    if (h != except && (widest < 0 || width(h) > width(widest))) widest = h;
  return widest;
}

struct WorstCase {
  TestGame t;
  Game& g = t.g;
  int leader = 1;  // the player's leader
  int enemyLeader = 2;
  int king = 0;  // the king of every country

  explicit WorstCase(const QFont& font) {
    FormLoad(g);
    SetUpScenario(g.s, 0);
    leader = WidestNamed(g.s, 1, 4, font);
    enemyLeader = WidestNamed(g.s, 1, 4, font, leader);
    king = WidestNamed(g.s, 0, kRosterSize - 1, font);
    g.s.playerForce = leader - 1;
    g.s.aiLevel = 1;
    g.s.year = 9999;
    g.s.month = 11;
    for (int i = 0; i < kCountries; ++i) {
      Country& c = g.s.country(i);
      c.owner = g.s.playerForce;
      c.gold = 99999;
      c.food = 99999;
      c.development = 100;
      c.publicOrder = 100;
      c.soldiers = 9999;
      c.training = 100;
      c.king = king;
      c.truceMonths = 0;
    }
    for (int i : {kWorstEnemyNeighbour, kWorstEnemyFar}) g.s.country(i).owner = enemyLeader - 1;
    for (int h = 0; h < kRosterSize; ++h) {
      Hero& hero = g.s.hero(h);
      hero.combat = hero.politics = hero.leadership = 100;
      hero.experience = 32767;
    }
    RefreshMap(g);
    g.s.currentCountry = kWorstHome;
    g.s.phase = phase::NextTurn;
    AutoTick(g);
  }
  Country& here() { return g.s.current(); }
};

}  // namespace zolga::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hand-made position for a battle: the roster, every country with the same owner and
// no king, then the two sides as the test wants them.
#include <functional>

#include "base/Phases.h"
#include "base/Primitives.h"
#include "support/TestGame.h"
#include "support/Ticks.h"

namespace zolga::test {

inline void SetUpWorld(GameState& s, int everyOwner, int playerForce) {
  for (int h = 0; h < kRosterSize; ++h) {
    const HeroRecord& r = HeroRoster[static_cast<std::size_t>(h)];
    Hero& hero = s.hero(h);
    hero = Hero{};
    hero.name = std::string(r.name);
    hero.combat = r.combat;
    hero.politics = r.politics;
    hero.leadership = r.leadership;
  }
  for (int i = 0; i < kCountries; ++i) {
    Country& c = s.country(i);
    c = Country{};
    c.owner = everyOwner;
    c.soldiers = 100;
    c.gold = 1000;
    c.food = 1000;
    c.markerX = MarkerTable[static_cast<std::size_t>(i)].x;
    c.markerY = MarkerTable[static_cast<std::size_t>(i)].y;
  }
  s.playerForce = playerForce;
  s.year = 1560;
  s.month = 3;
  s.aiLevel = 1;
  s.phase = phase::NextTurn;
}

// The same for a whole game, whose music and files lie in "/game/".
inline void SetUpWorld(Game& g, int everyOwner, int playerForce) {
  SetUpWorld(g.s, everyOwner, playerForce);
  g.appDir = "/game/";
}

struct Side {
  int country;
  int owner;
  int king;
  int soldiers;
  int training = 0;
};

// The attacker becomes currentCountry, the defender targetCountry.
inline void SetUpSides(GameState& s, Side attacker, Side defender) {
  for (const Side& side : {attacker, defender}) {
    Country& c = s.country(side.country);
    c.owner = side.owner;
    c.king = side.king;
    c.soldiers = side.soldiers;
    c.training = side.training;
  }
  s.currentCountry = attacker.country;
  s.targetCountry = defender.country;
}

// Pictures in which every pixel differs from every other, so a misplaced copy shows.
constexpr std::uint32_t FacePixel(int x, int y) { return 0x800000u | static_cast<std::uint32_t>(x << 9 | y); }
constexpr std::uint32_t FramePixel(int x, int y) { return 0x400000u | static_cast<std::uint32_t>(x << 8 | y); }

inline void UsePatternPictures(Pictures& p) {
  p.faces = Surface(640, 448);
  for (int y = 0; y < p.faces.height; ++y)
    for (int x = 0; x < p.faces.width; ++x) p.faces.set(x, y, FacePixel(x, y));
  p.battleFrame = Surface(130, 80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 130; ++x) p.battleFrame.set(x, y, FramePixel(x, y));
}

// A picture of sw x sh source pixels blown up to dw x dh: source column sx covers the
// destination columns from ceil(sx * dw / sw) up to the next source column's start.
inline Surface BlownUp(int dw, int dh, int sw, int sh, const std::function<std::uint32_t(int, int)>& source) {
  auto start = [](int i, int d, int s) { return (i * d + s - 1) / s; };
  Surface out(dw, dh, 0xDEAD);
  for (int sy = 0; sy < sh; ++sy)
    for (int sx = 0; sx < sw; ++sx)
      for (int y = start(sy, dh, sh); y < start(sy + 1, dh, sh); ++y)
        for (int x = start(sx, dw, sw); x < start(sx + 1, dw, sw); ++x) out.set(x, y, source(sx, sy));
  return out;
}

}  // namespace zolga::test
